/*
 * Lists the texts of a card: the title at the layout's fixed point, then each row through addRow.
 * addRow emits one caption from the row's first slot when that slot carries the merged width, and
 * otherwise the row's five slots in order. caption places each text by its length trimmed on both
 * sides, then chooses its printed form by card type.
 */
#include "cards/cardtexts.h"

#include "cards/cardstrip.h"
#include "document/blanks.h"
#include "document/documentaide.h"

namespace {

constexpr qsizetype MiniCardCut = 10;

// The first count characters, without leaving half of a surrogate pair at the end.
QString firstCharacters(const QString &text, qsizetype count)
{
    if (text.size() <= count)
        return text;
    QString cut = text.left(count);
    // A trailing high surrogate would be half a character. Dropping it leaves 9 units when a cut
    // at 10 lands inside a pair.
    if (cut.back().isHighSurrogate())
        cut.chop(1);
    return cut;
}

PlacedText caption(const CardLayout &layout, const DocumentAide &doc, int slot)
{
    const Touche::Row row = Touche::rowOf(slot);
    const bool merged = doc.captionWidth(Touche::firstSlot(row)) == DocumentAide::MergedWidth;
    const QString raw = doc.caption(slot);
    const qsizetype n = Blanks::trimmed(raw).size();

    PlacedText placed;
    placed.y = layout.rowTop[static_cast<int>(row)];
    if (merged) {
        placed.x = layout.mergedCaptionX(row, n);
        placed.pointSize = layout.mergedSize[static_cast<int>(row)];
    } else {
        // slot % 5 gives the column, so slots 5 to 9 use the same columns as slots 0 to 4.
        placed.x = layout.cellCaptionX(slot % Touche::SlotsPerRow, n);
        placed.pointSize = layout.cellCaptionSize;
    }
    if (layout.miniCard) {
        placed.text = Blanks::trimmed(raw).toString();
        // A merged row keeps its whole caption; the cut applies only to a caption inside a cell.
        if (!merged && n > MiniCardCut)
            placed.text = firstCharacters(placed.text, MiniCardCut);
    } else {
        placed.text = Blanks::withoutTrailing(Mef(raw)).toString();
    }
    return placed;
}

void addRow(QList<PlacedText> &texts, const CardLayout &layout, const DocumentAide &doc,
            Touche::Row row)
{
    const int first = Touche::firstSlot(row);
    if (doc.captionWidth(first) == DocumentAide::MergedWidth) {
        texts.append(caption(layout, doc, first));
        return;
    }
    for (int slot = first; slot < first + Touche::SlotsPerRow; ++slot)
        texts.append(caption(layout, doc, slot));
}

} // namespace

QList<PlacedText> cardTexts(const CardLayout &layout, const DocumentAide &doc)
{
    QList<PlacedText> texts;
    texts.append(
        {Blanks::trimmed(doc.title()).toString(), layout.titleX, layout.titleY, layout.titleSize});
    addRow(texts, layout, doc, Touche::Row::Upper);
    addRow(texts, layout, doc, Touche::Row::Lower);
    return texts;
}
