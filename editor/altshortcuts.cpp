#include "editor/altshortcuts.h"

#include "document/blanks.h"
#include "document/commun.h"
#include "document/filenames.h"
#include "editor/hlpgen.h"
#include "editor/infopanel.h"
#include "editor/outputcommands.h"
#include "editor/picturebutton.h"
#include "editor/reflowbutton.h"

#include <QGroupBox>
#include <QShortcut>

namespace {

struct Output
{
    int key;
    const char16_t *kind;   // offered by the Save dialog when there is no current file
    const char16_t *suffix; // of the target beside the current file
};

// Key R has no row here: altKey sends it to reflow before the lookup.
constexpr Output Outputs[] = {
    {Qt::Key_S, u"hlp", u".hlp"}, {Qt::Key_B, u"bmp", u".BMP"},     {Qt::Key_C, u"crd", u".CRD"},
    {Qt::Key_H, u"htm", u".HTM"}, {Qt::Key_I, u"infos", u".infos"},
};

// Every key that gets shortcuts: the keys of Outputs plus R.
constexpr int Keys[] = {Qt::Key_S, Qt::Key_B, Qt::Key_C, Qt::Key_H, Qt::Key_I, Qt::Key_R};

} // namespace

AltShortcuts::AltShortcuts(HlpGen &window, OutputCommands &outputs)
    : QObject(&window), m_window(window), m_outputs(outputs)
{
    for (const int key : Keys) {
        for (const Qt::KeyboardModifiers modifiers :
             {Qt::KeyboardModifiers(Qt::AltModifier), Qt::AltModifier | Qt::ShiftModifier}) {
            auto *shortcut = new QShortcut(QKeySequence(QKeyCombination(modifiers, Qt::Key(key))),
                                           &window, nullptr, nullptr, Qt::WindowShortcut);
            connect(shortcut, &QShortcut::activated, this, [this, key] { altKey(key); });
        }
    }
}

void AltShortcuts::altKey(int key)
{
    if (key == Qt::Key_R)
        return reflow();
    // Each key appears in Outputs once, so at most one row matches; a key with no row leaves
    // output null and the command ends.
    const Output *output = nullptr;
    for (const Output &candidate : Outputs) {
        if (candidate.key == key)
            output = &candidate;
    }
    if (!output)
        return;

    // The writer takes its file now, as a value, and does not read the current file again.
    const Commun &commun = m_window.commun();
    QString cible;
    // With a current file, the target is built from it and the row's suffix by outputPath, and no
    // dialog is shown.
    if (!Blanks::isBlank(commun.Fichier)) {
        cible = outputPath(commun.Fichier, QString::fromUtf16(output->suffix));
    } else {
        QString extens = QString::fromUtf16(output->kind);
        cible = m_outputs.askForOutputFile(extens);
        // A blank answer from the dialog is taken as a cancel, so nothing is written.
        if (Blanks::isBlank(cible))
            return;
    }

    switch (key) {
    case Qt::Key_S:
        return m_outputs.writeHelpFile(cible);
    case Qt::Key_B:
        return m_outputs.writeCardStrip(cible);
    case Qt::Key_C:
        return m_outputs.writeMiniCard(cible);
    case Qt::Key_H:
        return m_outputs.writeHtmlPage(cible);
    case Qt::Key_I:
        return m_window.infoPanel()->Genere_Infos(cible, m_window.editingFrame()->x());
    default:
        return;
    }
}

void AltShortcuts::reflow()
{
    PictureButton *recadre = m_window.recadreButton();
    // Reflow acts only when automatic framing is off and the reframe button is showing. Hiding the
    // button afterwards makes a second Alt+R do nothing until the button is shown again.
    if (m_window.commun().Cadrage_Auto || recadre->isHidden())
        return;
    ReflowButton::click(m_window.document(), m_window.platform());
    recadre->hide();
}
