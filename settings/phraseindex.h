#pragma once

#include <QString>

#include <array>

// What each line of a phrase file feeds, by its index (from 0).
namespace PhraseIndex {

inline constexpr int ChooserCaption = 0;       // caption of the language chooser Hlplang
inline constexpr int WindowCaption = 1;        // main window caption, alone or + " - " + NomBase
inline constexpr int TitleLabel = 2;           // Label3
inline constexpr int GenerateButton = 3;       // Command1
inline constexpr int SpacedTitleTool = 4;      // Ajout(4)
inline constexpr int StepHeaderTool = 5;       // Ajout(2)
inline constexpr int AboutHeading = 6;         // Lang(12)
inline constexpr int AboutLabel = 7;           // Label2
inline constexpr int AboutModelLine = 8;       // Lang(14)
inline constexpr int HeaderCell1 = 9;          // Entete1, trimmed
inline constexpr int HeaderCell2 = 10;         // Entete2, trimmed and centred
inline constexpr int HeaderCell3 = 11;         // Entete3, trimmed and centred
inline constexpr int HeaderCell4 = 12;         // Entete4, trimmed and centred
inline constexpr int HtmlQuestion = 13;        // Label1 of HlpHTM, trimmed
inline constexpr int HtmlPictureInside = 14;   // QuelleIMG(1), trimmed
inline constexpr int HtmlPictureSeparate = 15; // QuelleIMG(2), trimmed
inline constexpr int InfoTitle = 16;           // Titre2
inline constexpr int InfoProgrammer = 17;      // Label8
inline constexpr int InfoDate = 18;            // Label7
inline constexpr int InfoLibrary = 19;         // Label4
inline constexpr int InfoPartitioning = 20;    // Label5
inline constexpr int InfoPrinter = 21;         // Label6

inline constexpr int Count = 22; // indexes 0 to 21 are used

// A main-window control whose caption a phrase load sets to a phrase as it stands.
struct ControlCaption
{
    const char16_t *control;    // the control's name: Label3, Command1, Ajout(4)...
    int index;                  // its phrase
    const char16_t *designText; // what it shows before any phrase is applied
};

// The captions that each phrase load sets, in the order it sets them (after the window
// caption and before the header cells).
inline constexpr std::array<ControlCaption, 13> LoadedCaptions = {{
    {u"Label3", TitleLabel, u"Title :"},
    {u"Command1", GenerateButton, u"Generate !"},
    {u"Ajout(4)", SpacedTitleTool, u"T I T L E"},
    {u"Ajout(2)", StepHeaderTool, u"Etape... [FR]"},
    {u"Lang(12)", AboutHeading, u"About Vemtra HLP Generator "},
    {u"Label2", AboutLabel, u"HLP Generator for"},
    {u"Lang(14)", AboutModelLine, u"Korvel / Vemtra / Dastra Emulator"},
    {u"Titre2", InfoTitle, u"Program Informations"},
    {u"Label8", InfoProgrammer, u"Programmer :"},
    {u"Label7", InfoDate, u"Date :"},
    {u"Label4", InfoLibrary, u"Library :"},
    {u"Label5", InfoPartitioning, u"Partitioning :"},
    {u"Label6", InfoPrinter, u"Printer :"},
}};

// Design texts of the windows whose captions are taken from the table each time they open.
inline constexpr const char16_t *ChooserDesignCaption = u"Langue";
inline constexpr const char16_t *WindowDesignCaption = u"Vemtra HLP Generator";
inline constexpr const char16_t *HtmlQuestionDesignText = u"Quel type de fichier HTML ?";
inline constexpr const char16_t *HtmlPictureInsideDesignText = u"avec image intégrée dans le HTML";
inline constexpr const char16_t *HtmlPictureSeparateDesignText =
    u"avec image (png) externe [balise IMG src='fichier externe']";

} // namespace PhraseIndex
