/*
 * Builds the about panel from fixed twip rectangles. A dark frame covering the layout's window
 * area holds five coloured labels and a close picture button, each placed by converting its layout
 * rectangle to pixels. Colours are given as BGR values and turned into colours by colorFromBgr.
 * Two labels get rectangles widened by the helpers above.
 */
#include "editor/aboutpanel.h"

#include "editor/artwork.h"
#include "editor/controlfaces.h"
#include "editor/mainlayout.h"
#include "editor/picturebutton.h"
#include "platform/bgrcolour.h"

#include <QFrame>
#include <QLabel>
#include <QPalette>

#include <algorithm>

namespace {

QLabel *addLabel(QWidget *panel, const TwipsRect &at, const QString &text, unsigned colour,
                 const QFont &face, Qt::Alignment alignment)
{
    auto *label = new QLabel(panel);
    label->setGeometry(toPixels(at));
    label->setFont(face);
    // Vertical centring is always added to the caller's horizontal alignment, so every label
    // centres its text within its height.
    label->setAlignment(alignment | Qt::AlignVCenter);
    QPalette palette = label->palette();
    // The colour goes into the WindowText role, the one a QLabel draws its text with.
    palette.setColor(QPalette::WindowText, colorFromBgr(colour));
    label->setPalette(palette);
    label->setText(text);
    return label;
}

// Lang(12) and Label2 size themselves to their text: the first keeps its left edge, the
// second its centre. Giving them room up to the panel's edges shows any text the same way.
TwipsRect toRightEdge(const TwipsRect &r)
{
    // The width runs from the label's left edge to the close button's left edge, so the widened
    // label stops where the button begins.
    return {r.left, r.top, MainLayout::Picture5.left - r.left, r.height};
}

TwipsRect aroundCentre(const TwipsRect &r)
{
    // halfWidth is the smaller distance from the label's centre to either side of the frame, so
    // the box keeps its centre and stays inside the frame. Example: left 1000 and width 2000 in a
    // 9000-wide frame give centre 2000 and halfWidth min(2000, 7000) = 2000, so left 0 and width
    // 4000.
    const int halfWidth =
        std::min(r.left + r.width / 2, MainLayout::Fenetre.width - r.left - r.width / 2);
    return {r.left + r.width / 2 - halfWidth, r.top, 2 * halfWidth, r.height};
}

} // namespace

AboutPanel::AboutPanel(QWidget *parent) : QGroupBox(QStringLiteral("About"), parent)
{
    auto *fenetre = new QFrame(this);
    fenetre->setGeometry(toPixels(MainLayout::Fenetre));
    // Auto-fill makes the frame paint its palette's Window colour; without it the background
    // colour set below would not show.
    fenetre->setAutoFillBackground(true);
    QPalette dark = fenetre->palette();
    dark.setColor(QPalette::Window, colorFromBgr(0x00404040));
    fenetre->setPalette(dark);

    const unsigned white = 0x00FFFFFF;
    const unsigned red = 0x000000FF;
    m_lang12 = addLabel(fenetre, toRightEdge(MainLayout::Lang12),
                        QStringLiteral("About Vemtra HLP Generator "), white,
                        faceOf("MS Sans Serif", 9.75, true), Qt::AlignLeft);
    m_label2 =
        addLabel(fenetre, aroundCentre(MainLayout::Label2), QStringLiteral("HLP Generator for"),
                 red, faceOf("Arial", 24, true), Qt::AlignHCenter);
    m_label15 = addLabel(fenetre, MainLayout::Label15, QStringLiteral("Vemtra"), red,
                         faceOf("Arial", 36, true), Qt::AlignHCenter);
    m_lang14 =
        addLabel(fenetre, MainLayout::Lang14, QStringLiteral("Korvel / Vemtra / Dastra Emulator"),
                 white, faceOf("MS Sans Serif", 9.75, false), Qt::AlignHCenter);
    m_label18 = addLabel(fenetre, MainLayout::Label18, QStringLiteral("Version 1"), white,
                         faceOf("MS Sans Serif", 12, false), Qt::AlignHCenter);

    m_picture5 = new PictureButton(fenetre);
    // The pixmap is asked for at this widget's device pixel ratio.
    m_picture5->setPixmap(Artwork::pixmap(QStringLiteral("close"), devicePixelRatioF()));
    m_picture5->setGeometry(toPixels(MainLayout::Picture5));
    m_picture5->setCursor(Qt::PointingHandCursor);
}
