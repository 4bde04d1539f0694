/*
 * Checks TextCodec against the Windows-1252 code page. Decoding all 256 byte values and encoding
 * the result must give the same bytes back. Chosen bytes must decode to their code-page
 * characters, and characters that have no byte must encode as '?'. Each test calls the static
 * decode, encode or toUnicode functions directly, so the tests share no state.
 */
#include "files/textcodec.h"

#include <gtest/gtest.h>

TEST(TextCodec, EveryByteComesBackUnchanged)
{
    // Bytes 0 to 255 in order, so a single decode covers every value, including 0x00 and the bytes
    // the code page leaves undefined.
    QByteArray all(256, Qt::Uninitialized);
    for (int b = 0; b < 256; ++b)
        all[b] = static_cast<char>(b);
    const QString text = TextCodec::decode(all);
    // One character per byte must come out; a decode that merged or split bytes would change the
    // size from 256 before the round trip is even compared.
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
    const Case cases[] = {
        {0x41, u'A'},      {0x80, u'\u20AC'}, {0x8C, u'\u0152'}, {0x92, u'\u2019'},
        {0x9F, u'\u0178'}, {0x81, u'\u0081'}, {0xA0, u'\u00A0'}, {0xA4, u'\u00A4'},
        {0xE9, u'\u00E9'}, {0x00, u'\0'},
    };
    for (const Case &c : cases) {
        const QString text = TextCodec::decode(QByteArray(1, static_cast<char>(c.byte)));
        // The byte is streamed as an int so that a failure names it as a number rather than as a
        // raw character.
        EXPECT_EQ(text.at(0).unicode(), c.expected) << int(c.byte);
    }
}

TEST(TextCodec, WritesUnmappableCharactersAsQuestionMarks)
{
    // U+0100 has no Windows-1252 byte, so it alone becomes '?' while its neighbours pass through.
    EXPECT_EQ(TextCodec::encode(u"a\u0100b"), QByteArray("a?b"));
    EXPECT_EQ(TextCodec::encode(u"\U0001F600!"), QByteArray("?!")); // one '?' per character
    // The euro sign goes to 0x80 while U+00A4 stays at 0xA4, so encode must follow the code-page
    // table and not cut characters to their low byte.
    EXPECT_EQ(TextCodec::encode(u"\u20AC\u00A4"), QByteArray("\x80\xA4"));
}

// The bytes where Windows-1252 differs from Latin-1, each against the code page's own
// table. The five bytes it leaves undefined stand for the C1 control of the same value.
TEST(TextCodec, MapsEachOfTheBytes80To9FToItsOwnCharacterBothWays)
{
    const char16_t expected[32] = {
        u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
        u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F',
        u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
        u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178',
    };
    for (int i = 0; i < 32; ++i) {
        // Index i stands for byte 0x80 + i. For example, i = 12 gives 0x8C, whose expected
        // character is U+0152, as in the single-byte case above.
        const auto byte = static_cast<unsigned char>(0x80 + i);
        const QByteArray bytes(1, static_cast<char>(byte));
        EXPECT_EQ(TextCodec::toUnicode(byte), expected[i]) << std::hex << int(byte);
        EXPECT_EQ(TextCodec::decode(bytes), QString(QChar(expected[i]))) << std::hex << int(byte);
        EXPECT_EQ(TextCodec::encode(QString(QChar(expected[i]))), bytes) << std::hex << int(byte);
    }
}
