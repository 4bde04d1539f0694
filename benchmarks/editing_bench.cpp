// Times the body insert tools, Undo and the reflow button on a body of 1 MB, as the main
// window runs them: each command followed by the body's change event (the scan for long
// lines). Prints the median and the slowest of several runs of each; the target is 50 ms.
#include "benchsupport.h"
#include "editor/inserttools.h"
#include "editor/reflowbutton.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// With 15 sorted runs, the median printed is the eighth, at index 7.
constexpr int Runs = 15;

// A platform that does nothing: the reflow button only sets the busy pointer.
class QuietPlatform : public Platform
{
public:
    // Every override returns an empty, false or zero result, or does nothing, so nothing outside
    // the process is touched.
    QString programFolder() const override { return {}; }
    QString currentFolder() const override { return {}; }
    bool setCurrentFolder(const QString &) override { return false; }
    int screenHeightTwips() const override { return 12000; }
    void setBusyPointer(bool) override {}
    void processEvents() override {}
    void sleep(int) override {}
    void clearClipboard() override {}
    void setClipboardText(const QString &) override {}
    void setClipboardImage(const QImage &) override {}
    bool runFileDialog(FileDialogKind, FileDialogSettings &) override { return false; }
    int execDialog(QDialog &) override { return 0; }
    bool openInViewer(const QString &) override { return false; }
    Outcome runProgram(const QString &, const QStringList &, int) override
    {
        // The failure keeps any program from being started during the benchmark.
        return Outcome::failed(QStringLiteral("not run in the benchmark"));
    }
    void showReadFailure(const QString &, const QString &) override {}

protected:
    void presentWriteFailure(const QString &, const QString &) override {}
};

// Runs prepare then, timed, command; prints the median and the slowest time.
void measure(const char *name, const std::function<void()> &prepare,
             const std::function<void()> &command)
{
    std::vector<double> times;
    for (int run = 0; run < Runs; ++run) {
        // prepare runs outside the timer, so resetting the body is never counted in a command's
        // time.
        prepare();
        QElapsedTimer timer;
        timer.start();
        command();
        times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    std::printf("%-44s median %7.2f ms   slowest %7.2f ms\n", name, times[times.size() / 2],
                times.back());
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QuietPlatform platform;

    DocumentAide doc;
    Commun commun;
    bool reflowShown = false;
    // Each body change runs the long-line scan, as the main window does. reflowShown records when
    // the scan reports that the reflow button should appear.
    QObject::connect(&doc, &DocumentAide::bodyChanged, [&] {
        if (ReflowButton::bodyChanged(doc, commun))
            reflowShown = true;
    });
    doc.setTitle(QStringLiteral("Benchmark of the editing tools"));

    const EditingBodies bodies;
    const QString &shortLines = bodies.shortLines;
    const QString &longLines = bodies.longLines;

    const struct
    {
        InsertKind kind;
        const char *name;
    } kinds[] = {
        {InsertKind::EqualsRule, "Ajout(0) \"=\" rule"},
        {InsertKind::DashRule, "Ajout(1) \"-\" rule"},
        {InsertKind::StepHeader, "Ajout(2) step-table header"},
        {InsertKind::SpacedTitle, "Ajout(4) spaced title"},
        {InsertKind::Banner, "Ajout(5) ASCII-art banner"},
    };
    // Setting an empty body first makes the second set always differ from what the document holds,
    // even when the previous run left the same text.
    const auto freshBody = [&](const QString &body) {
        commun.A_Recadrer = false;
        doc.setBody(QString());
        doc.setBody(body);
        doc.setBodyCursor(static_cast<int>(body.size()));
    };
    for (const auto &k : kinds) {
        measure((std::string(k.name) + ", cursor at end").c_str(), [&] { freshBody(shortLines); },
                [&] { InsertTools::insert(doc, commun, k.kind, doc.bodyCursor()); });
        measure((std::string(k.name) + ", cursor in middle").c_str(),
                [&] {
                    freshBody(shortLines);
                    // This runs after freshBody, so it replaces the end cursor with one about half
                    // a megabyte in.
                    doc.setBodyCursor(static_cast<int>(shortLines.size() / 2));
                },
                [&] { InsertTools::insert(doc, commun, k.kind, doc.bodyCursor()); });
    }

    measure(
        "Ajout(3) Undo",
        [&] {
            freshBody(shortLines);
            // The rule inserted here gives Undo something to take back; only the undo itself is
            // timed.
            InsertTools::insert(doc, commun, InsertKind::EqualsRule, doc.bodyCursor());
        },
        [&] { InsertTools::undo(doc, commun); });

    measure(
        "Recadre click, long lines", [&] { freshBody(longLines); },
        [&] {
            ReflowButton::click(doc, platform);
            // The reflow changes the body, so the scan may set the flag again; it is cleared after
            // each click.
            reflowShown = false;
        });
    measure(
        "Recadre click, short lines",
        [&] {
            freshBody(shortLines);
            // The flag is set by hand because the short lines give the scan nothing to find. This
            // times a click on a body where no line needs cutting.
            commun.A_Recadrer = true;
        },
        [&] {
            ReflowButton::click(doc, platform);
            reflowShown = false;
        });
    return 0;
}
