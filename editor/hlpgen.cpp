/*
 * Builds the main window's controls at their MainLayout twips positions, binds the title and
 * caption fields both ways to the DocumentAide, and hands each click to a helper object that does
 * the work. The constructor makes the editing frame, then the hidden About, information and
 * picture panels, then binds the document, installs select-on-focus and the shortcuts. Binding
 * needs every field to exist. A document signal rewrites a field only when the field's text
 * differs, so a typed edit that reaches the document does not come back and move the cursor.
 */
#include "editor/hlpgen.h"

#include "document/commun.h"
#include "document/documentaide.h"
#include "editor/aboutpanel.h"
#include "editor/altchords.h"
#include "editor/altshortcuts.h"
#include "editor/artwork.h"
#include "editor/bodyedit.h"
#include "editor/captionrows.h"
#include "editor/controlfaces.h"
#include "editor/documentcommands.h"
#include "editor/infopanel.h"
#include "editor/inserttoolsui.h"
#include "editor/languagecommand.h"
#include "editor/mainlayout.h"
#include "editor/outputcommands.h"
#include "editor/phraseloader.h"
#include "editor/picturebutton.h"
#include "editor/picturesurface.h"
#include "editor/previews.h"
#include "editor/startup.h"
#include "platform/windowcaption.h"
#include "settings/phraseindex.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <limits>

namespace {

QFont msSansSerif(qreal points, bool bold)
{
    return faceOf("MS Sans Serif", points, bold);
}

// Builds an indexed design name, for example indexed("Fonc", 3) gives "Fonc(3)". Controls are
// looked up by names of this form.
QString indexed(const char *name, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

// A 3-D button that shows a picture and no caption.
QPushButton *pictureCommand(QWidget *parent, const TwipsRect &at, const QString &name,
                            const char *picture, qreal devicePixelRatio)
{
    auto *button = place(new QPushButton(parent), at, name);
    const QPixmap pixmap = Artwork::pixmap(QString::fromLatin1(picture), devicePixelRatio);
    button->setIcon(QIcon(pixmap));
    // The icon takes the pixmap's device-independent size. A 64 by 64 pixmap made for ratio 2
    // shows at 32 by 32 logical pixels, sharp on that screen.
    button->setIconSize(pixmap.deviceIndependentSize().toSize());
    return button;
}

// A text field bound to a text of the document. It holds that text whole, however long:
// a text field otherwise cuts its text at 32,767 characters, and the cut text would go
// back into the document.
QLineEdit *documentField(QWidget *parent, const TwipsRect &at, const QString &name)
{
    auto *field = place(new QLineEdit(parent), at, name);
    field->setMaxLength(std::numeric_limits<int>::max());
    return field;
}

PictureButton *pictureButton(QWidget *parent, const TwipsRect &at, const QString &name,
                             const char *picture, qreal devicePixelRatio)
{
    auto *button = place(new PictureButton(parent), at, name);
    button->setPixmap(Artwork::pixmap(QString::fromLatin1(picture), devicePixelRatio));
    return button;
}

} // namespace

// The customise hint with only the title, system menu, minimise and close hints gives no maximise
// button. That matches the fixed size set by setHeightTwips.
HlpGen::HlpGen(Commun &commun, DocumentAide &document, Platform &platform, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      m_commun(commun), m_document(document), m_platform(platform),
      m_previews(std::make_unique<Previews>(*this)),
      m_phraseLoader(std::make_unique<PhraseLoader>(*this)),
      m_startUp(std::make_unique<StartUp>(*this)),
      m_documentCommands(std::make_unique<DocumentCommands>(*this)),
      m_captionRows(std::make_unique<CaptionRows>(*this)),
      m_insertTools(std::make_unique<InsertToolsUi>(*this)),
      m_outputs(std::make_unique<OutputCommands>(*this))
{
    setObjectName(QStringLiteral("HlpGen"));
    setCaption(QString::fromUtf16(PhraseIndex::WindowDesignCaption));
    setWindowIcon(Artwork::icon(QStringLiteral("icon")));
    setFont(msSansSerif(8.25, false));
    // Fixes the window's size and records the height that heightTwips returns.
    setHeightTwips(MainLayout::WindowHeight);

    // The editing frame comes first, because bindDocument and installSelectOnFocus below work on
    // its fields.
    createEditingFrame();

    m_about = place(new AboutPanel(this), MainLayout::About, QStringLiteral("About"));
    m_about->hide();
    connect(m_about->closeButton(), &PictureButton::clicked, this, &HlpGen::hideAbout);
    // These object names are how the phrase load finds the panel's texts, as it finds every other
    // control.
    m_about->heading()->setObjectName(QStringLiteral("Lang(12)"));
    m_about->forLabel()->setObjectName(QStringLiteral("Label2"));
    m_about->modelLine()->setObjectName(QStringLiteral("Lang(14)"));

    m_picture6 =
        place(new InfoPanel(m_platform, this), MainLayout::Picture6, QStringLiteral("Picture6"));
    m_picture6->hide();
    m_bande = place(new PictureSurface(this), MainLayout::Bande, QStringLiteral("bande"));
    m_bande->hide();
    m_oncalc = place(new PictureSurface(this), MainLayout::Oncalc, QStringLiteral("oncalc"));
    m_oncalc->hide();

    bindDocument();
    m_captionRows->installSelectOnFocus();
    createShortcuts();
}

HlpGen::~HlpGen() = default;

void HlpGen::createEditingFrame()
{
    namespace L = MainLayout;
    // One ratio for every pixmap in the frame, so the artwork is drawn at the screen's density.
    const qreal ratio = devicePixelRatioF();
    m_helpCad = place(new QGroupBox(this), L::HelpCad, QStringLiteral("HelpCad"));
    QWidget *frame = m_helpCad;

    m_ssCommand3 = pictureCommand(frame, L::SSCommand3, QStringLiteral("SSCommand3"), "new", ratio);
    m_ssCommand1 =
        pictureCommand(frame, L::SSCommand1, QStringLiteral("SSCommand1"), "open", ratio);
    m_label3 =
        place(new QLabel(QStringLiteral("Title :"), frame), L::Label3, QStringLiteral("Label3"));
    m_text1 = documentField(frame, L::Text1, QStringLiteral("Text1"));
    m_command1 = place(new QPushButton(QStringLiteral("Generate !"), frame), L::Command1,
                       QStringLiteral("Command1"));
    m_command1->setFont(msSansSerif(9.75, true));

    // Each slot takes its left from its position within its row (slot % SlotsPerRow) and its top
    // from its row. If SlotsPerRow is 5, slot 7 stands at position 2 of its row. Every slot starts
    // at CaptionWidth; showRowMode then resizes it from the document.
    for (int slot = 0; slot < Touche::SlotCount; ++slot) {
        const int row = static_cast<int>(Touche::rowOf(slot));
        const TwipsRect at{L::FoncLeft[slot % Touche::SlotsPerRow], L::FoncTop[row],
                           DocumentAide::CaptionWidth, L::FoncHeight};
        m_fonc[slot] = documentField(frame, at, indexed("Fonc", slot));
        m_fonc[slot]->setAlignment(Qt::AlignCenter);
    }
    // Each row's toggle is named after its row's first slot and passes that slot to CaptionRows.
    for (int row = 0; row < 2; ++row) {
        const int firstSlot = Touche::firstSlot(static_cast<Touche::Row>(row));
        m_picture4[row] =
            pictureButton(frame, L::Picture4[row], indexed("Picture4", firstSlot), "toggle", ratio);
        m_picture4[row]->setCursor(Qt::PointingHandCursor);
        connect(m_picture4[row], &PictureButton::clicked, this,
                [this, firstSlot] { onRowToggleClicked(firstSlot); });
    }
    m_picture2 = pictureButton(frame, L::Picture2, QStringLiteral("Picture2"), "keys", ratio);
    m_texte = place(new BodyEdit(m_document, frame), L::Texte, QStringLiteral("Texte"));

    // The two arrays pair a caption with a font by index. Index 3 is Undo, which starts hidden.
    const char *captions[6] = {"= = = = =", "- - - - -", "Etape... [FR]",
                               "Undo",      "T I T L E", "Ascii Art"};
    const QFont fonts[6] = {msSansSerif(13.5, false), msSansSerif(13.5, true),
                            msSansSerif(9.75, true),  msSansSerif(9.75, true),
                            msSansSerif(9.75, true),  msSansSerif(9.75, true)};
    for (int index = 0; index < 6; ++index) {
        m_ajout[index] = place(new QPushButton(QString::fromUtf8(captions[index]), frame),
                               L::Ajout[index], indexed("Ajout", index));
        m_ajout[index]->setFont(fonts[index]);
        connect(m_ajout[index], &QPushButton::clicked, this,
                [this, index] { onAjoutClicked(index); });
    }
    m_ajout[3]->hide();

    m_picture1 = place(new QLabel(frame), L::Picture1, QStringLiteral("Picture1"));
    m_picture1->setPixmap(Artwork::pixmap(QStringLiteral("calculator"), ratio));
    // Recadre starts hidden. The reflow check run on every body change decides when it shows.
    m_recadre = pictureButton(frame, L::Recadre, QStringLiteral("Recadre"), "recadre", ratio);
    m_recadre->setBorderStyle(1);
    m_recadre->setCursor(Qt::PointingHandCursor);
    m_recadre->hide();
    // PicHTML also starts hidden. Open has Previews look for it again.
    m_picHtml = pictureButton(frame, L::PicHTML, QStringLiteral("PicHTML"), "html", ratio);
    m_picHtml->setCursor(Qt::PointingHandCursor);
    m_picHtml->hide();
    m_picture3 = pictureButton(frame, L::Picture3, QStringLiteral("Picture3"), "language", ratio);
    m_ssCommand2 =
        pictureCommand(frame, L::SSCommand2, QStringLiteral("SSCommand2"), "about", ratio);

    connect(m_ssCommand3, &QPushButton::clicked, this, &HlpGen::onNewClicked);
    connect(m_ssCommand1, &QPushButton::clicked, this, &HlpGen::onOpenClicked);
    connect(m_command1, &QPushButton::clicked, this, &HlpGen::onGenerateClicked);
    connect(m_picture2, &PictureButton::clicked, this, &HlpGen::onKeyPictureClicked);
    connect(m_recadre, &PictureButton::clicked, this, &HlpGen::onRecadreClicked);
    // The PicHTML click goes to Previews directly, with no hook of its own.
    connect(m_picHtml, &PictureButton::clicked, this, [this] { m_previews->clickPicHtml(); });
    connect(m_picture3, &PictureButton::clicked, this, &HlpGen::onLanguageClicked);
    connect(m_ssCommand2, &QPushButton::clicked, this, &HlpGen::showAbout);
}

namespace {

// A field given its text by a command shows that text from its start, as a text that is
// longer than the field would otherwise show only its end.
void showFromStart(QLineEdit *field, const QString &text)
{
    field->setText(text);
    field->setCursorPosition(0);
}

} // namespace

void HlpGen::bindDocument()
{
    // Every keystroke sets the document's title at once. The document's titleChanged then comes
    // back to the handler below.
    connect(m_text1, &QLineEdit::textChanged, &m_document, &DocumentAide::setTitle);
    connect(&m_document, &DocumentAide::titleChanged, this, [this] {
        // The comparison limits the rewrite to changes made by a command. Rewriting typed text
        // would put the cursor back to 0 after each keystroke.
        if (m_text1->text() != m_document.title())
            showFromStart(m_text1, m_document.title());
        // Runs for typed and command changes alike, so the base name follows both.
        onTitleChanged();
    });
    for (int slot = 0; slot < Touche::SlotCount; ++slot) {
        connect(m_fonc[slot], &QLineEdit::textChanged, &m_document,
                [this, slot](const QString &text) { m_document.setCaption(slot, text); });
    }
    connect(&m_document, &DocumentAide::captionChanged, this, [this](int slot) {
        // captionChanged carries a bare slot index, so an index outside the fields is ignored.
        if (slot >= 0 && slot < Touche::SlotCount &&
            m_fonc[slot]->text() != m_document.caption(slot))
            showFromStart(m_fonc[slot], m_document.caption(slot));
    });
    // A change of row mode resizes and shows or hides that row's fields.
    connect(&m_document, &DocumentAide::rowModeChanged, this, &HlpGen::showRowMode);
    connect(&m_document, &DocumentAide::bodyChanged, this, &HlpGen::onBodyChanged);

    // Fills the fields from the document as it stands. Any signal this raises back from the
    // document finds equal texts and leaves the fields alone.
    m_text1->setText(m_document.title());
    for (int slot = 0; slot < Touche::SlotCount; ++slot)
        m_fonc[slot]->setText(m_document.caption(slot));
    // Both rows are laid out once here, since no rowModeChanged has been raised yet.
    showRowMode(Touche::Row::Upper);
    showRowMode(Touche::Row::Lower);
}

void HlpGen::showRowMode(Touche::Row row)
{
    const int first = Touche::firstSlot(row);
    for (int slot = first; slot < first + Touche::SlotsPerRow; ++slot) {
        QLineEdit *field = m_fonc[slot];
        // The document gives each slot's width in twips, converted here to pixels. The field keeps
        // its height.
        field->resize(twipsToPixels(m_document.captionWidth(slot)), field->height());
        // The document decides which slots of the row show in the current mode.
        field->setVisible(m_document.isCaptionVisible(slot));
    }
}

void HlpGen::startUp(const QString &argument)
{
    m_startUp->run(argument);
}

void HlpGen::startUp(int argc, const char *const argv[])
{
    m_startUp->run(argc, argv);
}

void HlpGen::setCaption(const QString &text)
{
    WindowCaption::set(*this, text);
}

QString HlpGen::caption() const
{
    return WindowCaption::of(*this);
}

void HlpGen::placeWindow(int topTwips)
{
    // The height goes back to the design height as well, whatever height was set before.
    move(twipsToPixels(MainLayout::WindowLeft), twipsToPixels(topTwips));
    setHeightTwips(MainLayout::WindowHeight);
}

void HlpGen::setHeightTwips(int twips)
{
    m_heightTwips = twips;
    // innerSize turns the outer twips size into the window's inner size. A height change resizes
    // the window, while the width stays WindowWidth.
    setFixedSize(MainLayout::innerSize(MainLayout::WindowWidth, twips));
}

void HlpGen::Charge_Langue()
{
    m_phraseLoader->Charge_Langue();
}

void HlpGen::readDocument()
{
    m_startUp->readDocument();
}

void HlpGen::showAbout()
{
    // The About panel and the editing frame take turns: showing one hides the other.
    m_about->show();
    m_helpCad->hide();
}

void HlpGen::hideAbout()
{
    m_about->hide();
    m_helpCad->show();
}

void HlpGen::closeEvent(QCloseEvent *event)
{
    // The close is accepted and StartUp shuts down, then the event loop of the whole application
    // ends.
    event->accept();
    m_startUp->shutdown();
    QCoreApplication::quit();
}

// --- Commands whose work is done elsewhere: each hook below is where it is called. ---

// The Alt shortcuts (window-wide QShortcuts) are created here.
void HlpGen::createShortcuts()
{
    // AltShortcuts gets the OutputCommands, since the Alt shortcuts write the same outputs as
    // Generate.
    m_altShortcuts = new AltShortcuts(*this, *m_outputs);
    AltChords::install(*this);
}

// SSCommand3: New.
void HlpGen::onNewClicked()
{
    m_documentCommands->newDocument();
}

// SSCommand1: Open.
void HlpGen::onOpenClicked()
{
    m_documentCommands->open();
}

// Command1: Generate with its Save dialog.
void HlpGen::onGenerateClicked()
{
    m_outputs->Generate();
}

// Picture4(firstSlot): flash, then merge or split the row.
void HlpGen::onRowToggleClicked(int firstSlot)
{
    m_captionRows->toggle(firstSlot);
}

// Picture2: the title to the clipboard.
void HlpGen::onKeyPictureClicked()
{
    m_captionRows->titleToClipboard();
}

// Ajout(index): the insert tools and Undo.
void HlpGen::onAjoutClicked(int index)
{
    m_insertTools->click(index);
}

// Recadre: reflow the body.
void HlpGen::onRecadreClicked()
{
    m_insertTools->clickRecadre();
}

// Picture3: flash, the language chooser, then Charge_Langue.
void HlpGen::onLanguageClicked()
{
    LanguageCommand::run(*this);
}

// Every change of the title, typed or made by a command: the base name follows the title
// while no document file is current.
void HlpGen::onTitleChanged()
{
    m_documentCommands->titleChanged();
}

// Every change of the body, typed or made by a command: the reflow check that shows Recadre.
void HlpGen::onBodyChanged()
{
    m_insertTools->bodyChanged();
}
