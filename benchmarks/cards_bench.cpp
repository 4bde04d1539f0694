// Times drawing each card picture with its save as a bitmap file, as the tool does it: the
// busy pointer, the face, the texts, the clipboard and the atomic write. Prints the first
// (cold) run and the median and worst of the following runs. Target: 20 ms each.
// Run a Release build: cards_bench [repetitions]
#include "benchplatform.h"
#include "benchsupport.h"
#include "cards/cardstrip.h"
#include "cards/minicard.h"
#include "document/documentaide.h"
#include "files/bitmapfile.h"
#include "platform/fonts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

void fill(DocumentAide &doc)
{
    doc.setTitle(QStringLiteral("Prime numbers up to one million"));
    const char *captions[] = {"Init", "Next", "Clear", "Show all the primes", "1/x", "Go", "  Sto",
                              "Rcl",  "Run",  "Prime?"};
    for (int slot = 0; slot < 10; ++slot)
        doc.setCaption(slot, QString::fromLatin1(captions[slot]));
}

double milliseconds(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

void measure(const char *name, int repetitions, const std::function<bool(int)> &run)
{
    QElapsedTimer timer;
    timer.start();
    const bool coldOk = run(0);
    const double cold = milliseconds(timer);
    std::vector<double> times;
    bool ok = coldOk;
    for (int i = 1; i <= repetitions; ++i) {
        timer.restart();
        ok = run(i) && ok;
        times.push_back(milliseconds(timer));
    }
    std::sort(times.begin(), times.end());
    std::printf("%-28s cold %7.2f ms   median %6.2f ms   worst %6.2f ms   (%d runs)%s\n", name,
                cold, times[times.size() / 2], times.back(), repetitions,
                ok ? "" : "   SAVE FAILED");
}

} // namespace

int main(int argc, char **argv)
{
    useOffscreenWithoutDisplay();
    QApplication app(argc, argv);
    registerFontSubstitutions();
    const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;

    QTemporaryDir folder;
    BenchPlatform platform;
    DocumentAide doc;
    fill(doc);
    const QString strip = folder.filePath(QStringLiteral("prime.BMP"));
    const QString mini = folder.filePath(QStringLiteral("prime.CRD"));

    std::printf("Card pictures, drawn and saved (target 20 ms each)\n");
    measure("card strip (Image_BMP)", repetitions,
            [&](int i) { return bool(saveBitmap(Image_BMP(doc, 1 + i % 2, platform), strip)); });
    measure("mini card (Image_CRD)", repetitions,
            [&](int i) { return bool(saveBitmap(Image_CRD(doc, 1 + i % 2, platform), mini)); });
    doc.setRowMerged(Touche::Row::Upper, true);
    doc.setRowMerged(Touche::Row::Lower, true);
    measure("card strip, merged rows", repetitions,
            [&](int i) { return bool(saveBitmap(Image_BMP(doc, 1 + i % 2, platform), strip)); });
    return 0;
}
