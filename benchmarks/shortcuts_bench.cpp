// Times Alt+S, Alt+B and Alt+C on a document with a body of 1 MB, from the key stroke sent to
// the body field to the file written beside the current file: the help file, the card strip
// and the mini card (drawing, clipboard and saving; the card style dialog is answered at once,
// so no dialog time counts). Prints the median and the slowest of several strokes of each;
// the target is 50 ms. Run a Release build; uses the platform plugin in QT_QPA_PLATFORM
// ("offscreen" when no display is set).
#include "benchplatform.h"
#include "benchsupport.h"
#include "document/commun.h"
#include "document/documentaide.h"
#include "editor/bodyedit.h"
#include "editor/hlpgen.h"
#include "platform/fonts.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int Runs = 11;

// The tool's platform, with its own dialogs confirmed at once with their preset choice.
class AnsweringPlatform : public BenchPlatform
{
public:
    int execDialog(QDialog &) override { return 1; }
    void showReadFailure(const QString &file, const QString &reason) override
    {
        std::printf("read failed: %s: %s\n", qPrintable(file), qPrintable(reason));
    }

protected:
    void presentWriteFailure(const QString &file, const QString &reason) override
    {
        std::printf("write failed: %s: %s\n", qPrintable(file), qPrintable(reason));
    }
};

} // namespace

int main(int argc, char **argv)
{
    useOffscreenWithoutDisplay();
    QApplication app(argc, argv);
    registerFontSubstitutions();

    QTemporaryDir folder;
    const QString listing = folder.filePath(QStringLiteral("prime.kvp"));
    {
        QFile file(listing);
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        file.write("// Start\r\nLBL A\r\n// Next prime\r\nLBL B'\r\n// Show all the primes\r\n"
                   "LBL E\r\n");
    }

    AnsweringPlatform platform;
    Commun commun;
    DocumentAide document;
    HlpGen window(commun, document, platform);
    platform.setParentWindow(&window);
    window.startUp(listing);
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        std::printf("the window did not become active: the shortcuts cannot be timed\n");

    const QString body =
        megabyteBodyOf(QStringLiteral("a line of the body, under fifty columns\r\n"));
    document.setBody(body);
    BodyEdit &field = *window.bodyField();
    field.setFocus();
    while (!field.isUpToDate())
        QCoreApplication::processEvents();
    std::printf("body of %lld characters\n", static_cast<long long>(document.body().size()));

    const struct
    {
        Qt::Key key;
        const char *name;
        const char *file;
    } strokes[] = {
        {Qt::Key_S, "Alt+S help file", "prime.hlp"},
        {Qt::Key_B, "Alt+B card strip", "prime.BMP"},
        {Qt::Key_C, "Alt+C mini card", "prime.CRD"},
    };
    for (const auto &stroke : strokes) {
        const QString written = folder.filePath(QString::fromLatin1(stroke.file));
        std::vector<double> times;
        for (int run = 0; run < Runs; ++run) {
            QFile::remove(written);
            QCoreApplication::processEvents();
            QElapsedTimer timer;
            timer.start();
            QTest::keyClick(&field, stroke.key, Qt::AltModifier);
            times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
            if (!QFileInfo::exists(written))
                std::printf("%s: no file written\n", stroke.name);
        }
        std::sort(times.begin(), times.end());
        std::printf("%-20s median %6.2f ms   slowest %6.2f ms   (%d strokes, file of %lld bytes)\n",
                    stroke.name, times[times.size() / 2], times.back(), Runs,
                    static_cast<long long>(QFileInfo(written).size()));
    }
    return 0;
}
