#include "settings/hlplang.h"

#include "document/commun.h"
#include "platform/dialogplacement.h"
#include "platform/platform.h"
#include "platform/windowcaption.h"
#include "settings/phraseindex.h"
#include "settings/phrasetable.h"

#include <QComboBox>
#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>

namespace {

// The dialog's layout, in twips. The inner area leaves room for the OK button below the
// title bar.
using Box = TwipsRect;
constexpr Box InnerBox{0, 0, 2040, 720};
constexpr Box ComboBox{160, 240, 900, 315};
constexpr Box OkBox{1260, 210, 630, 420};
const QColor Background(0xC0, 0xC0, 0xFF); // light blue

// The window icon: a hand's pen writing in an open book, 32 x 32 pixels.
QIcon bookIcon()
{
    QPixmap picture(32, 32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x40, 0x30, 0x20), 1));
    painter.setBrush(Qt::white);
    QPainterPath book;
    book.moveTo(2, 12);
    book.quadTo(9, 9, 16, 13);
    book.quadTo(23, 9, 30, 12);
    book.lineTo(30, 28);
    book.quadTo(23, 25, 16, 29);
    book.quadTo(9, 25, 2, 28);
    book.closeSubpath();
    painter.drawPath(book);
    painter.drawLine(QPointF(16, 13), QPointF(16, 29));
    painter.setPen(QPen(QColor(0x60, 0x60, 0x60), 1));
    for (int y = 16; y <= 24; y += 3)
        painter.drawLine(QPointF(5, y), QPointF(13, y - 1));
    painter.setPen(QPen(QColor(0xd0, 0x9a, 0x70), 5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(27, 3), QPointF(22, 11)); // the hand
    painter.setPen(QPen(QColor(0x20, 0x40, 0xa0), 2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(29, 1), QPointF(20, 19)); // the pen
    return QIcon(picture);
}

} // namespace

Hlplang::Hlplang(const QStringList &codes, const QString &current, const QString &caption,
                 QWidget *parent)
    : FixedDialog(parent, CloseBox::Shown)
{
    setObjectName(QStringLiteral("Hlplang"));
    WindowCaption::set(*this, caption);
    setWindowIcon(bookIcon());
    setInnerSize(InnerBox.width, InnerBox.height);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Background);
    setPalette(colours);
    setAutoFillBackground(true);

    m_combo = new QComboBox(this);
    m_combo->setObjectName(QStringLiteral("Combo1"));
    m_combo->setEditable(true);
    m_combo->setInsertPolicy(QComboBox::NoInsert);
    // No completion: its matching ignores case, and Enter would then swap a typed "en" for
    // the listed "EN". The code is taken exactly as typed.
    m_combo->setCompleter(nullptr);
    m_combo->addItems(codes);
    m_combo->setEditText(current);
    place(m_combo, ComboBox);

    QPushButton *ok = addOkButton(OkBox);
    // Enter in the combo takes the code as typed and leaves the dialog open.
    ok->setAutoDefault(false);
    ok->setCursor(Qt::PointingHandCursor);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    m_ok = ok;
}

QString Hlplang::chosenCode() const
{
    return m_combo->currentText();
}

std::optional<QString> chooseLanguage(Platform &platform, QWidget *parent, const Commun &commun)
{
    Hlplang dialog(availableLanguageCodes(platform.programFolder()), commun.CodeLangue,
                   commun.phrase(PhraseIndex::ChooserCaption), parent);
    if (parent)
        DialogPlacement::centreOver(dialog, *parent);
    if (platform.execDialog(dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog.chosenCode();
}
