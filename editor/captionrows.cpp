/*
 * Carries out the caption-row commands of the main window, working through HlpGen's fields, its
 * document and its platform.
 */
#include "editor/captionrows.h"

#include "document/documentaide.h"
#include "editor/feedback.h"
#include "editor/hlpgen.h"
#include "editor/selectonfocus.h"
#include "platform/platform.h"

#include <QLineEdit>

void CaptionRows::installSelectOnFocus()
{
    SelectOnFocus::install(m_window.titleField());
    for (int slot = 0; slot < Touche::SlotCount; ++slot)
        SelectOnFocus::install(m_window.captionField(slot));
}

void CaptionRows::toggle(int firstSlot)
{
    // Only the first slot of the upper or the lower row names a row; any other value returns
    // before the flash.
    if (firstSlot != Touche::firstSlot(Touche::Row::Upper) &&
        firstSlot != Touche::firstSlot(Touche::Row::Lower))
        return;
    Clignote(m_window.platform(), m_window);
    const Touche::Row row = Touche::rowOf(firstSlot);
    DocumentAide &document = m_window.document();
    // A row whose first caption has MergedWidth is merged, so this asks for the other state: split
    // when merged, merge otherwise.
    document.setRowMerged(row, document.captionWidth(firstSlot) != DocumentAide::MergedWidth);
}

void CaptionRows::titleToClipboard()
{
    Platform &platform = m_window.platform();
    // The clipboard is cleared before the title is set, so the title is left as plain text only.
    platform.clearClipboard();
    platform.setClipboardText(m_window.titleField()->text());
}
