// Alt+S typed into the real tool while its Alt+H waits for a slow converter: the help file
// gets the help text and the page its own file, as when one ran after the other.
#include "tempfolder.h"
#include "virtualdisplay.h"
#ifdef HLP_HAVE_XCB
#include "xwindows.h"
#endif

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QThread>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Waits at most ms for done to hold.
template <typename Done>
bool waitUntil(int ms, Done done)
{
    const QDeadlineTimer bound(ms);
    while (!done()) {
        if (bound.hasExpired())
            return false;
        QThread::msleep(50);
    }
    return true;
}

} // namespace

TEST(HlpGen, AltSTypedWhileTheHtmlPageWaitsForItsConverterWritesTheHelpFile)
{
#ifndef HLP_HAVE_XCB
    GTEST_SKIP() << "typing keys needs xcb and its XTest extension";
#else
    VirtualDisplay display;
    if (!display.running())
        GTEST_SKIP() << "no X server could be started";
    XWindows windows(display.name());
    ASSERT_TRUE(windows.available());

    // A program folder of the tool's own whose bmp2png marks that it started, takes two
    // seconds, then runs the real converter.
    TempFolder program;
    for (const QString &name : {u"hlpgen"_s, u"base64"_s, u"vemlxFR.lan"_s, u"vemlxEN.lan"_s})
        ASSERT_TRUE(QFile::copy(QStringLiteral(HLP_PROGRAM_FOLDER "/") + name, program.path(name)));
    const QString started = program.path(u"bmp2png started"_s);
    const QString converter = program.write(
        u"bmp2png"_s, QByteArray("#!/bin/sh\n: > '") + QFile::encodeName(started) +
                          "'\nsleep 2\nexec '" HLP_PROGRAM_FOLDER "/bmp2png' \"$@\"\n");
    QFile::setPermissions(converter, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // The title's trailing blanks are not read, so the help file written differs from this.
    TempFolder docs;
    const QByteArray helpText = "Loan\r\nRate#Term#Pay#Sum#Go#\r\nClear#\r\nMonthly payment.\r\n";
    const QString help = docs.write(u"loan.hlp"_s, "Loan   \r\nRate#Term#Pay#Sum#Go#\r\nClear#\r\n"
                                                   "Monthly payment.\r\n");

    QProcess tool;
    tool.setWorkingDirectory(docs.folder());
    tool.setProcessEnvironment(display.environment());
    tool.start(program.path(u"hlpgen"_s), {help});
    ASSERT_TRUE(tool.waitForStarted(10000));
    const qint64 pid = tool.processId();
    const auto end = qScopeGuard([&tool] {
        tool.kill();
        tool.waitForFinished(10000);
    });

    const std::vector<xcb_window_t> main = windows.waitForWindows(pid, 1, 30000);
    ASSERT_EQ(main.size(), 1u) << tool.readAllStandardError().data();
    windows.focus(main[0]);
    ASSERT_TRUE(windows.pressKey('h', {XWindows::AltKey}));
    // The image mode dialog, confirmed with its default button.
    const std::vector<xcb_window_t> shown = windows.waitForWindows(pid, 2, 20000);
    ASSERT_EQ(shown.size(), 2u);
    windows.focus(shown[0] == main[0] ? shown[1] : shown[0]);
    ASSERT_TRUE(windows.pressKey(XWindows::ReturnKey));

    ASSERT_TRUE(waitUntil(20000, [&] { return QFile::exists(started); }));
    windows.focus(main[0]);
    ASSERT_TRUE(windows.pressKey('s', {XWindows::AltKey}));

    const QString page = docs.path(u"loan.HTM"_s);
    EXPECT_TRUE(waitUntil(20000, [&] { return QFile::exists(page); }))
        << "no page; the help file holds:\n"
        << TempFolder::read(help).left(200).constData();
    QThread::msleep(500); // a write that would follow the page's
    EXPECT_EQ(TempFolder::read(help), helpText);
    const QByteArray written = TempFolder::read(page);
    EXPECT_TRUE(written.startsWith("<!DOCTYPE HTML")) << written.left(200).constData();
    EXPECT_TRUE(written.contains("<H1>Loan</H1>"));
    QStringList expected{u"loan.HTM"_s, u"loan.hlp"_s};
    if (!written.contains("base64,"))
        expected.append(u"loan_HTM.png"_s);
    expected.sort();
    EXPECT_EQ(QDir(docs.folder()).entryList(QDir::Files, QDir::Name), expected);
    EXPECT_EQ(windows.windowsOf(pid).size(), 1u) << "a message was shown";
#endif
}
