/*
 * Builds the modal style chooser: two framed miniatures of the strip face, each beside a radio
 * option in an exclusive group whose ids 1 and 2 are the style numbers. A left click on a
 * miniature is caught by the event filter and sets its option. OK ends the dialog with the checked
 * id as its result code. reject and closeEvent keep the dialog open until that result exists, and
 * chooseCardStyle turns any other code back into the style it was given.
 */
#include "cards/cardstyledialog.h"

#include "cards/cardfaces.h"
#include "cards/cardlayout.h"
#include "platform/dialogplacement.h"
#include "platform/platform.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

namespace {

// Layout of the dialog in twips: its outer size, and its controls within its inner area.
constexpr int DialogWidth = 5700;
constexpr int DialogHeight = 3630;
constexpr TwipsRect PictureRects[2] = {{1000, 240, 4110, 930}, {1000, 1560, 4110, 930}};
constexpr TwipsRect OptionRects[2] = {{500, 500, 240, 495}, {500, 1780, 240, 495}};
constexpr TwipsRect OkRect{2700, 2800, 630, 420};
constexpr QSize MiniatureSize(272, 60);

QPixmap miniature(int style)
{
    // Face 0 (both rows divided) is scaled to two thirds, from 408 x 90 to 272 x 60, with
    // smoothing.
    return QPixmap::fromImage(CardFaces::strip(style, 0).scaled(
        MiniatureSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

} // namespace

CardStyleDialog::CardStyleDialog(int typeCarte, QWidget *parent)
    : FixedDialog(parent, CloseBox::None)
{
    setWindowTitle(QStringLiteral("Card"));
    setOuterSize(DialogWidth, DialogHeight);

    m_options = new QButtonGroup(this);
    m_options->setExclusive(true);
    for (int i = 0; i < 2; ++i) {
        auto *picture = new QLabel(this);
        picture->setObjectName(QStringLiteral("ImageCarte%1").arg(i + 1));
        picture->setFrameShape(QFrame::Box);
        picture->setLineWidth(1);
        picture->setAlignment(Qt::AlignCenter);
        picture->setPixmap(miniature(i + 1));
        place(picture, PictureRects[i]);
        picture->setCursor(Qt::PointingHandCursor);
        picture->installEventFilter(this);
        m_pictures[i] = picture;

        auto *option = new QRadioButton(this);
        option->setObjectName(QStringLiteral("QuelleCarte%1").arg(i + 1));
        place(option, OptionRects[i]);
        m_options->addButton(option, i + 1);
    }
    // Any typeCarte other than 2, 0 included, presets option 1, so one option is always checked
    // and chosenStyle reads 1 or 2.
    m_options->button(typeCarte == 2 ? 2 : 1)->setChecked(true);

    m_ok = addOkButton(OkRect);
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &CardStyleDialog::confirm);
}

int CardStyleDialog::chosenStyle() const
{
    return m_options->checkedId() == 2 ? 2 : 1;
}

void CardStyleDialog::clickPicture(int index)
{
    if (QAbstractButton *option = m_options->button(index))
        option->setChecked(true);
}

void CardStyleDialog::confirm()
{
    done(chosenStyle());
}

QLabel *CardStyleDialog::picture(int index) const
{
    // An index outside 1 and 2 gives null instead of reading past the array.
    return index == 1 || index == 2 ? m_pictures[index - 1] : nullptr;
}

void CardStyleDialog::reject()
{
    // No cancel: only OK closes the dialog.
}

bool CardStyleDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        for (int i = 0; i < 2; ++i) {
            if (watched == m_pictures[i]) {
                clickPicture(i + 1);
                // The release is consumed here, so the label itself never sees the click.
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void CardStyleDialog::closeEvent(QCloseEvent *event)
{
    // The result is 1 or 2 only after confirm has called done, so any close request before that is
    // ignored.
    if (result() == 1 || result() == 2)
        event->accept();
    else
        event->ignore();
}

int chooseCardStyle(Platform &platform, QWidget *mainWindow, int typeCarte)
{
    CardStyleDialog dialog(typeCarte, mainWindow);
    if (mainWindow)
        DialogPlacement::placeOver(dialog, *mainWindow);
    platform.setBusyPointer(false);
    const int code = platform.execDialog(dialog);
    // Any code other than 1 or 2 leaves the caller's style as it was.
    return code == 1 || code == 2 ? code : typeCarte;
}
