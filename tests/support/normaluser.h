#pragma once

// Cases that need a normal user's rights (a read-only file refused, a file without read
// permission) also run when the suite runs as root, as CI does: the current test runs once
// more in a fresh test program dropped to the user nobody (65534), from copies of itself and
// of the programs the case names (the build may lie in a folder closed to other users). A
// child that fails, skips or runs past two minutes fails the test; as a normal user already,
// the case simply runs.

#include <gtest/gtest.h>
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <grp.h>
#include <iostream>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace NormalUser {

inline constexpr uid_t Uid = 65534;
inline constexpr gid_t Gid = 65534;

inline constexpr const char *PreparedFolderVariable = "HLP_TEST_PREPARED_BY_ROOT";

// In a child, the folder that root prepared for it; empty elsewhere.
inline QString preparedFolder()
{
    return qEnvironmentVariable(PreparedFolderVariable);
}

// The program at path, a program of the build that a case runs: in a child, the copy that
// alsoRunInChild put in its prepared folder; elsewhere path itself.
inline QString program(const QString &path)
{
    const QString folder = preparedFolder();
    return folder.isEmpty() ? path : folder + QLatin1Char('/') + QFileInfo(path).fileName();
}

// Whether the user nobody reaches path (each folder on the way, and path itself, with the
// rights in need), given that it is neither owner nor in the group of any of them.
inline bool reaches(const QString &path, mode_t need = S_IROTH)
{
    QString at = QFileInfo(path).absoluteFilePath();
    struct stat status = {};
    if (::stat(QFile::encodeName(at).constData(), &status) != 0 || (status.st_mode & need) != need)
        return false;
    while (at != QLatin1String("/")) {
        at = QFileInfo(at).path();
        if (::stat(QFile::encodeName(at).constData(), &status) != 0 || !(status.st_mode & S_IXOTH))
            return false;
    }
    return true;
}

// Under root, runs the current test in a child as the normal user and expects it to pass.
// prepare, when given, first runs as root on the folder that the child has as its
// temporary folder, home and current folder (owned by the normal user), to hand the child
// what only root can make; groups are the child's supplementary groups.
inline void runCurrentTestInChild(const std::function<void(const QString &)> &prepare = {},
                                  const std::vector<gid_t> &groups = {})
{
    const ::testing::TestInfo *test = ::testing::UnitTest::GetInstance()->current_test_info();
    const QString name = QString::fromLatin1(test->test_suite_name()) + QLatin1Char('.') +
                         QString::fromLatin1(test->name());
    // The root's temporary folder may be closed to other users; /tmp is open to all.
    const QString base =
        reaches(QDir::tempPath(), S_IXOTH | S_IWOTH) ? QDir::tempPath() : QStringLiteral("/tmp");
    QTemporaryDir home(base + QStringLiteral("/normal-user-XXXXXX"));
    ASSERT_TRUE(home.isValid());
    const QByteArray homeName = QFile::encodeName(home.path());
    ASSERT_EQ(::chown(homeName.constData(), Uid, Gid), 0);
    ASSERT_EQ(::chmod(homeName.constData(), 0755), 0);

    // A build tree in a folder closed to other users (root's home): the child runs from a
    // copy of the test program, which links the project's libraries statically.
    QString program = QCoreApplication::applicationFilePath();
    if (!reaches(program, S_IROTH | S_IXOTH)) {
        const QString copy = home.filePath(QFileInfo(program).fileName());
        ASSERT_TRUE(QFile::copy(program, copy));
        ASSERT_EQ(::chmod(QFile::encodeName(copy).constData(), 0755), 0);
        program = copy;
    }
    if (prepare)
        prepare(home.path());

    // A fresh test program, not a fork of this process, whose Qt threads a fork would not
    // have: a window works in the child too.
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *key : {"TMPDIR", "HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
        environment.insert(QString::fromLatin1(key), home.path());
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    environment.insert(QString::fromLatin1(PreparedFolderVariable), home.path());
    child.setProcessEnvironment(environment);
    child.setWorkingDirectory(home.path());
    child.setProcessChannelMode(QProcess::MergedChannels);
    std::vector<gid_t> all{Gid};
    all.insert(all.end(), groups.begin(), groups.end());
    child.setChildProcessModifier([all] {
        // Only system calls here: the child of a process with threads.
        if (::setgroups(all.size(), all.data()) != 0 || ::setgid(Gid) != 0 || ::setuid(Uid) != 0 ||
            ::getuid() != Uid)
            ::_exit(126);
    });
    child.start(program,
                {QStringLiteral("--gtest_filter=") + name, QStringLiteral("--gtest_color=no")});
    ASSERT_TRUE(child.waitForStarted(10000)) << program.toStdString();
    const bool ended = child.waitForFinished(120000);
    if (!ended) {
        child.kill();
        child.waitForFinished(10000);
    }
    const QByteArray output = child.readAll();
    const bool passed = ended && child.exitStatus() == QProcess::NormalExit &&
                        child.exitCode() == 0 && output.contains("[  PASSED  ] 1 test.");
    EXPECT_TRUE(passed) << "as the normal user " << Uid
                        << (ended ? "" : ", stopped after two minutes") << ":\n"
                        << output.toStdString();
    if (passed)
        std::cout << "Passed as the normal user " << Uid << " too, from " << program.toStdString()
                  << "\n";
}

// For a case that needs a normal user: true when this process is root and the case has run
// in a child (the caller returns then); false when the caller is to run it.
inline bool ranInChild()
{
    if (::geteuid() != 0)
        return false;
    runCurrentTestInChild();
    return true;
}

// For a case that runs for every user, with rows that only a normal user reaches (a file
// without read permission): under root it runs in a child as the normal user as well, and
// then the caller runs it as root. programs are the build's programs (full paths) that the
// case runs, each through program(): the child gets copies of them.
inline void alsoRunInChild(const QStringList &programs = {})
{
    if (::geteuid() != 0)
        return;
    runCurrentTestInChild([&programs](const QString &folder) {
        for (const QString &path : programs) {
            const QString copy = folder + QLatin1Char('/') + QFileInfo(path).fileName();
            EXPECT_TRUE(QFile::copy(path, copy) &&
                        ::chmod(QFile::encodeName(copy).constData(), 0755) == 0)
                << "no copy of " << path.toStdString() << " for the normal user";
        }
    });
}

} // namespace NormalUser
