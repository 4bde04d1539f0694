// Alt+S typed into the real tool while its Alt+H waits for a slow converter: the help file
// gets the help text and the page its own file, as when one ran after the other.
#include "filestate.h"
#include "realtool.h"
#include "tempfolder.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// When the content of the file at path was last written, to the nanosecond.
std::pair<qint64, long> modifiedAt(const QString &path)
{
    struct stat status = {};
    ::stat(QFile::encodeName(path).constData(), &status);
    return {status.st_mtim.tv_sec, status.st_mtim.tv_nsec};
}

} // namespace

TEST_F(RealTool, AltSTypedWhileTheHtmlPageWaitsForItsConverterWritesTheHelpFile)
{
    // A program folder of the tool's own whose bmp2png marks that it started, takes four
    // seconds (the tool waits five), runs the real converter and marks that it finished.
    TempFolder program;
    ASSERT_TRUE(
        copyProgramFiles(program, {u"hlpgen"_s, u"base64"_s, u"vemlxFR.lan"_s, u"vemlxEN.lan"_s}));
    const QString started = program.path(u"bmp2png started"_s);
    const QString finished = program.path(u"bmp2png finished"_s);
    const QByteArray slowConverter = "#!/bin/sh\n: > '" + QFile::encodeName(started) +
                                     "'\nsleep 4\n'" HLP_PROGRAM_FOLDER "/bmp2png' \"$@\"\n"
                                     "status=$?\n: > '" +
                                     QFile::encodeName(finished) + "'\nexit $status\n";
    program.writeExecutable(u"bmp2png"_s, slowConverter);

    // The title's trailing blanks are not read, so the help file written differs from this.
    TempFolder docs;
    const QByteArray helpText = "Loan\r\nRate#Term#Pay#Sum#Go#\r\nClear#\r\nMonthly payment.\r\n";
    const QString help = docs.write(u"loan.hlp"_s, "Loan   \r\nRate#Term#Pay#Sum#Go#\r\nClear#\r\n"
                                                   "Monthly payment.\r\n");
    const FileState helpBefore(help);

    ToolRun tool(*display, docs.folder(), program.path(u"hlpgen"_s), {help});
    ASSERT_TRUE(tool.started());
    const qint64 pid = tool.pid();

    const std::vector<xcb_window_t> main = windows->waitForWindows(pid, 1, 30000);
    ASSERT_EQ(main.size(), 1u) << tool.process.readAllStandardError().data();
    windows->focus(main[0]);
    ASSERT_TRUE(windows->pressKey('h', {XWindows::AltKey}));
    // The image mode dialog, confirmed with its default button.
    const std::vector<xcb_window_t> shown = windows->waitForWindows(pid, 2, 20000);
    ASSERT_EQ(shown.size(), 2u);
    windows->focus(shown[0] == main[0] ? shown[1] : shown[0]);
    ASSERT_TRUE(windows->pressKey(XWindows::ReturnKey));

    ASSERT_TRUE(waitUntil(20000, [&] { return QFile::exists(started); }));
    windows->focus(main[0]);
    ASSERT_TRUE(windows->pressKey('s', {XWindows::AltKey}));
    // The keys have reached the X server, and so the tool's queue, while Alt+H waits for the
    // converter: the tool takes them when it lets events run inside Alt+H.
    ASSERT_FALSE(QFile::exists(finished))
        << "the converter had finished before Alt+S was typed: nothing nests";

    // The outcome: the help file written, the page and (unless the picture is inside it)
    // the picture beside it.
    const QString page = docs.path(u"loan.HTM"_s);
    const auto pageWritten = [&] {
        const QByteArray text = TempFolder::read(page);
        return text.endsWith("</HTML>\r\n") &&
               (text.contains("base64,") || QFile::exists(docs.path(u"loan_HTM.png"_s)));
    };
    EXPECT_TRUE(waitUntil(20000, [&] { return !(FileState(help) == helpBefore) && pageWritten(); }))
        << "no page, or the help file was not written; the help file holds:\n"
        << TempFolder::read(help).left(200).constData();
    EXPECT_TRUE(QFile::exists(finished));
    if (QFile::exists(page)) {
        EXPECT_LE(modifiedAt(help), modifiedAt(page))
            << "the help file was written after the page, not inside Alt+H";
    }
    EXPECT_EQ(TempFolder::read(help), helpText);
    const QByteArray written = TempFolder::read(page);
    EXPECT_TRUE(written.startsWith("<!DOCTYPE HTML")) << written.left(200).constData();
    EXPECT_TRUE(written.contains("<H1>Loan</H1>"));
    QStringList expected{u"loan.HTM"_s, u"loan.hlp"_s};
    if (!written.contains("base64,"))
        expected.append(u"loan_HTM.png"_s);
    expected.sort();
    EXPECT_EQ(QDir(docs.folder()).entryList(QDir::Files, QDir::Name), expected);
    EXPECT_EQ(windows->windowsOf(pid).size(), 1u) << "a message was shown";
}
