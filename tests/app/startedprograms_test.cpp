// What the programs that the tool starts inherit from it, seen as a user starts them on a
// real X server: Alt+H runs the converters, and a click of the page's button then hands the
// page to the desktop's viewer (Qt runs xdg-open for it).
#include "ignoredsignals.h"
#include "tempfolder.h"
#include "virtualdisplay.h"
#ifdef HLP_HAVE_XCB
#include "xwindows.h"
#endif

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <QUrl>

#include <gtest/gtest.h>

#include <csignal>

using namespace Qt::StringLiterals;

namespace {

// Waits at most ten seconds for a file to have content.
QByteArray waitForContent(const QString &file)
{
    const QDeadlineTimer bound(10000);
    while (!bound.hasExpired() && TempFolder::read(file).isEmpty())
        QThread::msleep(50);
    return TempFolder::read(file);
}

// Writes an executable shell script.
QString writeScript(const TempFolder &folder, const QString &name, const QByteArray &text)
{
    const QString path = folder.write(name, "#!/bin/sh\n" + text);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

} // namespace

// The tool catches a write past the file-size limit rather than ignoring its signal, which
// would stay ignored in every program it starts: a converter and the viewer start with
// SIGXFSZ at its default.
TEST(StartedPrograms, ConverterAndViewerStartWithTheFileSizeSignalAtItsDefault)
{
#ifndef HLP_HAVE_XCB
    GTEST_SKIP() << "typing and clicking in the window needs xcb";
#else
    VirtualDisplay display;
    if (!display.running())
        GTEST_SKIP() << "no X server could be started";
    XWindows windows(display.name());
    ASSERT_TRUE(windows.available());
    // The tool runs from a program folder of its own, whose bmp2png records its ignored
    // signals before it does the real one's work.
    TempFolder program;
    for (const QString &name : {u"hlpgen"_s, u"vemlxFR.lan"_s, u"vemlxEN.lan"_s, u"base64"_s})
        ASSERT_TRUE(QFile::copy(QStringLiteral(HLP_PROGRAM_FOLDER "/") + name, program.path(name)));
    program.write(u"Sorbane.ini"_s, "[CHOIX]\r\nLangue=EN\r\n"); // no language chooser first
    const QString converterRecord = program.path(u"bmp2png.record"_s);
    writeScript(program, u"bmp2png"_s,
                recordIgnoredSignals(QFile::encodeName(converterRecord)) +
                    "exec '" HLP_PROGRAM_FOLDER "/bmp2png' \"$@\"\n");
    const QString document = program.write(u"page.hlp"_s, "Page\r\n#\r\n#\r\n");
    // xdg-open, first on the path, records its ignored signals and what it was handed.
    TempFolder bin;
    const QString viewerRecord = bin.path(u"record"_s);
    const QString opened = bin.path(u"opened"_s);
    writeScript(bin, u"xdg-open"_s,
                "echo \"$1\" > '" + QFile::encodeName(opened) + "'\n" +
                    recordIgnoredSignals(QFile::encodeName(viewerRecord)));

    QProcess tool;
    QProcessEnvironment environment = display.environment();
    environment.insert(u"PATH"_s, bin.folder() + u":"_s + environment.value(u"PATH"_s));
    tool.setProcessEnvironment(environment);
    tool.setWorkingDirectory(program.folder());
    tool.start(program.path(u"hlpgen"_s), {document});
    ASSERT_TRUE(tool.waitForStarted(10000));
    const qint64 pid = tool.processId();
    const std::vector<xcb_window_t> started = windows.waitForWindows(pid, 1, 30000);
    EXPECT_EQ(started.size(), 1u);
    if (started.size() == 1) {
        windows.focus(started[0]);
        windows.pressKey('h', {XWindows::AltKey});
        // The image mode dialog: its OK is the default button.
        const std::vector<xcb_window_t> dialog = windows.waitForWindows(pid, 2, 10000);
        for (const xcb_window_t window : dialog) {
            if (window != started[0]) {
                windows.focus(window);
                windows.pressKey(XWindows::ReturnKey);
            }
        }
        // The page's button shows once the page is written: 7500 x 7020 twips from the
        // editing frame (itself at 40 x 60), 300 x 285 twips large, 15 twips a pixel. It is
        // clicked once a second until the viewer is there.
        waitForContent(program.path(u"page.HTM"_s));
        const QDeadlineTimer bound(20000);
        while (!bound.hasExpired() && TempFolder::read(viewerRecord).isEmpty()) {
            windows.click(started[0], (40 + 7500 + 150) / 15, (60 + 7020 + 142) / 15);
            QThread::msleep(1000);
        }
    }
    tool.kill();
    tool.waitForFinished(10000);

    const QByteArray converter = TempFolder::read(converterRecord);
    EXPECT_EQ(recordIgnores(converter, SIGXFSZ), 0) << converter.toStdString();
    const QByteArray viewer = TempFolder::read(viewerRecord);
    EXPECT_EQ(recordIgnores(viewer, SIGXFSZ), 0) << viewer.toStdString();
    EXPECT_EQ(TempFolder::read(opened).trimmed().toStdString(),
              QUrl::fromLocalFile(program.path(u"page.HTM"_s)).toEncoded().toStdString());
#endif
}
