/*
 * Builds the modal HlpHTM dialog, which asks whether the card strip goes inside the page or beside
 * it, from fixed twip boxes and phrases 13 to 15. The two radio buttons share a QButtonGroup, so
 * checking one unchecks the other, and the preset comes from commun.Type_Html. OK ends the dialog
 * with the selected mode as the exec result. chooseImageMode maps any other result back to the
 * preset.
 */
#include "html/imagemodedialog.h"

#include "document/blanks.h"
#include "platform/dialogplacement.h"
#include "platform/platform.h"

#include <QButtonGroup>
#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The dialog's layout, in twips: its outer size, and its controls within its inner area.
using Box = TwipsRect;
// This outer size in twips is what setOuterSize receives.
constexpr int DialogWidth = 5700;
constexpr int DialogHeight = 3630;
constexpr Box QuestionBox{480, 240, 3345, 300};
constexpr Box Option1Box{500, 1100, 5000, 495};
constexpr Box Option2Box{500, 1780, 5000, 495};
constexpr Box OkBox{2700, 2800, 630, 420};

// The window icon: a web page holding a picture, 32 x 32 pixels.
QIcon pageIcon()
{
    QPixmap picture(32, 32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x30, 0x40, 0x58), 1));
    painter.setBrush(Qt::white);
    // With a 1-pixel pen, the half-pixel coordinates put the outline on whole pixels under
    // antialiasing.
    painter.drawPolygon(QPolygonF{QPointF(5.5, 1.5), QPointF(21.5, 1.5), QPointF(27.5, 7.5),
                                  QPointF(27.5, 30.5), QPointF(5.5, 30.5)});
    painter.setBrush(QColor(0xd8, 0xe0, 0xec));
    painter.drawPolygon(QPolygonF{QPointF(21.5, 1.5), QPointF(21.5, 7.5), QPointF(27.5, 7.5)});
    // The card strip on the page: an amber band with dark key marks.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xff, 0xb3, 0x1a));
    painter.drawRect(QRectF(8, 10, 17, 7));
    painter.setBrush(QColor(0x20, 0x20, 0x20));
    // x runs 10, 13, 16, 19, 22, giving five key marks along the band.
    for (int x = 10; x < 24; x += 3)
        painter.drawRect(QRectF(x, 13, 2, 2));
    // Lines of text under it.
    painter.setPen(QPen(QColor(0x3d, 0x8f, 0xd6), 1.5));
    // y runs 21, 24, 27, and the last line ends at 18 so it is shorter than the two above it.
    for (int y = 21; y <= 27; y += 3)
        painter.drawLine(QPointF(8, y), QPointF(y == 27 ? 18 : 25, y));
    return QIcon(picture);
}

} // namespace

HlpHTM::HlpHTM(const Commun &commun, QWidget *mainWindow) : FixedDialog(mainWindow, CloseBox::None)
{
    setObjectName(QStringLiteral("HlpHTM"));
    setWindowTitle(QStringLiteral("HTML"));
    setWindowIcon(pageIcon());
    setOuterSize(DialogWidth, DialogHeight);

    m_question = new QLabel(Blanks::trimmed(commun.phrase(13)).toString(), this);
    m_question->setObjectName(QStringLiteral("Label1"));
    m_question->setFont(QFont(QStringLiteral("MS Sans Serif"), 12, QFont::Bold));
    place(m_question, QuestionBox);
    m_question->adjustSize();

    QFont optionFont(QStringLiteral("MS Sans Serif"));
    optionFont.setPointSizeF(8.25);
    m_option1 = new QRadioButton(Blanks::trimmed(commun.phrase(14)).toString(), this);
    m_option1->setObjectName(QStringLiteral("QuelleIMG1"));
    m_option2 = new QRadioButton(Blanks::trimmed(commun.phrase(15)).toString(), this);
    m_option2->setObjectName(QStringLiteral("QuelleIMG2"));
    m_option1->setFont(optionFont);
    m_option2->setFont(optionFont);
    place(m_option1, Option1Box);
    place(m_option2, Option2Box);
    // The button ids 1 and 2 are the modes themselves.
    auto *group = new QButtonGroup(this);
    group->addButton(m_option1, 1);
    group->addButton(m_option2, 2);

    m_ok = addOkButton(OkBox);
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &HlpHTM::confirm);

    // Any Type_Html other than 2 presets option 1.
    selectMode(commun.Type_Html == 2 ? 2 : 1);

    if (mainWindow)
        DialogPlacement::placeOver(*this, *mainWindow);
}

int HlpHTM::selectedMode() const
{
    return m_option2->isChecked() ? 2 : 1;
}

void HlpHTM::selectMode(int mode)
{
    (mode == 2 ? m_option2 : m_option1)->setChecked(true);
}

void HlpHTM::confirm()
{
    // The result is always 1 or 2, never the usual rejected code of 0.
    done(selectedMode());
}

void HlpHTM::reject()
{
    // No cancel: only OK ends the dialog.
}

int chooseImageMode(Platform &platform, QWidget *mainWindow, const Commun &commun)
{
    HlpHTM dialog(commun, mainWindow);
    // The dialog waits for the user, so a busy pointer left on by the caller is turned off first.
    platform.setBusyPointer(false);
    const int result = platform.execDialog(dialog);
    // Any other result from execDialog falls back to the preset, read the same way as in the
    // constructor.
    if (result == 1 || result == 2)
        return result;
    return commun.Type_Html == 2 ? 2 : 1;
}
