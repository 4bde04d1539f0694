#include "files/filereasons.h"
#include "files/safewrite.h"

#include "failingsync.h"
#include "filesizelimit.h"
#include "normaluser.h"
#include "oddfiles.h"
#include "tempfolder.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFileInfo>

#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr rlim_t Limit = 1000;

// The names in folder, so that a temporary file left behind shows.
QStringList entries(const TempFolder &folder)
{
    return QDir(folder.folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

// The status of path itself (a link is not followed); st_mode 0 when nothing is there.
struct stat statusOf(const QString &path)
{
    struct stat status = {};
    ::lstat(QFile::encodeName(path).constData(), &status);
    return status;
}

// Leaves a Unix socket's name at path, as a program that listened there does.
bool makeSocket(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    if (name.size() >= qsizetype(sizeof address.sun_path))
        return false;
    std::memcpy(address.sun_path, name.constData(), name.size());
    const int handle = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound =
        handle >= 0 && ::bind(handle, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    if (handle >= 0)
        ::close(handle);
    return bound;
}

} // namespace

TEST(SafeWrite, ReplacesTheFileWithTheBytesWritten)
{
    TempFolder folder;
    const QString file = folder.write(QStringLiteral("out.hlp"), "previous");
    const Outcome written = SafeWrite::writeFile(file, QByteArray(5000, 'x'));
    ASSERT_TRUE(written) << written.reason().toStdString();
    EXPECT_EQ(TempFolder::read(file), QByteArray(5000, 'x'));
    ASSERT_TRUE(SafeWrite::writeFile(file, QByteArray()));
    EXPECT_EQ(TempFolder::read(file), QByteArray());
    EXPECT_EQ(entries(folder), QStringList{QStringLiteral("out.hlp")});
}

TEST(SafeWrite, FullDiskKeepsThePreviousFileAndGivesTheReason)
{
    // A write refused part way (the last bytes before the limit are taken), a writer that
    // checks nothing, and one whose only write is cut short: each is a failure.
    struct Case
    {
        const char *name;
        std::function<bool(QIODevice &)> fill;
    };
    const QByteArray big(3000, 'x');
    const Case cases[] = {
        {"checked write", [&big](QIODevice &d) { return d.write(big) == big.size(); }},
        {"unchecked writes",
         [&big](QIODevice &d) {
             d.write(big.first(600));
             d.write(big.first(600));
             d.write("end");
             return true;
         }},
        {"last write cut short",
         [&big](QIODevice &d) {
             d.write(big.first(Limit + 10));
             return true;
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const QString file = folder.write(QStringLiteral("out.BMP"), "previous");
        Outcome written = Outcome::done();
        {
            FileSizeLimit limit(Limit);
            written = SafeWrite::write(file, c.fill);
        }
        EXPECT_FALSE(written);
        EXPECT_EQ(written.reason().toStdString(), "File too large");
        EXPECT_EQ(TempFolder::read(file), "previous");
        EXPECT_EQ(entries(folder), QStringList{QStringLiteral("out.BMP")});
    }
}

TEST(SafeWrite, FailedFillKeepsThePreviousFile)
{
    TempFolder folder;
    const QString file = folder.write(QStringLiteral("out.crd"), "previous");
    const Outcome written = SafeWrite::write(file, [](QIODevice &d) {
        d.write("half");
        return false;
    });
    EXPECT_FALSE(written);
    EXPECT_FALSE(written.reason().isEmpty());
    EXPECT_EQ(TempFolder::read(file), "previous");
    EXPECT_EQ(entries(folder), QStringList{QStringLiteral("out.crd")});
}

TEST(SafeWrite, NameWithNoRoomForTheTemporaryFileGivesTheSystemReason)
{
    // The temporary file beside a 252-character name would have a name too long; this fails
    // for root as well.
    TempFolder folder;
    const QString file = folder.write(QString(252, QLatin1Char('p')), "previous");
    const Outcome written = SafeWrite::writeFile(file, "new");
    EXPECT_FALSE(written);
    EXPECT_EQ(written.reason().toStdString(), "File name too long");
    EXPECT_EQ(TempFolder::read(file), "previous");
    EXPECT_EQ(entries(folder).size(), 1);
}

TEST(SafeWrite, ReadOnlyFolderGivesTheSystemReason)
{
    if (NormalUser::ranInChild())
        return; // root writes into read-only folders
    TempFolder folder;
    const QString file = folder.write(QStringLiteral("Sorbane.ini"), "previous");
    QFile::setPermissions(folder.folder(), QFile::ReadOwner | QFile::ExeOwner);
    const Outcome written = SafeWrite::writeFile(file, "new");
    QFile::setPermissions(folder.folder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_FALSE(written);
    EXPECT_EQ(written.reason().toStdString(), "Permission denied");
    EXPECT_EQ(TempFolder::read(file), "previous");
}

TEST(SafeWrite, RefusesWhatIsNotARegularFileWithLinksFollowed)
{
    // Each case leaves at out.hlp what the write must not replace: its kind, and the link's
    // target for a link, stay as they were, and no other file appears.
    struct Case
    {
        const char *name;
        std::function<bool(const TempFolder &)> make; // false: cannot be made here
        QString pipe;                                 // a pipe that a hanging write waits on
    };
    const auto link = [](const QString &to) {
        return [to](const TempFolder &folder) {
            return QFile::link(to, folder.path(QStringLiteral("out.hlp")));
        };
    };
    const auto pipe = [](const TempFolder &folder) {
        return makeNamedPipe(folder.path(QStringLiteral("pipe")));
    };
    const std::vector<Case> cases = {
        {"named pipe",
         [](const TempFolder &folder) {
             return makeNamedPipe(folder.path(QStringLiteral("out.hlp")));
         },
         QStringLiteral("out.hlp")},
        {"link to a named pipe",
         [&](const TempFolder &folder) {
             return pipe(folder) && link(QStringLiteral("pipe"))(folder);
         },
         QStringLiteral("pipe")},
        {"loop of links",
         [&](const TempFolder &folder) {
             return QFile::link(QStringLiteral("out.hlp"), folder.path(QStringLiteral("other"))) &&
                    link(QStringLiteral("other"))(folder);
         },
         QString()},
        {"link to itself", link(QStringLiteral("out.hlp")), QString()},
        {"socket",
         [](const TempFolder &folder) {
             return makeSocket(folder.path(QStringLiteral("out.hlp")));
         },
         QString()},
        // A device node of our own needs root. The system's /dev/null is named only where a
        // write that went wrong could not replace it.
        {"link to a character device",
         [&](const TempFolder &folder) {
             return geteuid() == 0 &&
                    ::mknod(QFile::encodeName(folder.path(QStringLiteral("null"))).constData(),
                            S_IFCHR | 0666, makedev(1, 3)) == 0 &&
                    link(QStringLiteral("null"))(folder);
         },
         QString()},
        {"link to /dev/null",
         [&](const TempFolder &folder) {
             return geteuid() != 0 && link(QStringLiteral("/dev/null"))(folder);
         },
         QString()},
    };
    const struct stat devNull = statusOf(QStringLiteral("/dev/null"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        if (!c.make(folder))
            continue;
        const QString file = folder.path(QStringLiteral("out.hlp"));
        const QStringList before = entries(folder);
        const struct stat status = statusOf(file);
        const QString linkTarget = QFileInfo(file).symLinkTarget();
        Outcome written = Outcome::done();
        const auto save = [&] { written = SafeWrite::writeFile(file, "new"); };
        if (c.pipe.isEmpty())
            save();
        else
            EXPECT_TRUE(returnsAtOnce(folder.path(c.pipe), save));
        EXPECT_FALSE(written);
        EXPECT_EQ(written.reason(), FileReason::notRegularFile());
        EXPECT_EQ(statusOf(file).st_mode, status.st_mode);
        EXPECT_EQ(statusOf(file).st_rdev, status.st_rdev);
        EXPECT_EQ(QFileInfo(file).symLinkTarget(), linkTarget);
        EXPECT_EQ(entries(folder), before);
    }
    EXPECT_TRUE(S_ISCHR(statusOf(QStringLiteral("/dev/null")).st_mode));
    EXPECT_EQ(statusOf(QStringLiteral("/dev/null")).st_rdev, devNull.st_rdev);
}

TEST(SafeWrite, LinkToARegularFileReplacesTheFileAndKeepsTheLink)
{
    TempFolder folder;
    QDir(folder.folder()).mkdir(QStringLiteral("sub"));
    const QString real = folder.write(QStringLiteral("sub/real.hlp"), "previous");
    const QString file = folder.path(QStringLiteral("out.hlp"));
    ASSERT_TRUE(QFile::link(QStringLiteral("sub/real.hlp"), file));
    const Outcome written = SafeWrite::writeFile(file, "new");
    ASSERT_TRUE(written) << written.reason().toStdString();
    EXPECT_TRUE(S_ISLNK(statusOf(file).st_mode));
    EXPECT_EQ(QFileInfo(file).symLinkTarget(), real);
    EXPECT_EQ(TempFolder::read(real), "new");
    EXPECT_EQ(entries(folder), (QStringList{QStringLiteral("out.hlp"), QStringLiteral("sub")}));
}

TEST(SafeWrite, ReplacedFileKeepsItsModeBits)
{
    // A read-only file is replaced only by a writer with the right to write it (root), and
    // then stays read-only; anyone else is told so, without the file's path twice over.
    NormalUser::alsoRunInChild();
    for (const mode_t mode : {mode_t(0444), mode_t(0640), mode_t(0600), mode_t(0755)}) {
        SCOPED_TRACE(mode);
        TempFolder folder;
        const QString file = folder.write(QStringLiteral("out.hlp"), "previous");
        ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), mode), 0);
        const bool writable = ::access(QFile::encodeName(file).constData(), W_OK) == 0;
        const Outcome written = SafeWrite::writeFile(file, "new");
        EXPECT_EQ(bool(written), writable);
        if (writable) {
            EXPECT_EQ(TempFolder::read(file), "new");
        } else {
            EXPECT_EQ(written.reason(), FileReason::existingNotWritable());
            EXPECT_EQ(TempFolder::read(file), "previous");
        }
        EXPECT_EQ(statusOf(file).st_mode & 07777, mode);
    }
}

TEST(SafeWrite, ReplacedFileKeepsItsOwnerAndGroup)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root may give a file to another user";
    TempFolder folder;
    const QString file = folder.write(QStringLiteral("out.hlp"), "previous");
    ASSERT_EQ(::chown(QFile::encodeName(file).constData(), 65534, 65534), 0);
    const Outcome written = SafeWrite::writeFile(file, "new");
    ASSERT_TRUE(written) << written.reason().toStdString();
    EXPECT_EQ(TempFolder::read(file), "new");
    EXPECT_EQ(statusOf(file).st_uid, 65534u);
    EXPECT_EQ(statusOf(file).st_gid, 65534u);
}

// A writer that may not give the new file the owner of the old one keeps at least its group
// when the writer is in that group, as in a folder that a team shares.
TEST(SafeWrite, ReplacedFileOfAnotherUserKeepsItsGroupForAWriterInThatGroup)
{
    constexpr gid_t Team = 4242;
    if (::geteuid() == 0) {
        NormalUser::runCurrentTestInChild(
            [](const QString &home) {
                // root's file in root's folder, both of the team, which may write there
                const QString shared = home + QStringLiteral("/shared");
                ASSERT_TRUE(QDir().mkdir(shared));
                const QByteArray file = QFile::encodeName(shared + QStringLiteral("/out.hlp"));
                QFile out(QFile::decodeName(file));
                ASSERT_TRUE(out.open(QIODevice::WriteOnly));
                out.write("previous");
                out.close();
                for (const auto &[path, mode] :
                     {std::pair{QFile::encodeName(shared), 0775}, std::pair{file, 0664}}) {
                    ASSERT_EQ(::chown(path.constData(), 0, Team), 0);
                    ASSERT_EQ(::chmod(path.constData(), mode_t(mode)), 0);
                }
            },
            {Team});
        return;
    }
    if (NormalUser::preparedFolder().isEmpty())
        GTEST_SKIP() << "a file of another user, of a group of ours, needs root to make";
    const QString file = NormalUser::preparedFolder() + QStringLiteral("/shared/out.hlp");
    const struct stat old = statusOf(file);
    ASSERT_NE(old.st_uid, ::geteuid());
    ASSERT_EQ(old.st_gid, Team);
    QString error;
    const Outcome written = SafeWrite::writeFile(file, "new");
    ASSERT_TRUE(written) << written.reason().toStdString();
    EXPECT_EQ(TempFolder::read(file), "new");
    EXPECT_EQ(statusOf(file).st_uid, ::geteuid());
    EXPECT_EQ(statusOf(file).st_gid, Team);
    EXPECT_EQ(statusOf(file).st_mode & 07777, 0664u);
}

TEST(SafeWrite, FailedSyncKeepsThePreviousFileAndGivesTheReason)
{
    TempFolder folder;
    const QByteArray previous("previous\r\n\0bytes", 17);
    const QString file = folder.write(QStringLiteral("out.htm"), previous);
    Outcome written = Outcome::done();
    {
        FailingSync sync(EIO);
        written = SafeWrite::writeFile(file, QByteArray(5000, 'x'));
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(written.reason().toStdString(), "Input/output error");
    EXPECT_EQ(TempFolder::read(file), previous);
    EXPECT_EQ(entries(folder), QStringList{QStringLiteral("out.htm")});
    // The real sync is back.
    EXPECT_TRUE(SafeWrite::writeFile(file, "new"));
    EXPECT_EQ(TempFolder::read(file), "new");
}
