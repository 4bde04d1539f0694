/*
 * Checks the character counting and upper-casing helpers on text that mixes plain letters, a
 * surrogate pair and an unpaired surrogate.
 */
#include "document/characters.h"

#include <gtest/gtest.h>

namespace {

const QString Smile = QString::fromUtf8("\U0001F600");
const QString LoneHalf = QString(QChar(0xD83D));

} // namespace

// A surrogate pair counts as one character, and an unpaired high surrogate counts as one wherever
// it stands.
TEST(Characters, SurrogatePairIsOneCharacterALoneHalfIsOneToo)
{
    const std::pair<QString, qsizetype> cases[] = {
        {QString(), 0},
        {QStringLiteral("abc"), 3},
        {Smile, 1},
        {QStringLiteral("a") + Smile + QStringLiteral("b"), 3},
        {LoneHalf + QStringLiteral("a"), 2},
        {QStringLiteral("a") + LoneHalf, 2},
    };
    for (const auto &[text, count] : cases)
        EXPECT_EQ(Characters::count(text), count) << qPrintable(text);
}

// µ, ƒ and ß stay as they are, while ÿ, š, œ and ž take their capitals; surrogates pass through
// untouched.
TEST(Characters, CapitalsKeepWhatTheFilesCannotHoldInCapitals)
{
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("prime é"), QStringLiteral("PRIME É")},
        {QStringLiteral("ÿšœž"), QStringLiteral("ŸŠŒŽ")},
        {QStringLiteral("µƒ"), QStringLiteral("µƒ")},
        {QStringLiteral("ß"), QStringLiteral("ß")},
        {Smile + QStringLiteral("a"), Smile + QStringLiteral("A")},
        {LoneHalf + QStringLiteral("a"), LoneHalf + QStringLiteral("A")},
    };
    for (const auto &[text, capitals] : cases)
        EXPECT_EQ(Characters::capitals(text), capitals) << qPrintable(text);
}
