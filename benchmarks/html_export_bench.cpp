// Times a whole HTML export of a typical document (title, ten captions, 60-line body) in
// both image modes, with the real card strip and the real converters of the program
// folder: the strip drawn, the page written, the work files removed. Prints the minimum,
// median and maximum wall time of each mode. Run a Release build:
// html_export_bench [repetitions]
#include "benchplatform.h"
#include "benchsupport.h"
#include "cards/cardstrip.h"
#include "document/documentaide.h"
#include "html/entitytable.h"
#include "html/htmlpage.h"
#include "platform/fonts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

void fillDocument(DocumentAide &doc)
{
    doc.setTitle(QStringLiteral("Pompe \u00E0 chaleur"));
    const char *captions[] = {"Init",  "Pas",  "Reg",  "Aff",  "Eff",
                              "Débit", "Temp", "Calc", "Impr", "Fin"};
    for (int slot = 0; slot < 10; ++slot)
        doc.setCaption(slot, QString::fromUtf8(captions[slot]));
    QStringList lines;
    for (int i = 0; i < 60; ++i) {
        if (i % 15 == 0)
            lines.append(QString(49, QLatin1Char(i % 30 ? '-' : '=')));
        else
            lines.append(QStringLiteral("%1 : entrer la valeur <x> & presser R/S, résultat en %2")
                             .arg(i)
                             .arg(QChar(u'\u00E9')));
    }
    doc.setBody(lines.join(QStringLiteral("\r\n")));
}

} // namespace

int main(int argc, char **argv)
{
    useOffscreenWithoutDisplay();
    QApplication app(argc, argv);
    registerFontSubstitutions();
    const int repetitions = argc > 1 ? std::max(1, atoi(argv[1])) : 20;

    BenchPlatform platform;
    QTemporaryDir folder;
    Commun commun;
    Init_Html(commun);
    commun.Fichier = folder.filePath(QStringLiteral("pump.hlp"));
    const QString page = folder.filePath(QStringLiteral("pump.htm"));
    DocumentAide doc;
    fillDocument(doc);

    for (const int mode : {1, 2}) {
        commun.Type_Html = mode;
        std::vector<double> times;
        for (int run = 0; run <= repetitions; ++run) {
            QElapsedTimer timer;
            timer.start();
            const QImage strip = Image_BMP(doc, commun.Type_Carte, platform);
            const bool written = bool(Genere_Htm(doc, commun, platform, strip,
                                                 PageOutput{page, commun.Fichier, commun.Type_Html})
                                          .outcome);
            const double ms = timer.nsecsElapsed() / 1e6;
            if (!written) {
                std::fprintf(stderr, "export failed\n");
                return 1;
            }
            if (run > 0) // the first run warms the caches
                times.push_back(ms);
        }
        std::sort(times.begin(), times.end());
        std::printf("image mode %d: %d exports, min %.1f ms, median %.1f ms, max %.1f ms "
                    "(page %lld bytes)\n",
                    mode, repetitions, times.front(), times[times.size() / 2], times.back(),
                    static_cast<long long>(QFile(page).size()));
    }
    return 0;
}
