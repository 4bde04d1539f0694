// What the programs that the tool starts inherit from it, seen as a user starts them on a
// real X server: Alt+H runs the converters, and a click of the page's button then hands the
// page to the desktop's viewer (Qt runs xdg-open for it).
#include "ignoredsignals.h"
#include "realtool.h"
#include "tempfolder.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>
#include <QUrl>

#include <gtest/gtest.h>

#include <csignal>

using namespace Qt::StringLiterals;

// The tool catches a write past the file-size limit rather than ignoring its signal, which
// would stay ignored in every program it starts: a converter and the viewer start with
// SIGXFSZ at its default.
TEST_F(RealTool, ConverterAndViewerStartWithTheFileSizeSignalAtItsDefault)
{
    // The tool runs from a program folder of its own, whose bmp2png records its ignored
    // signals before it does the real one's work.
    TempFolder program;
    ASSERT_TRUE(
        copyProgramFiles(program, {u"hlpgen"_s, u"vemlxFR.lan"_s, u"vemlxEN.lan"_s, u"base64"_s}));
    program.write(u"Sorbane.ini"_s, "[CHOIX]\r\nLangue=EN\r\n"); // no language chooser first
    const QString converterRecord = program.path(u"bmp2png.record"_s);
    program.writeExecutable(
        u"bmp2png"_s, "#!/bin/sh\n" + recordIgnoredSignals(QFile::encodeName(converterRecord)) +
                          "exec '" HLP_PROGRAM_FOLDER "/bmp2png' \"$@\"\n");
    const QString document = program.write(u"page.hlp"_s, "Page\r\n#\r\n#\r\n");
    // xdg-open, first on the path, records its ignored signals and what it was handed.
    TempFolder bin;
    const QString viewerRecord = bin.path(u"record"_s);
    const QString opened = bin.path(u"opened"_s);
    bin.writeExecutable(u"xdg-open"_s, "#!/bin/sh\n"
                                       "echo \"$1\" > '" +
                                           QFile::encodeName(opened) + "'\n" +
                                           recordIgnoredSignals(QFile::encodeName(viewerRecord)));

    ToolRun tool(*display, program.folder(), program.path(u"hlpgen"_s), {document},
                 {.pathFirst = {bin.folder()}, .fileSizeLimit = {}});
    ASSERT_TRUE(tool.started());
    const qint64 pid = tool.pid();
    const std::vector<xcb_window_t> started = windows->waitForWindows(pid, 1, 30000);
    EXPECT_EQ(started.size(), 1u);
    if (started.size() == 1) {
        windows->focus(started[0]);
        windows->pressKey('h', {XWindows::AltKey});
        // The image mode dialog: its OK is the default button.
        const std::vector<xcb_window_t> dialog = windows->waitForWindows(pid, 2, 10000);
        for (const xcb_window_t window : dialog) {
            if (window != started[0]) {
                windows->focus(window);
                windows->pressKey(XWindows::ReturnKey);
            }
        }
        // The page's button shows once the page is written: 7500 x 7020 twips from the
        // editing frame (itself at 40 x 60), 300 x 285 twips large, 15 twips a pixel. It is
        // clicked once a second until the viewer is there.
        waitUntil(10000, [&] { return !TempFolder::read(program.path(u"page.HTM"_s)).isEmpty(); });
        const QDeadlineTimer bound(20000);
        while (!bound.hasExpired() && TempFolder::read(viewerRecord).isEmpty()) {
            windows->click(started[0], (40 + 7500 + 150) / 15, (60 + 7020 + 142) / 15);
            QThread::msleep(1000);
        }
    }
    tool.end();

    const QByteArray converter = TempFolder::read(converterRecord);
    EXPECT_EQ(recordIgnores(converter, SIGXFSZ), 0) << converter.toStdString();
    const QByteArray viewer = TempFolder::read(viewerRecord);
    EXPECT_EQ(recordIgnores(viewer, SIGXFSZ), 0) << viewer.toStdString();
    EXPECT_EQ(TempFolder::read(opened).trimmed().toStdString(),
              QUrl::fromLocalFile(program.path(u"page.HTM"_s)).toEncoded().toStdString());
}
