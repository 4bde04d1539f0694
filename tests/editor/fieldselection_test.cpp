/*
 * Checks that FieldSelection::of strips only plain spaces from both ends, keeping tabs and
 * no-break spaces, and selects its whole result from position zero, the empty and all-blank cases
 * included.
 */
#include "editor/fieldselection.h"

#include <gtest/gtest.h>

TEST(FieldSelection, TrimsBlanksOnlyAndSelectsTheWholeText)
{
    struct Case
    {
        const char16_t *text;
        const char16_t *expected;
    };
    const Case cases[] = {
        {u"  word  ", u"word"},
        {u"   ", u""},
        {u"", u""},
        {u"two  words", u"two  words"},
        {u"\tword \t", u"\tword \t"},
        {u" \u00a0x ", u"\u00a0x"},
    };
    for (const Case &c : cases) {
        const FieldSelection selection = FieldSelection::of(QString::fromUtf16(c.text));
        EXPECT_EQ(selection.text, QString::fromUtf16(c.expected));
        EXPECT_EQ(selection.start, 0);
        EXPECT_EQ(selection.length, selection.text.size());
    }
}
