// Start-up of the tool on a 1 MB help file, until its window is shown, against a bare Qt
// window with one text field; each run in a fresh process, side by side, and the peak
// memory (VmHWM) of each. Run a Release build: startup_bench [runs]
// Uses the platform plugin in QT_QPA_PLATFORM ("offscreen" when no display is set).
#include "benchplatform.h"
#include "benchsupport.h"
#include "document/commun.h"
#include "document/documentaide.h"
#include "editor/bodyedit.h"
#include "editor/hlpgen.h"
#include "platform/fonts.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <unistd.h>
#include <vector>

namespace {

// Peak resident memory of this process in KiB, from /proc/self/status.
long peakMemoryKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// Nanoseconds on the system's monotonic clock, the same in every process.
qint64 monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// Lets events run until the window is on screen, paints it, notes the time, lets them
// run until the body field shows the whole body (when there is one), then prints both
// times and the peak memory and ends at once: tearing the window down is no part of the
// start-up.
int showAndReport(QWidget &window, const BodyEdit *body = nullptr)
{
    window.show();
    while (!window.windowHandle() || !window.windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    window.repaint(); // every control drawn and on the screen
    const qint64 shown = monotonicNs();
    while (body && !body->isUpToDate())
        QCoreApplication::processEvents();
    std::printf("%lld %lld %ld\n", shown, monotonicNs(), peakMemoryKiB());
    std::fflush(stdout);
    _exit(0);
}

int runBare(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(627, 504);
    QLineEdit field(&window);
    return showAndReport(window);
}

int runTool(int argc, char **argv, const QString &file)
{
    QApplication app(argc, argv);
    registerFontSubstitutions();
    BenchPlatform platform;
    Commun commun;
    DocumentAide document;
    HlpGen window(commun, document, platform);
    platform.setParentWindow(&window);
    window.startUp(file);
    return showAndReport(window, window.bodyField());
}

// A help file of about 1 MB: title, two caption lines, body lines of up to 48 characters.
QString writeHelpFile(const QTemporaryDir &folder)
{
    QByteArray bytes = "Megabyte\r\nInit#Run#List#Test#Clear#\r\nA#B#C#D#E#\r\n";
    int line = 0;
    while (bytes.size() < (1 << 20))
        bytes += QByteArray("Line ") + QByteArray::number(++line) +
                 " of the help text, with words to read.\r\n";
    const QString path = folder.filePath(QStringLiteral("megabyte.hlp"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

struct Run
{
    double shownMs;
    double wholeMs;
    long peakKiB;
};

// Time from starting the child until it reports its window shown, and its peak memory.
Run runChild(const QString &program, const QStringList &arguments)
{
    QProcess child;
    const qint64 started = monotonicNs();
    child.start(program, arguments);
    child.waitForFinished(60000);
    const QList<QByteArray> report = child.readAllStandardOutput().trimmed().split(' ');
    if (report.size() != 3)
        return {-1, -1, -1};
    return {(report[0].toLongLong() - started) / 1e6, (report[1].toLongLong() - started) / 1e6,
            report[2].toLong()};
}

} // namespace

int main(int argc, char **argv)
{
    useOffscreenWithoutDisplay();
    if (argc >= 2 && qstrcmp(argv[1], "--bare") == 0)
        return runBare(argc, argv);
    if (argc >= 3 && qstrcmp(argv[1], "--tool") == 0)
        return runTool(argc, argv, QString::fromLocal8Bit(argv[2]));

    QCoreApplication app(argc, argv);
    const int runs = argc >= 2 ? std::max(1, atoi(argv[1])) : 15;
    QTemporaryDir folder;
    const QString help = writeHelpFile(folder);
    if (help.isEmpty()) {
        std::fprintf(stderr, "cannot write the help file\n");
        return 1;
    }
    const QString self = QCoreApplication::applicationFilePath();
    std::vector<double> bare, tool, toolWhole;
    long bareKiB = 0, toolKiB = 0;
    for (int i = 0; i < runs; ++i) { // alternated, so that both see the same machine
        const Run b = runChild(self, {QStringLiteral("--bare")});
        const Run t = runChild(self, {QStringLiteral("--tool"), help});
        bare.push_back(b.shownMs);
        tool.push_back(t.shownMs);
        toolWhole.push_back(t.wholeMs);
        bareKiB = std::max(bareKiB, b.peakKiB);
        toolKiB = std::max(toolKiB, t.peakKiB);
    }
    const double bareMs = median(bare);
    const double toolMs = median(tool);
    std::printf("platform: %s, %d runs each, median until the window is shown\n",
                qgetenv("QT_QPA_PLATFORM").isEmpty() ? "default"
                                                     : qgetenv("QT_QPA_PLATFORM").constData(),
                runs);
    std::printf("bare Qt window with one text field: %8.1f ms, peak %6.1f MiB\n", bareMs,
                bareKiB / 1024.0);
    std::printf("tool on a 1 MB help file:           %8.1f ms, peak %6.1f MiB\n", toolMs,
                toolKiB / 1024.0);
    std::printf("tool, until its body field shows the whole body: %8.1f ms\n", median(toolWhole));
    std::printf("ratio: %.2fx (target at most 1.5x); peak memory target at most 40 MiB\n",
                toolMs / bareMs);
    return 0;
}
