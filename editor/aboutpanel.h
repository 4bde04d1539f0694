#pragma once

#include <QGroupBox>

class PictureButton;
class QLabel;

// The About panel: a frame of the main window shown in place of the editing frame, with
// the tool's name, the emulator line and the version on a dark panel, and a small close
// button. Its three language captions are set by the phrase load.
class AboutPanel : public QGroupBox
{
    Q_OBJECT

public:
    explicit AboutPanel(QWidget *parent = nullptr);

    QLabel *heading() const { return m_lang12; }    // Lang(12), phrase 6
    QLabel *forLabel() const { return m_label2; }   // Label2, phrase 7
    QLabel *modelLine() const { return m_lang14; }  // Lang(14), phrase 8
    QLabel *nameLabel() const { return m_label15; } // Label15, "Vemtra" in every language
    QLabel *versionLabel() const { return m_label18; }
    PictureButton *closeButton() const { return m_picture5; }

private:
    QLabel *m_lang12;
    QLabel *m_label2;
    QLabel *m_label15;
    QLabel *m_lang14;
    QLabel *m_label18;
    PictureButton *m_picture5;
};
