/*
 * PathCase::resolve returns the existing file's path when only the letter case differs, and
 * otherwise returns its input unchanged, including for a missing file, a missing folder or an
 * empty string.
 */
#include "files/pathcase.h"

#include "tempfolder.h"

#include <gtest/gtest.h>

TEST(PathCase, FindsAFileWrittenInAnotherCase)
{
    TempFolder dir;
    const QString written = dir.write(QStringLiteral("prime.BMP"), "x");
    EXPECT_EQ(PathCase::resolve(dir.path(QStringLiteral("prime.bmp"))), written);
    EXPECT_EQ(PathCase::resolve(written), written);
    const QString missing = dir.path(QStringLiteral("other.bmp"));
    EXPECT_EQ(PathCase::resolve(missing), missing);
    EXPECT_EQ(PathCase::resolve(QStringLiteral("/no/such/folder/a.txt")),
              QStringLiteral("/no/such/folder/a.txt"));
    EXPECT_EQ(PathCase::resolve(QString()), QString());
}
