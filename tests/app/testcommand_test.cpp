// The README's test command, run as a user runs it, in a copy of the repository's scripts
// whose build programs only note what they were asked: it builds and tests in a folder of
// its own, and the tool's build folder, with the settings and phrase files kept in its
// program folder, stays as it was.
#include "tempfolder.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(TestCommand, LeavesTheToolsBuildFolderAndItsProgramFolderAlone)
{
    TempFolder repository;
    for (const QString &folder : {u"scripts"_s, u"build/bin"_s, u"fake"_s})
        ASSERT_TRUE(QDir(repository.folder()).mkpath(folder));
    ASSERT_TRUE(QFile::copy(QStringLiteral(HLP_SOURCE_DIR "/scripts/test.sh"),
                            repository.path(u"scripts/test.sh"_s)));
    repository.writeExecutable(u"scripts/install-deps.sh"_s, "#!/bin/sh\nexit 0\n");
    // cmake and ctest note their arguments, one run a line.
    const QString log = repository.path(u"calls.log"_s);
    for (const QString &program : {u"cmake"_s, u"ctest"_s})
        repository.writeExecutable(u"fake/"_s + program,
                                   "#!/bin/sh\necho \"$(basename \"$0\") $*\" >> '" +
                                       QFile::encodeName(log) + "'\n");
    const QByteArray settings = "[CHOIX]\r\nLangue=EN\r\nCadrage=Oui\r\n";
    const QString settingsFile = repository.write(u"build/bin/Sorbane.ini"_s, settings);
    const QString phrases = repository.write(u"build/bin/vemlxDE.lan"_s, "Titel\r\n");

    QProcess command;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"PATH"_s,
                       repository.path(u"fake"_s) + u":"_s + environment.value(u"PATH"_s));
    command.setProcessEnvironment(environment);
    command.setWorkingDirectory(repository.folder());
    command.start(u"bash"_s, {u"scripts/test.sh"_s});
    const bool finished = command.waitForFinished(30000);
    if (!finished) {
        command.kill();
        command.waitForFinished(10000);
    }
    ASSERT_TRUE(finished);
    EXPECT_EQ(command.exitCode(), 0) << command.readAllStandardError().data();

    EXPECT_EQ(TempFolder::read(settingsFile), settings);
    EXPECT_EQ(TempFolder::read(phrases), "Titel\r\n");
    const QByteArray calls = TempFolder::read(log);
    EXPECT_TRUE(calls.contains("cmake -S . -B build-test ")) << calls.data();
    EXPECT_TRUE(calls.contains("ctest --test-dir build-test ")) << calls.data();
    EXPECT_FALSE(calls.contains(" build ")) << calls.data();
}
