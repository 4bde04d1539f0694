#pragma once

#include "platform/fixeddialog.h"

class Platform;
class QButtonGroup;
class QLabel;
class QPushButton;

// The card style dialog `HlpCard`: two miniatures of the card faces with an option beside
// each, and an OK button. Modal, no close box and no cancel: Escape and closing do nothing;
// OK ends the dialog with the chosen style (1 or 2) as its result code.
class CardStyleDialog : public FixedDialog
{
    Q_OBJECT

public:
    // Presets option 2 when typeCarte is 2, otherwise option 1.
    explicit CardStyleDialog(int typeCarte, QWidget *parent = nullptr);

    // The style whose option is set (1 or 2).
    int chosenStyle() const;
    // What a click on picture 1 or 2 does: sets its option.
    void clickPicture(int index);
    // Presses OK: ends the dialog with chosenStyle() as result.
    void confirm();

    QPushButton *okButton() const { return m_ok; }
    QLabel *picture(int index) const;

    void reject() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QLabel *m_pictures[2] = {nullptr, nullptr};
    QButtonGroup *m_options = nullptr;
    QPushButton *m_ok = nullptr;
};

// Shows the card style dialog over mainWindow (1500 twips below its top, centred on its
// width), with the busy pointer off, through platform.execDialog, and returns the confirmed
// style (1 or 2) for the caller to store in Type_Carte; typeCarte unchanged when the dialog
// was not confirmed. mainWindow may be null (the dialog then stays where the system puts it).
int chooseCardStyle(Platform &platform, QWidget *mainWindow, int typeCarte);
