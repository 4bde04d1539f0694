#include "editor/phraseloader.h"

#include "document/commun.h"
#include "editor/hlpgen.h"
#include "editor/previews.h"
#include "platform/platform.h"
#include "settings/phraseindex.h"
#include "settings/phrasetable.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>

namespace {

void setCaption(QWidget *control, const QString &text)
{
    // A "&" in a button's or frame's caption is shown as it stands, never as a mnemonic
    // that would take an Alt key from the window's shortcuts; a label shows its phrase as
    // plain text, even one that looks like markup.
    const QString shown = QString(text).replace(QLatin1Char('&'), QLatin1String("&&"));
    if (auto *label = qobject_cast<QLabel *>(control)) {
        label->setTextFormat(Qt::PlainText);
        label->setText(text);
    } else if (auto *button = qobject_cast<QAbstractButton *>(control)) {
        button->setText(shown);
    } else if (auto *frame = qobject_cast<QGroupBox *>(control)) {
        frame->setTitle(shown);
    }
}

} // namespace

void PhraseLoader::Charge_Langue()
{
    Commun &commun = m_window.commun();
    if (!loadPhrases(commun, m_window.platform().programFolder()))
        return;

    m_window.setCaption(windowCaption(commun));
    if (!commun.NomBase.isEmpty()) {
        m_window.previews().Voir_Cartes();
        m_window.previews().Voir_Htm();
    } else {
        m_window.previews().hideAll();
    }

    for (const PhraseIndex::ControlCaption &caption : PhraseIndex::LoadedCaptions) {
        const QString name = QString::fromUtf16(caption.control);
        if (QWidget *control = m_window.findChild<QWidget *>(name))
            setCaption(control, commun.phrase(caption.index));
    }
}
