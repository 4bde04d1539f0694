#include "editor/bodytext.h"

#include <gtest/gtest.h>

using namespace BodyText;

namespace {

const QChar Nbsp(0x00A0);
const QChar Par = QChar::ParagraphSeparator;
const QChar Sep = QChar::LineSeparator;

} // namespace

TEST(BodyText, ShowsLineEndsAsBreaksAndLoneCrOrLfAsStandIns)
{
    struct Case
    {
        QString body;
        QString shown;
    };
    const Case cases[] = {
        {QString(), QString()},
        {QStringLiteral("ab\r\ncd"), QStringLiteral("ab\ncd")},
        {QStringLiteral("ab\r\n"), QStringLiteral("ab\n")},
        {QStringLiteral("\r\n\r\n"), QStringLiteral("\n\n")},
        {QStringLiteral("a\rb"), QStringLiteral("a") + CrStandIn + QStringLiteral("b")},
        {QStringLiteral("a\nb"), QStringLiteral("a") + LfStandIn + QStringLiteral("b")},
        {QStringLiteral("a\r\r\nb\n\r"),
         QStringLiteral("a") + CrStandIn + QStringLiteral("\nb") + LfStandIn + CrStandIn},
        {QStringLiteral("x") + Nbsp + QStringLiteral("y"),
         QStringLiteral("x") + Nbsp + QStringLiteral("y")},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(toShown(c.body), c.shown) << c.body.toStdString();
        // The field gives its blocks back joined by the paragraph separator.
        QString raw = c.shown;
        raw.replace(QLatin1Char('\n'), Par);
        EXPECT_EQ(toBody(raw), c.body) << c.body.toStdString();
    }
}

TEST(BodyText, ReadsEveryLineEndOfTheFieldAsCrLfAndKeepsNoBreakSpace)
{
    const QString raw =
        QStringLiteral("a") + Sep + QStringLiteral("b") + Par + Nbsp + QStringLiteral("\nc");
    EXPECT_EQ(toBody(raw), QStringLiteral("a\r\nb\r\n") + Nbsp + QStringLiteral("\r\nc"));
}

TEST(BodyText, FieldPositionsCountEachLineEndAsTwo)
{
    // "ab" CR LF "c" CR "d" CR LF: shown as "ab" Par "c" stand-in "d" Par.
    const QString body = QStringLiteral("ab\r\nc\rd\r\n");
    const QString shown =
        QStringLiteral("ab") + Par + QStringLiteral("c") + CrStandIn + QStringLiteral("d") + Par;
    // body position -> shown position
    const std::pair<int, int> both[] = {{0, 0}, {2, 2}, {4, 3}, {5, 4}, {6, 5}, {7, 6}, {9, 7}};
    for (const auto &[bodyPos, shownPos] : both) {
        EXPECT_EQ(shownPosition(body, bodyPos), shownPos) << bodyPos;
        EXPECT_EQ(bodyPosition(shown, shownPos), bodyPos) << shownPos;
    }
    // Between the CR and the LF of a line end: the end of that line.
    EXPECT_EQ(shownPosition(body, 3), 2);
    EXPECT_EQ(shownPosition(body, 8), 6);
    // Out of range positions are brought within the text.
    EXPECT_EQ(shownPosition(body, -4), 0);
    EXPECT_EQ(shownPosition(body, 500), 7);
    EXPECT_EQ(bodyPosition(shown, 500), 9);
    // Shift+Enter's line separator counts as a line end too.
    EXPECT_EQ(bodyPosition(QStringLiteral("a") + Sep + QStringLiteral("b"), 2), 3);
}

TEST(BodyText, ConvertsAMegabyteBodyBothWays)
{
    QString body;
    const QString line = QStringLiteral("0123456789012345678901234567890123456789\r\n");
    while (body.size() < 1'000'000)
        body += line;
    const QString shown = toShown(body);
    EXPECT_EQ(shown.size(), body.size() - body.size() / line.size());
    EXPECT_EQ(toBody(shown), body);
    EXPECT_EQ(bodyPosition(shown, static_cast<int>(shown.size())), body.size());
    EXPECT_EQ(shownPosition(body, static_cast<int>(body.size())), shown.size());
}
