// Times the body insert tools, Undo and the reflow button on a body of 1 MB through the main
// window: the click of the real button, with the body's change event and the field's own
// handling, and then the events that run until the body field shows the new body whole.
// Prints the median and the slowest click of several runs of each, the longest round of
// events after it and the median time until the body is shown whole; the target is 50 ms. Run a
// Release build; uses the platform plugin in QT_QPA_PLATFORM ("offscreen" when no display is set).
#include "benchplatform.h"
#include "benchsupport.h"
#include "document/commun.h"
#include "document/documentaide.h"
#include "editor/bodyedit.h"
#include "editor/hlpgen.h"
#include "editor/picturebutton.h"
#include "platform/fonts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int Runs = 11;

// Lets events run until the field shows the document whole; returns the longest time in
// ms that one round of events took, during which the window did not answer.
double settle(const BodyEdit &field)
{
    double longest = 0;
    while (!field.isUpToDate()) {
        QElapsedTimer round;
        round.start();
        QCoreApplication::processEvents();
        longest = std::max(longest, static_cast<double>(round.nsecsElapsed()) / 1e6);
    }
    return longest;
}

// Runs prepare and lets the field show its result, then times command, then the events
// until the field is up to date again, noting the longest round of those events.
void measure(const std::string &name, const BodyEdit &field, const std::function<void()> &prepare,
             const std::function<void()> &command)
{
    std::vector<double> clicks;
    std::vector<double> shown;
    std::vector<double> rounds;
    for (int run = 0; run < Runs; ++run) {
        prepare();
        settle(field);
        QElapsedTimer timer;
        timer.start();
        command();
        clicks.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        rounds.push_back(settle(field));
        shown.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    std::printf("%-46s click median %6.2f ms, slowest %6.2f ms; longest round of events %6.2f "
                "ms; shown whole %6.2f ms\n",
                name.c_str(), median(clicks), *std::max_element(clicks.begin(), clicks.end()),
                *std::max_element(rounds.begin(), rounds.end()), median(shown));
}

} // namespace

int main(int argc, char **argv)
{
    useOffscreenWithoutDisplay();
    QApplication app(argc, argv);
    registerFontSubstitutions();
    BenchPlatform platform;
    Commun commun;
    DocumentAide document;
    HlpGen window(commun, document, platform);
    platform.setParentWindow(&window);
    window.startUp(QString());
    window.show();
    document.setTitle(QStringLiteral("Benchmark of the editing tools"));
    BodyEdit &field = *window.bodyField();

    const EditingBodies bodies;
    const QString &shortLines = bodies.shortLines;
    const QString &longLines = bodies.longLines;

    const auto freshBody = [&](const QString &body, qsizetype cursor) {
        commun.A_Recadrer = false;
        window.recadreButton()->hide();
        document.setBody(QString());
        document.setBody(body);
        document.setBodyCursor(static_cast<int>(cursor));
    };
    const std::pair<int, const char *> tools[] = {
        {0, "Ajout(0) \"=\" rule"},        {1, "Ajout(1) \"-\" rule"},
        {2, "Ajout(2) step-table header"}, {4, "Ajout(4) spaced title"},
        {5, "Ajout(5) ASCII-art banner"},
    };
    for (const auto &[index, name] : tools) {
        QPushButton *button = window.ajoutButton(index);
        measure(
            std::string(name) + ", cursor at end", field,
            [&] { freshBody(shortLines, shortLines.size()); }, [&] { button->click(); });
        measure(
            std::string(name) + ", cursor in middle", field,
            [&] { freshBody(shortLines, shortLines.size() / 2); }, [&] { button->click(); });
    }
    measure(
        "Ajout(3) Undo", field,
        [&] {
            freshBody(shortLines, shortLines.size());
            settle(field);
            window.ajoutButton(0)->click();
        },
        [&] { window.ajoutButton(3)->click(); });
    measure(
        "Recadre click, long lines", field, [&] { freshBody(longLines, 0); },
        [&] { emit window.recadreButton()->clicked(); });
    return 0;
}
