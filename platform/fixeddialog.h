#pragma once

#include "platform/twips.h"

#include <QDialog>

class QPushButton;

// The frame of the tool's small fixed dialogs (the language chooser, the card style and the
// image mode dialogs): modal, a caption bar without minimise and maximise buttons, a close
// box only where asked for, a size fixed in twips, controls placed in twips, and the one OK
// button. DialogPlacement puts such a dialog over the main window.
class FixedDialog : public QDialog
{
    Q_OBJECT

public:
    enum class CloseBox
    {
        None,
        Shown
    };

protected:
    FixedDialog(QWidget *parent, CloseBox closeBox);

    // Fixes the size of the dialog's inner area, without the border and the caption bar.
    void setInnerSize(int widthTwips, int heightTwips);
    // Fixes the size so that the outer window, with the fixed border and the caption bar the
    // dialogs were designed with, is widthTwips x heightTwips.
    void setOuterSize(int widthTwips, int heightTwips);

    // Puts control at box within the inner area.
    static void place(QWidget *control, const TwipsRect &box);

    // Adds the OK button "SSCommand1" at box: no caption, the word OK in black on an amber
    // key as its picture (40 x 26 pixels). The caller connects it and says whether it is
    // the default button.
    QPushButton *addOkButton(const TwipsRect &box);
};
