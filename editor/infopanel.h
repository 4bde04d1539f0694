#pragma once

#include "info/infosfile.h"

#include <QFrame>

#include <array>

class PictureButton;
class Platform;
class QCheckBox;
class QLabel;
class QLineEdit;

// The information panel Picture6: the five values of the current program's documentation
// file (.infos) with their labels, a confirm button and a decorative picture. It stands
// outside the visible part of the window until Genere_Infos lays it over the editing frame.
// Its six captions are set by the phrase load through their object names (Titre2, Label8,
// Label7, Label4, Label5, Label6).
class InfoPanel : public QFrame
{
    Q_OBJECT

public:
    explicit InfoPanel(Platform &platform, QWidget *parent = nullptr);

    // Genere_Infos: under the busy pointer, reads the .infos file named from cible (infosPath;
    // the panel keeps it as its file) into the fields, or creates it with the default
    // values, which the fields then show; then moves the panel to frameLeft (pixels, its top
    // kept), shows it in front of the editing frame and gives Champ1 the focus with its text
    // trimmed and selected. A new file that cannot be written is told to the user; the panel
    // still opens, with the defaults. A blank cible names no file: the defaults show.
    void Genere_Infos(QString cible, int frameLeft);

    // Click of Cde_Valid: writes the five keys into the panel's file, the one it was opened
    // on (nothing when it was opened on a blank path), each as its field stands, then hides
    // the panel. A key that cannot be written is told to the user once; the panel is hidden
    // all the same.
    void confirm();
    // Click of Cde_Annul: hides the panel; nothing is written.
    void cancel();

    InfosFields fields() const;
    void setFields(const InfosFields &fields);

    QLineEdit *field(int number) const { return m_champ.at(number - 1); } // Champ1 to Champ4
    QCheckBox *printerBox() const { return m_check1; }                    // Check1
    PictureButton *confirmButton() const { return m_cdeValid; }           // Cde_Valid
    PictureButton *cancelButton() const { return m_cdeAnnul; }            // Cde_Annul
    QLabel *titleLabel() const { return m_titre2; }                       // Titre2
    QLabel *label(int number) const { return m_labels.at(number - 1); }   // Label8, 7, 4, 5, 6

protected:
    // Tab and Shift+Tab go round the panel's own controls: the editing frame that the panel
    // covers keeps its fields, and nothing may be typed into them unseen.
    bool focusNextPrevChild(bool next) override;

private:
    Platform &m_platform;
    QString m_infosFile; // the .infos file the panel was opened on
    QLabel *m_titre2 = nullptr;
    std::array<QLabel *, 5> m_labels{};
    std::array<QLineEdit *, 4> m_champ{};
    QCheckBox *m_check1 = nullptr;
    PictureButton *m_cdeValid = nullptr;
    PictureButton *m_cdeAnnul = nullptr;
};
