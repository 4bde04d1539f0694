/*
 * Checks the key-name-to-slot mapping and the help document model, which holds a title, a body
 * with a cursor and ten captions in two rows of five that can each be merged. The tests drive the
 * model through its setters and read it back through its getters and change signals.
 */
#include "document/documentaide.h"

#include <gtest/gtest.h>
#include <QSignalSpy>

using Touche::Row;

// Primed names A' to E' map to slots 0 to 4, and plain A to E map to slots 5 to 9. Lower case, a
// doubled prime or any longer name has no slot.
TEST(Touche, SlotsOfKeyNames)
{
    const std::pair<const char16_t *, int> known[] = {{u"A'", 0}, {u"B'", 1}, {u"E'", 4},
                                                      {u"A", 5},  {u"C", 7},  {u"E", 9}};
    for (const auto &[name, slot] : known)
        EXPECT_EQ(Touche::slotOf(name), slot);
    for (const char16_t *name : {u"a", u"F", u"", u"A''", u"a'", u"AB", u"A\""})
        EXPECT_FALSE(Touche::slotOf(name).has_value());
}

TEST(DocumentAide, MergingHidesCaptionsWithTheirTextAndSplittingShowsThemAgain)
{
    DocumentAide doc;
    for (int slot = 0; slot < 5; ++slot)
        doc.setCaption(slot, QString::number(slot));
    // Merging the upper row widens slot 0 to MergedWidth and hides slots 1 to 4 without dropping
    // their text, so splitting the row shows that text again.
    doc.setRowMerged(Row::Upper, true);
    EXPECT_TRUE(doc.isMerged(Row::Upper));
    EXPECT_EQ(doc.captionWidth(0), DocumentAide::MergedWidth);
    EXPECT_FALSE(doc.isCaptionVisible(1));
    EXPECT_TRUE(doc.isCaptionVisible(5));
    EXPECT_EQ(doc.caption(3), QStringLiteral("3"));

    doc.setRowMerged(Row::Upper, false);
    EXPECT_EQ(doc.captionWidth(0), DocumentAide::CaptionWidth);
    for (int slot = 0; slot < 5; ++slot) {
        EXPECT_TRUE(doc.isCaptionVisible(slot));
        EXPECT_EQ(doc.caption(slot), QString::number(slot));
    }
}

TEST(DocumentAide, ClearFieldsKeepsRowModesAndResetRowsRestoresFive)
{
    DocumentAide doc;
    doc.setTitle(QStringLiteral("Prime"));
    doc.setCaption(5, QStringLiteral("all"));
    doc.setBody(QStringLiteral("a\r\nb"));
    doc.setRowMerged(Row::Lower, true);

    QSignalSpy titleSpy(&doc, &DocumentAide::titleChanged);
    QSignalSpy bodySpy(&doc, &DocumentAide::bodyChanged);
    // clearFields emits one title change and one body change and empties the captions, but it
    // leaves each row's merged mode alone. Only resetRows splits the rows again.
    doc.clearFields();
    EXPECT_EQ(titleSpy.count(), 1);
    EXPECT_EQ(bodySpy.count(), 1);
    EXPECT_TRUE(doc.isMerged(Row::Lower));
    EXPECT_TRUE(doc.caption(5).isEmpty());
    EXPECT_TRUE(doc.body().isEmpty());

    doc.resetRows();
    EXPECT_FALSE(doc.isMerged(Row::Lower));
    for (int slot = 0; slot < 10; ++slot) {
        EXPECT_TRUE(doc.isCaptionVisible(slot));
        EXPECT_EQ(doc.captionWidth(slot), DocumentAide::CaptionWidth);
    }
}

TEST(DocumentAide, CursorStaysInsideTheBody)
{
    DocumentAide doc;
    doc.setBody(QStringLiteral("ab\r\ncd"));
    // The body ab CR LF cd is six characters long, so a cursor of 100 is held at 6. A shorter body
    // pulls the cursor back to its end, and a negative cursor is held at 0.
    doc.setBodyCursor(100);
    EXPECT_EQ(doc.bodyCursor(), 6);
    doc.setBody(QStringLiteral("x"));
    EXPECT_EQ(doc.bodyCursor(), 1);
    doc.setBodyCursor(-3);
    EXPECT_EQ(doc.bodyCursor(), 0);
}

TEST(DocumentAide, CopyTakesEveryPartAndEachRowsModeOverWhatWasThere)
{
    // Each row merged alone, over a document whose rows are the other way round, so that a
    // row's mode left out of the copy shows in either direction.
    for (const bool upperMerged : {true, false}) {
        SCOPED_TRACE(upperMerged ? "upper merged" : "lower merged");
        DocumentAide from;
        from.setTitle(QStringLiteral("Prime"));
        // Only slots 0 to 8 are filled here, so the source's slot 9 is empty and the copy must
        // overwrite the old caption there too.
        for (int slot = 0; slot < 9; ++slot)
            from.setCaption(slot, QStringLiteral("key %1").arg(slot));
        from.setRowMerged(Row::Upper, upperMerged);
        from.setRowMerged(Row::Lower, !upperMerged);
        from.setBody(QStringLiteral("first\r\nsecond"));
        from.setBodyCursor(7);

        DocumentAide to;
        to.setTitle(QStringLiteral("Old"));
        for (int slot = 0; slot < 10; ++slot)
            to.setCaption(slot, QStringLiteral("old %1").arg(slot));
        to.setRowMerged(Row::Upper, !upperMerged);
        to.setRowMerged(Row::Lower, upperMerged);
        to.setBody(QStringLiteral("old body text"));
        to.setBodyCursor(12);

        to.copyFrom(from);
        EXPECT_EQ(to.title(), from.title());
        for (int slot = 0; slot < 10; ++slot)
            EXPECT_EQ(to.caption(slot), from.caption(slot)) << slot;
        EXPECT_EQ(to.isMerged(Row::Upper), upperMerged);
        EXPECT_EQ(to.isMerged(Row::Lower), !upperMerged);
        EXPECT_EQ(to.body(), from.body());
        EXPECT_EQ(to.bodyCursor(), 7);
    }
}
