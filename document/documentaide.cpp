/*
 * Each setter stores its value and emits its change signal only when the value differs, so a
 * view's own edits coming back do not signal again. copyFrom, clearFields and resetRows go through
 * the setters and so signal exactly as single edits would.
 */
#include "document/documentaide.h"

#include <algorithm>

DocumentAide::DocumentAide(QObject *parent) : QObject(parent) {}

void DocumentAide::setTitle(const QString &title)
{
    if (title == m_title)
        return;
    m_title = title;
    emit titleChanged();
}

QString DocumentAide::caption(int slot) const
{
    // An out-of-range slot reads as the empty text instead of indexing past the array.
    if (slot < 0 || slot >= Touche::SlotCount)
        return QString();
    return m_captions[slot];
}

void DocumentAide::setCaption(int slot, const QString &text)
{
    if (slot < 0 || slot >= Touche::SlotCount || m_captions[slot] == text)
        return;
    m_captions[slot] = text;
    emit captionChanged(slot);
}

void DocumentAide::setRowMerged(Touche::Row row, bool merged)
{
    // Row's values, Upper 0 and Lower 1, index the two entries of m_merged directly.
    bool &current = m_merged[static_cast<int>(row)];
    if (current == merged)
        return;
    current = merged;
    emit rowModeChanged(row);
}

int DocumentAide::captionWidth(int slot) const
{
    const Touche::Row row = Touche::rowOf(slot);
    // Example: in a merged lower row slot 5 is 8900 wide, while slot 6 stays 1700 although it is
    // hidden.
    return slot == Touche::firstSlot(row) && isMerged(row) ? MergedWidth : CaptionWidth;
}

bool DocumentAide::isCaptionVisible(int slot) const
{
    const Touche::Row row = Touche::rowOf(slot);
    return slot == Touche::firstSlot(row) || !isMerged(row);
}

void DocumentAide::setBody(const QString &body)
{
    if (body == m_body)
        return;
    m_body = body;
    // When the new body is shorter than the cursor position, the cursor is pulled back to the
    // body's end before bodyChanged is emitted.
    if (m_cursor > m_body.size()) {
        m_cursor = static_cast<int>(m_body.size());
        emit bodyCursorChanged();
    }
    emit bodyChanged();
}

void DocumentAide::setBodyCursor(int position)
{
    // Out-of-range positions are clamped, not refused: -3 becomes 0, and 200 on a 120-character
    // body becomes 120.
    position = std::clamp(position, 0, static_cast<int>(m_body.size()));
    if (position == m_cursor)
        return;
    m_cursor = position;
    emit bodyCursorChanged();
}

void DocumentAide::copyFrom(const DocumentAide &from)
{
    setTitle(from.m_title);
    for (int slot = 0; slot < Touche::SlotCount; ++slot)
        setCaption(slot, from.m_captions[slot]);
    setRowMerged(Touche::Row::Upper, from.m_merged[0]);
    setRowMerged(Touche::Row::Lower, from.m_merged[1]);
    // The body is set before the cursor, so the cursor is clamped against the copied body and not
    // the old one.
    setBody(from.m_body);
    setBodyCursor(from.m_cursor);
}

void DocumentAide::clearFields()
{
    // All ten slots are emptied, including the four hidden by a merged row.
    for (int slot = 0; slot < Touche::SlotCount; ++slot)
        setCaption(slot, QString());
    setTitle(QString());
    setBody(QString());
}

void DocumentAide::resetRows()
{
    setRowMerged(Touche::Row::Upper, false);
    setRowMerged(Touche::Row::Lower, false);
}
