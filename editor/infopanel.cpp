/*
 * Builds the information panel from fixed InfoLayout rectangles, fills its four line edits and
 * check box from an .infos file, and writes them back on confirm. Genere_Infos fixes m_infosFile
 * before reading, so the save in confirm goes to the file the panel was opened on. cancel only
 * hides the panel. fields and setFields map the controls to InfosFields and back.
 * focusNextPrevChild keeps Tab inside the panel while it covers the editing frame.
 */
#include "editor/infopanel.h"

#include "document/blanks.h"
#include "editor/artwork.h"
#include "editor/controlfaces.h"
#include "editor/feedback.h"
#include "editor/infolayout.h"
#include "editor/picturebutton.h"
#include "editor/selectonfocus.h"
#include "platform/bgrcolour.h"
#include "platform/platform.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

namespace {

namespace I = InfoLayout;

// Places a PictureButton under its object name and gives it the named artwork, scaled for the
// parent's device pixel ratio.
PictureButton *pictureButton(QWidget *parent, const TwipsRect &at, const QString &name,
                             const char *picture)
{
    auto *button = place(new PictureButton(parent), at, name);
    button->setPixmap(Artwork::pixmap(QString::fromLatin1(picture), parent->devicePixelRatioF()));
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

} // namespace

InfoPanel::InfoPanel(Platform &platform, QWidget *parent) : QFrame(parent), m_platform(platform)
{
    setAutoFillBackground(true); // covers the editing frame while shown

    // The title band is a separate child with auto-fill on, so its own Window colour is painted
    // behind the title.
    auto *band = place(new QWidget(this), I::PanTit2, QStringLiteral("PanTit2"));
    band->setAutoFillBackground(true);
    QPalette bandPalette = band->palette();
    bandPalette.setColor(QPalette::Window, colorFromBgr(I::TitleBandColour));
    band->setPalette(bandPalette);
    // The title is a child of the band, so it is drawn over the band's colour.
    m_titre2 = place(new QLabel(QStringLiteral("Program Informations"), band), I::Titre2,
                     QStringLiteral("Titre2"));
    m_titre2->setFont(faceOf("Arial", 14.25, true));
    m_titre2->setAlignment(Qt::AlignCenter);
    QPalette titlePalette = m_titre2->palette();
    titlePalette.setColor(QPalette::WindowText, colorFromBgr(I::TitleTextColour));
    m_titre2->setPalette(titlePalette);

    // names, captions and I::Labels are paired by index, so m_labels[0] is Label8 and m_labels[4]
    // is Label6.
    const char *names[5] = {"Label8", "Label7", "Label4", "Label5", "Label6"};
    const char *captions[5] = {
        "Programmer :", "Date :", "Library :", "Partitioning :", "Printer :"};
    for (int i = 0; i < 5; ++i) {
        m_labels[i] = place(new QLabel(QString::fromLatin1(captions[i]), this), I::Labels[i],
                            QString::fromLatin1(names[i]));
        m_labels[i]->setFont(faceOf("MS Sans Serif", 8.25, true));
    }
    for (int i = 0; i < 4; ++i) {
        // Object names run Champ1 to Champ4 (i + 1), matching the 1-based field(number) accessor.
        m_champ[i] = place(new QLineEdit(this), I::Champs[i], QStringLiteral("Champ%1").arg(i + 1));
        SelectOnFocus::install(m_champ[i]);
    }
    m_check1 = place(new QCheckBox(this), I::Check1, QStringLiteral("Check1"));

    m_cdeValid = pictureButton(this, I::CdeValid, QStringLiteral("Cde_Valid"), "valid");
    m_cdeAnnul = pictureButton(this, I::CdeAnnul, QStringLiteral("Cde_Annul"), "cancel");
    // Cde_Annul starts hidden, and nothing in this constructor shows it.
    m_cdeAnnul->hide();
    auto *picture7 = place(new QLabel(this), I::Picture7, QStringLiteral("Picture7"));
    picture7->setPixmap(Artwork::pixmap(QStringLiteral("calculator"), devicePixelRatioF()));

    connect(m_cdeValid, &PictureButton::clicked, this, &InfoPanel::confirm);
    connect(m_cdeAnnul, &PictureButton::clicked, this, &InfoPanel::cancel);
}

void InfoPanel::Genere_Infos(QString cible, int frameLeft)
{
    // The busy pointer is switched off before any failure message, so the message is never shown
    // under it.
    Sablier_On(m_platform);
    // The panel's save keeps to this file, whatever runs while the panel is open.
    m_infosFile = Blanks::isBlank(cible) ? QString() : infosPath(cible);
    InfosFields read;
    const Outcome created = readOrCreateInfos(m_infosFile, read);
    setFields(read);
    Sablier_Off(m_platform);
    // A failed create is reported, but the panel still opens with the fields setFields put there.
    if (!created)
        m_platform.showWriteFailure(m_infosFile, created.reason());

    // Only the horizontal position changes; the panel keeps its top.
    move(frameLeft, y());
    // raise puts the panel above its siblings, the editing frame included.
    raise();
    show();
    m_champ[0]->setFocus();
    SelectOnFocus::Selection_Tout(m_champ[0]);
}

void InfoPanel::confirm()
{
    // The fields are read at click time and written to the file chosen when the panel opened, not
    // to whatever file is current now.
    if (const Outcome saved = saveInfos(m_infosFile, fields()); !saved)
        m_platform.showWriteFailure(m_infosFile, saved.reason());
    hide();
}

void InfoPanel::cancel()
{
    hide();
}

// Walks Qt's circular focus chain from the focused widget. It skips widgets outside the panel,
// hidden widgets (such as Cde_Annul), disabled widgets, and widgets without the TabFocus bit.
// PictureButton has ClickFocus only, so Tab never lands on a button. When focus is outside the
// panel, Qt's own handling applies.
bool InfoPanel::focusNextPrevChild(bool next)
{
    QWidget *from = QApplication::focusWidget();
    if (!from || !isAncestorOf(from))
        return QFrame::focusNextPrevChild(next);
    for (QWidget *candidate = from;;) {
        candidate = next ? candidate->nextInFocusChain() : candidate->previousInFocusChain();
        // A full turn with no candidate leaves the focus where it was. Returning true stops Qt
        // from moving focus out of the panel.
        if (candidate == from)
            return true;
        if (isAncestorOf(candidate) && candidate->isVisible() && candidate->isEnabled() &&
            (candidate->focusPolicy() & Qt::TabFocus)) {
            candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
}

InfosFields InfoPanel::fields() const
{
    // The brace list must follow InfosFields' member order so that fields() returns what setFields
    // assigned: Champ1 programmeur, Champ2 date, Champ3 module, Champ4 partition, Check1 pc100.
    return {m_champ[0]->text(), m_champ[1]->text(), m_champ[2]->text(), m_champ[3]->text(),
            m_check1->isChecked()};
}

void InfoPanel::setFields(const InfosFields &fields)
{
    m_champ[0]->setText(fields.programmeur);
    m_champ[1]->setText(fields.date);
    m_champ[2]->setText(fields.module);
    m_champ[3]->setText(fields.partition);
    m_check1->setChecked(fields.pc100);
}
