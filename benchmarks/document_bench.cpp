// Times the help document's file work on generated inputs of 1 MB and 10 MB and prints
// the throughput of each: reflow, scan, .hlp write and read, and both listing readers.
// Run a Release build: document_bench [repetitions]
#include "document/hlpfile.h"
#include "document/listing.h"
#include "document/reflow.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>

namespace {

constexpr qsizetype Megabyte = 1 << 20;

// Body text: lines of 0 to 119 characters made of words of 1 to 12 letters, so that a
// good part of the lines is reflowed.
QByteArray bodyText(qsizetype size)
{
    // The fixed seed makes every run of the benchmark produce the same text, so timings from one
    // run to the next are comparable.
    std::mt19937 random(42);
    std::uniform_int_distribution<int> lineLength(0, 119);
    std::uniform_int_distribution<int> wordLength(1, 12);
    QByteArray text;
    text.reserve(size + 200);
    // The text may pass size by one line. The longest line starts its last word at column 118 with
    // a 12-letter word: 118 + 13 = 131 characters plus "\r\n" is 133 bytes, which the extra 200
    // reserved covers.
    while (text.size() < size) {
        const int length = lineLength(random);
        int column = 0;
        // A drawn length of 0 gives an empty line. The last word may run past the length: a length
        // of 5 and a first word of 12 leave column at 13.
        while (column < length) {
            const int word = wordLength(random);
            text.append(word, 'w');
            text.append(' ');
            column += word + 1;
        }
        text += "\r\n";
    }
    return text;
}

// A listing: eight instruction lines for each comment and its label.
QByteArray listing(qsizetype size, bool numbered)
{
    static const char *keys[] = {"A", "B", "C", "D", "E", "A'", "B'", "C'", "D'", "E'"};
    QByteArray text;
    text.reserve(size + 200);
    // Each step adds a comment, a label and eight instruction lines, ten lines in all. The loop
    // checks the size only between steps, so the listing overshoots by less than one step.
    for (int step = 0; text.size() < size; ++step) {
        // The number wraps at 1000 and is padded to three digits: step 1042 gives "042" and step 7
        // gives "007".
        const QByteArray number = QByteArray::number(step % 1000).rightJustified(3, '0');
        // The keys cycle, so step 13 uses "D" and every label recurs every ten steps.
        const char *key = keys[step % 10];
        if (numbered) {
            text += number + " 76 LBL // ** Comment for the key = " + key + " **\r\n";
            text += number + " 11 " + key + "\r\n";
        } else {
            text += "// ** Comment for the key = " + QByteArray(key) + " **\r\n";
            text += "LBL " + QByteArray(key) + "\r\n";
        }
        // Both forms put the step number on the instruction lines; only the comment and label
        // lines differ between them.
        for (int i = 0; i < 8; ++i)
            text += number + " 42 STO 0" + QByteArray::number(i) + "\r\n";
    }
    return text;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A failure is only printed, so the reader timed next still runs on whatever the file holds.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
}

// Best time of the repetitions, in milliseconds.
double bestMs(int repetitions, const std::function<void()> &run)
{
    // Starting far above any real time makes the first repetition always the best so far. Keeping
    // the minimum leaves out runs slowed by other load.
    double best = 1e300;
    for (int i = 0; i < repetitions; ++i) {
        QElapsedTimer timer;
        timer.start();
        run();
        best = std::min(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
}

void report(const char *name, qsizetype bytes, double ms)
{
    // MB here is 2^20 bytes: 1 MB in 20 ms prints 50 MB/s.
    std::printf("%-22s %6.1f MB %9.2f ms %9.1f MB/s\n", name, double(bytes) / Megabyte, ms,
                double(bytes) / Megabyte / (ms / 1000));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // A non-numeric argument makes atoi give 0, which is raised to 1 repetition.
    const int repetitions = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    QTemporaryDir folder;
    std::printf("%-22s %9s %12s %14s\n", "operation", "size", "best time", "throughput");

    for (const qsizetype size : {Megabyte, 10 * Megabyte}) {
        // The generated bytes are all ASCII, so each byte becomes one character and bodyBytes
        // equals the byte count.
        const QString body = QString::fromLatin1(bodyText(size));
        const qsizetype bodyBytes = body.size();

        report("reflow", bodyBytes, bestMs(repetitions, [&] { Recadre_Texte(body); }));
        // The scan stops at its first finding: time it on a body it reads to the end.
        const QString reflowed = Recadre_Texte(body);
        report("scan", reflowed.size(), bestMs(repetitions, [&] {
                   // A new Commun for each repetition keeps a finding from one repetition from
                   // showing up in the next.
                   Commun commun;
                   Test_Cadrage(reflowed, commun);
                   if (commun.A_Recadrer)
                       std::fprintf(stderr, "the scan stopped early\n");
               }));

        DocumentAide doc;
        doc.setTitle(QStringLiteral("Benchmark"));
        for (int slot = 0; slot < Touche::SlotCount; ++slot)
            doc.setCaption(slot, QStringLiteral("Key %1").arg(slot));
        doc.setBody(body);
        Commun commun;
        const QString helpFile = folder.filePath(QStringLiteral("bench.hlp"));
        report(".hlp write", bodyBytes, bestMs(repetitions, [&] {
                   // The first write uses Cadrage_Auto as the new Commun holds it. The reflowing
                   // write is timed only after it is set below.
                   if (const Outcome written = Genere_Hlp(doc, helpFile, commun.Cadrage_Auto);
                       !written)
                       std::fprintf(stderr, "write failed: %s\n", qPrintable(written.reason()));
               }));
        // The reader takes its file from commun.Fichier, so it points at the file just written.
        commun.Fichier = helpFile;
        report(".hlp read", bodyBytes, bestMs(repetitions, [&] {
                   DocumentAide read;
                   static_cast<void>(Cherche_Com3(read, commun));
               }));
        commun.Cadrage_Auto = true;
        report(".hlp write, reflowed", bodyBytes, bestMs(repetitions, [&] {
                   // Each repetition writes from a new document holding the original body, not
                   // from the document an earlier write used.
                   DocumentAide copy;
                   copy.setBody(body);
                   if (const Outcome written = Genere_Hlp(copy, helpFile, commun.Cadrage_Auto);
                       !written)
                       std::fprintf(stderr, "write failed: %s\n", qPrintable(written.reason()));
               }));

        for (const bool numbered : {false, true}) {
            const QByteArray text = listing(size, numbered);
            commun.Fichier = folder.filePath(numbered ? QStringLiteral("bench.lst")
                                                      : QStringLiteral("bench.kvp"));
            // The listing is written once, outside the timed lambda, so only the reading is timed.
            writeFile(commun.Fichier, text);
            report(numbered ? "numbered listing" : "mnemonic listing", text.size(),
                   bestMs(repetitions, [&] {
                       DocumentAide read;
                       static_cast<void>(numbered ? Cherche_Com2(read, commun)
                                                  : Cherche_Com1(read, commun));
                   }));
        }
    }
    return 0;
}
