/*
 * Builds the frame of the small dialogs: modal, with a caption bar, and a close box only when
 * CloseBox::Shown is asked for. Sizes and control boxes are given in twips and turned into pixels.
 * The OK button shows a picture painted here in place of a text caption.
 */
#include "platform/fixeddialog.h"

#include <QFont>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

namespace {

// What the fixed dialog border and the caption bar take from a dialog's outer size.
constexpr int FrameWidthTwips = 90;
// setOuterSize takes these away: an outer 4800 x 3000 leaves an inner 4710 x 2640.
constexpr int FrameHeightTwips = 360;

constexpr QSize OkPictureSize(40, 26);

QPixmap okPicture()
{
    QPixmap picture(OkPictureSize);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x8a, 0x5a, 0x00), 1));
    painter.setBrush(QColor(0xff, 0xb3, 0x1a));
    // The half-pixel offset puts the 1-pixel pen on pixel centres, so the edge stays sharp inside
    // 40 x 26.
    painter.drawRoundedRect(QRectF(0.5, 0.5, 39, 25), 5, 5);
    // Arial resolves through the substitution that registerFontSubstitutions adds.
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(14);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRect(QPoint(), OkPictureSize), Qt::AlignCenter, QStringLiteral("OK"));
    return picture;
}

} // namespace

FixedDialog::FixedDialog(QWidget *parent, CloseBox closeBox)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                  (closeBox == CloseBox::Shown ? Qt::WindowCloseButtonHint : Qt::WindowFlags()))
{
    setModal(true);
}

void FixedDialog::setInnerSize(int widthTwips, int heightTwips)
{
    setFixedSize(twipsToPixels(widthTwips), twipsToPixels(heightTwips));
}

void FixedDialog::setOuterSize(int widthTwips, int heightTwips)
{
    setInnerSize(widthTwips - FrameWidthTwips, heightTwips - FrameHeightTwips);
}

void FixedDialog::place(QWidget *control, const TwipsRect &box)
{
    control->setGeometry(toPixels(box));
}

QPushButton *FixedDialog::addOkButton(const TwipsRect &box)
{
    auto *ok = new QPushButton(this);
    ok->setObjectName(QStringLiteral("SSCommand1"));
    // The button has no text, so the accessible name gives it its word.
    ok->setAccessibleName(QStringLiteral("OK"));
    ok->setIcon(okPicture());
    ok->setIconSize(OkPictureSize);
    place(ok, box);
    return ok;
}
