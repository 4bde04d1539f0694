#pragma once

#include "document/commun.h"

#include "platform/fixeddialog.h"

class Platform;
class QLabel;
class QPushButton;
class QRadioButton;

// The image mode dialog HlpHTM: whether the card strip goes inside the HTML page as Base64
// data (mode 1) or beside it as a PNG file (mode 2). Modal, one OK button, no close box and
// no cancel; Escape does nothing. The result code of exec() is the chosen mode, 1 or 2.
class HlpHTM : public FixedDialog
{
    Q_OBJECT

public:
    // Captions from phrases 13 to 15 trimmed; option 2 preset when Type_Html is 2,
    // option 1 otherwise. Placed 1500 twips below the main window's top and centred on it
    // horizontally when mainWindow is given.
    HlpHTM(const Commun &commun, QWidget *mainWindow);

    // The mode of the option selected now: 1 or 2.
    int selectedMode() const;
    // Selects option 1 or 2.
    void selectMode(int mode);
    // Confirms the dialog with the selected mode, as its OK button does.
    void confirm();

    QLabel *questionLabel() const { return m_question; }
    QRadioButton *option(int mode) const { return mode == 1 ? m_option1 : m_option2; }
    QPushButton *okButton() const { return m_ok; }

public slots:
    void reject() override;

private:
    QLabel *m_question = nullptr;
    QRadioButton *m_option1 = nullptr;
    QRadioButton *m_option2 = nullptr;
    QPushButton *m_ok = nullptr;
};

// Shows HlpHTM over mainWindow through platform.execDialog, with the busy pointer off, and
// returns the confirmed mode, 1 or 2 (the preset mode if the dialog ends any other way).
// The caller stores it in commun.Type_Html.
int chooseImageMode(Platform &platform, QWidget *mainWindow, const Commun &commun);
