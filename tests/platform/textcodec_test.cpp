/*
 * Tests the single-byte text codec. decode gives one character per byte, encode turns each
 * character back into its byte, and characters outside the code page become '?'.
 */
#include "platform/textcodec.h"

#include <gtest/gtest.h>

TEST(TextCodec, EveryByteComesBackUnchanged)
{
    QByteArray all(256, Qt::Uninitialized);
    for (int b = 0; b < 256; ++b)
        all[b] = static_cast<char>(b);
    const QString text = TextCodec::decode(all);
    // A size of 256 shows that no byte was dropped or merged into another character.
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(TextCodec::encode(text), all);
}

TEST(TextCodec, DecodesTheWindowsCodePage)
{
    struct Case
    {
        unsigned char byte;
        char16_t expected;
    };
    // Besides letters, the cases include 0x81 coming back as U+0081 and NUL, which must decode to
    // a character and not end the text.
    const Case cases[] = {
        {0x41, u'A'},      {0x80, u'\u20AC'}, {0x8C, u'\u0152'}, {0x92, u'\u2019'},
        {0x9F, u'\u0178'}, {0x81, u'\u0081'}, {0xA0, u'\u00A0'}, {0xA4, u'\u00A4'},
        {0xE9, u'\u00E9'}, {0x00, u'\0'},
    };
    for (const Case &c : cases) {
        const QString text = TextCodec::decode(QByteArray(1, static_cast<char>(c.byte)));
        EXPECT_EQ(text.at(0).unicode(), c.expected) << int(c.byte);
    }
}

TEST(TextCodec, WritesUnmappableCharactersAsQuestionMarks)
{
    EXPECT_EQ(TextCodec::encode(u"a\u0100b"), QByteArray("a?b"));
    EXPECT_EQ(TextCodec::encode(u"\U0001F600!"), QByteArray("?!")); // one '?' per character
    EXPECT_EQ(TextCodec::encode(u"\u20AC\u00A4"), QByteArray("\x80\xA4"));
}
