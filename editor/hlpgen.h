#pragma once

#include "document/touche.h"
#include "editor/infopanel.h"
#include "platform/platform.h"

#include <QWidget>

#include <array>
#include <memory>

class AboutPanel;
class AltShortcuts;
class BodyEdit;
class CaptionRows;
class DocumentCommands;
class InsertToolsUi;
class DocumentAide;
class OutputCommands;
class PhraseLoader;
class PictureButton;
class PictureSurface;
class Platform;
class Previews;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class StartUp;
struct Commun;

// The main window: the editing frame with the help document's fields and the buttons of
// every command, the About panel, the information panel and the two picture surfaces
// under the frame. The title, caption and body fields are the view of the DocumentAide:
// an edit reaches the document at once, and a change of the document shows in them.
// Positions come from MainLayout; the window has a fixed size. Each control's object name
// is its design name ("Text1", "Fonc(3)", "Ajout(4)"...).
class HlpGen : public QWidget
{
    Q_OBJECT

public:
    HlpGen(Commun &commun, DocumentAide &document, Platform &platform, QWidget *parent = nullptr);
    ~HlpGen() override;

    Commun &commun() const { return m_commun; }
    DocumentAide &document() const { return m_document; }
    Platform &platform() const { return m_platform; }

    // The load event: places the window, reads the settings and the phrases and the
    // document named by the command-line argument. Run once, before the window shows.
    void startUp(const QString &argument);
    // The same on the command line as main receives it (argv[0] is the program): its words
    // are the argument (see commandLineArgument); words whose bytes name no file that the
    // tool could open and write back under the same name are refused with a message, and
    // the tool starts without a file.
    void startUp(int argc, const char *const argv[]);

    // Sets the window's caption to text exactly as it stands: a "[*]" in it (a file name
    // or a phrase may hold one) is shown, not taken as the window-modified mark, and an
    // empty text leaves the caption empty.
    void setCaption(const QString &text);
    // The window's caption as shown.
    QString caption() const;

    // Left 1680 twips, the given top, width 9525 and height 7980 twips.
    void placeWindow(int topTwips);
    // Outer height of the window in twips; the inner area follows it.
    int heightTwips() const { return m_heightTwips; }
    void setHeightTwips(int twips);

    // The phrase load: reads the phrase file of the current language and applies it. The
    // controls that take a phrase as caption are found by their object names.
    void Charge_Langue();

    // Reads the document at Fichier by its kind (Ext): a listing's captions or a help
    // file; any other kind reads nothing. A file that cannot be read keeps what was filled,
    // and when it is there it is told and stops being the current file.
    void readDocument();

    Previews &previews() const { return *m_previews; }
    // Generate and the outputs that it and the Alt shortcuts write.
    OutputCommands &outputs() const { return *m_outputs; }

    // Dial: the one common file dialog object of the window, shared by Open and the Save
    // dialog; a setting that one use does not make keeps the value of the previous use.
    FileDialogSettings &dial() { return m_dial; }

    // About panel shown in place of the editing frame, and back.
    void showAbout();
    void hideAbout();

    // --- the controls ---
    QGroupBox *editingFrame() const { return m_helpCad; }               // HelpCad
    QPushButton *newButton() const { return m_ssCommand3; }             // SSCommand3
    QPushButton *openButton() const { return m_ssCommand1; }            // SSCommand1
    QLabel *titleLabel() const { return m_label3; }                     // Label3
    QLineEdit *titleField() const { return m_text1; }                   // Text1
    QPushButton *generateButton() const { return m_command1; }          // Command1
    QLineEdit *captionField(int slot) const { return m_fonc.at(slot); } // Fonc(slot)
    PictureButton *rowToggle(Touche::Row row) const                     // Picture4(0), (5)
    {
        return m_picture4[static_cast<int>(row)];
    }
    PictureButton *keyPicture() const { return m_picture2; }                // Picture2
    BodyEdit *bodyField() const { return m_texte; }                         // Texte
    QPushButton *ajoutButton(int index) const { return m_ajout.at(index); } // Ajout(index)
    QLabel *decorativePicture() const { return m_picture1; }                // Picture1
    PictureButton *recadreButton() const { return m_recadre; }              // Recadre
    PictureButton *picHtml() const { return m_picHtml; }                    // PicHTML
    PictureButton *languageButton() const { return m_picture3; }            // Picture3
    QPushButton *aboutButton() const { return m_ssCommand2; }               // SSCommand2
    AboutPanel *aboutPanel() const { return m_about; }                      // About
    InfoPanel *infoPanel() const { return m_picture6; }                     // Picture6
    PictureSurface *bande() const { return m_bande; }
    PictureSurface *oncalc() const { return m_oncalc; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void createEditingFrame();
    void createShortcuts();
    void bindDocument();
    void showRowMode(Touche::Row row);

    // Commands of the controls.
    void onNewClicked();
    void onOpenClicked();
    void onGenerateClicked();
    void onRowToggleClicked(int firstSlot);
    void onKeyPictureClicked();
    void onAjoutClicked(int index);
    void onRecadreClicked();
    void onLanguageClicked();
    void onTitleChanged();
    void onBodyChanged();

    Commun &m_commun;
    DocumentAide &m_document;
    Platform &m_platform;
    int m_heightTwips = 0;
    FileDialogSettings m_dial;

    QGroupBox *m_helpCad = nullptr;
    QPushButton *m_ssCommand3 = nullptr;
    QPushButton *m_ssCommand1 = nullptr;
    QLabel *m_label3 = nullptr;
    QLineEdit *m_text1 = nullptr;
    QPushButton *m_command1 = nullptr;
    std::array<QLineEdit *, Touche::SlotCount> m_fonc{};
    std::array<PictureButton *, 2> m_picture4{};
    PictureButton *m_picture2 = nullptr;
    BodyEdit *m_texte = nullptr;
    std::array<QPushButton *, 6> m_ajout{};
    QLabel *m_picture1 = nullptr;
    PictureButton *m_recadre = nullptr;
    PictureButton *m_picHtml = nullptr;
    PictureButton *m_picture3 = nullptr;
    QPushButton *m_ssCommand2 = nullptr;
    AboutPanel *m_about = nullptr;
    InfoPanel *m_picture6 = nullptr;
    PictureSurface *m_bande = nullptr;
    PictureSurface *m_oncalc = nullptr;

    std::unique_ptr<Previews> m_previews;
    std::unique_ptr<PhraseLoader> m_phraseLoader;
    std::unique_ptr<StartUp> m_startUp;
    std::unique_ptr<DocumentCommands> m_documentCommands;
    std::unique_ptr<CaptionRows> m_captionRows;
    std::unique_ptr<InsertToolsUi> m_insertTools;
    std::unique_ptr<OutputCommands> m_outputs;
    AltShortcuts *m_altShortcuts = nullptr;
};
