/*
 * Checks fileKind and fileIsPresent against a regular file, a folder, a named pipe and links made
 * in a temporary folder. Names match in any letter case and links are followed to their target. A
 * regular file or a pipe counts as present, while a folder, a dangling link, a link loop or a
 * missing parent folder does not.
 */
#include "files/filepresence.h"

#include "oddfiles.h"
#include "tempfolder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

// What stands under a name, matched without regard to case and through links, and whether
// that counts as a file being there.
TEST(FilePresence, KindAndPresenceOfWhatStandsUnderAName)
{
    TempFolder folder;
    folder.write(QStringLiteral("Prime.HLP"), "x");
    QDir(folder.folder()).mkdir(QStringLiteral("sub.hlp"));
    ASSERT_TRUE(makeNamedPipe(folder.path(QStringLiteral("pipe.hlp"))));
    ASSERT_TRUE(QFile::link(folder.path(QStringLiteral("Prime.HLP")),
                            folder.path(QStringLiteral("link.hlp"))));
    ASSERT_TRUE(QFile::link(folder.path(QStringLiteral("gone.hlp")),
                            folder.path(QStringLiteral("dangling.hlp"))));
    // A link to itself forms a loop, which fileKind reports as LinkLoop instead of following it.
    ASSERT_TRUE(QFile::link(folder.path(QStringLiteral("loop.hlp")),
                            folder.path(QStringLiteral("loop.hlp"))));

    const struct
    {
        const char *name;
        FileKind kind;
        bool present;
    } cases[] = {
        {"prime.hlp", FileKind::RegularFile, true}, // another letter case
        {"link.hlp", FileKind::RegularFile, true},
        {"pipe.hlp", FileKind::OtherFile, true},
        {"SUB.HLP", FileKind::Folder, false},
        {"missing.hlp", FileKind::Nothing, false},
        {"dangling.hlp", FileKind::Nothing, false},
        {"loop.hlp", FileKind::LinkLoop, false},
        {"missing/prime.hlp", FileKind::Nothing, false},
    };
    for (const auto &c : cases) {
        const QString path = folder.path(QString::fromLatin1(c.name));
        EXPECT_EQ(fileKind(path), c.kind) << c.name;
        EXPECT_EQ(fileIsPresent(path), c.present) << c.name;
    }
    // An empty path counts as nothing being there.
    EXPECT_EQ(fileKind(QString()), FileKind::Nothing);
    EXPECT_FALSE(fileIsPresent(QString()));
}
