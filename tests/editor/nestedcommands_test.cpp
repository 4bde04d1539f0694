// What the user does while a command lets pending events run waits until the command has
// ended and then happens in the order given: the files written are those of the commands
// run one after the other, also when the later one writes the same file from an edited
// document.
#include "editor/infopanel.h"
#include "editor/picturebutton.h"
#include "outputsfixture.h"

#include <QImage>
#include <QLineEdit>
#include <QPushButton>

#include <map>
#include <utility>

namespace {

using Files = std::map<QString, QByteArray>;

struct Command
{
    const char *name;
    void (*run)(class NestedCommandsTest &test);
};

class NestedCommandsTest : public OutputsTest
{
public:
    // For the command tables below.
    using OutputsTest::cardStyle;
    using OutputsTest::imageMode;
    using WindowTest::platform;
    using WindowTest::window;

    NestedCommandsTest()
    {
        copyConverters();
        QDir(program.folder()).mkdir(QStringLiteral("docs"));
        docs = program.path(QStringLiteral("docs/"));
    }

    // A fresh window on docs/loan.hlp, the documents folder as at the start of the test.
    HlpGen &startOnLoan()
    {
        QDir folder(docs);
        for (const QString &name : folder.entryList(QDir::Files))
            folder.remove(name);
        writeLines(QStringLiteral("docs/loan.hlp"),
                   {QStringLiteral("Loan"), QStringLiteral("Rate#Term#Pay#Sum#Go#"),
                    QStringLiteral("Clear#"), QStringLiteral("Monthly payment of a loan."),
                    QStringLiteral("Enter the rate first.")});
        writeLines(QStringLiteral("docs/shown.hlp"),
                   {QStringLiteral("Shown"), QStringLiteral("A#B#C#D#E#"), QStringLiteral("F#"),
                    QStringLiteral("Another program.")});
        // Its saved pictures, which an Open of shown.hlp loads into the window's picture
        // surfaces: a picture command run around it saves the picture it drew, not what its
        // surface shows by then.
        for (const auto &[name, colour] :
             {std::pair{"shown.BMP", Qt::magenta}, std::pair{"shown.CRD", Qt::cyan}}) {
            QImage picture(24, 8, QImage::Format_RGB32);
            picture.fill(colour);
            EXPECT_TRUE(picture.save(docs + QString::fromLatin1(name), "BMP"));
        }
        commun = Commun();
        document.clearFields();
        document.resetRows();
        platform.fileDialogAnswers.clear();
        platform.dialogHandlers.clear();
        platform.duringEvents.clear();
        platform.writeFailures.clear();
        HlpGen &w = startActive(docs + QStringLiteral("loan.hlp"));
        platform.processEventsCalls = 0;
        return w;
    }

    Files files() const
    {
        Files found;
        for (const QString &name : QDir(docs).entryList(QDir::Files))
            found[name] = TempFolder::read(docs + name);
        return found;
    }

    // Keys and clicks as the window system gives them: to the main window's QWindow first,
    // which passes them on to its shortcuts and controls.
    void press(Qt::Key key) { QTest::keyClick(window->windowHandle(), key, Qt::AltModifier); }
    void click(QWidget *control)
    {
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                          control->mapTo(window.get(), control->rect().center()));
    }
    // Clicks the title field, types "Z" at the end of the title, then gives command.
    void editTitleThen(const Command &command)
    {
        click(window->titleField());
        QTest::keyClick(window->windowHandle(), Qt::Key_End);
        QTest::keyClick(window->windowHandle(), 'Z');
        command.run(*this);
    }

    QString docs;
};

// The commands that let events run, each with the answers of its own dialogs.
const Command Outer[] = {
    {"Alt+H",
     [](NestedCommandsTest &t) {
         t.platform.dialogHandlers.push_back(NestedCommandsTest::imageMode(2));
         t.press(Qt::Key_H);
     }},
    {"Alt+B",
     [](NestedCommandsTest &t) {
         t.platform.dialogHandlers.push_back(NestedCommandsTest::cardStyle(1));
         t.press(Qt::Key_B);
     }},
    {"Alt+C",
     [](NestedCommandsTest &t) {
         t.platform.dialogHandlers.push_back(NestedCommandsTest::cardStyle(2));
         t.press(Qt::Key_C);
     }},
    {"Generate page.htm",
     [](NestedCommandsTest &t) {
         t.platform.fileDialogAnswers.push_back(t.docs + QStringLiteral("page.htm"));
         t.platform.dialogHandlers.push_back(NestedCommandsTest::imageMode(2));
         t.click(t.window->generateButton());
     }},
};

// The commands started meanwhile.
const Command Inner[] = {
    {"Alt+S", [](NestedCommandsTest &t) { t.press(Qt::Key_S); }},
    {"Alt+I", [](NestedCommandsTest &t) { t.press(Qt::Key_I); }},
    {"Open shown.hlp",
     [](NestedCommandsTest &t) {
         t.platform.fileDialogAnswers.push_back(t.docs + QStringLiteral("shown.hlp"));
         t.click(t.window->openButton());
     }},
    {"New", [](NestedCommandsTest &t) { t.click(t.window->newButton()); }},
    {"Generate other.hlp",
     [](NestedCommandsTest &t) {
         t.platform.fileDialogAnswers.push_back(t.docs + QStringLiteral("other.hlp"));
         t.click(t.window->generateButton());
     }},
    // An edit, then the file that an outer command writes, written again.
    {"title edited, Alt+H", [](NestedCommandsTest &t) { t.editTitleThen(Outer[0]); }},
    {"title edited, Alt+B", [](NestedCommandsTest &t) { t.editTitleThen(Outer[1]); }},
    {"title edited, Alt+C", [](NestedCommandsTest &t) { t.editTitleThen(Outer[2]); }},
    {"title edited, Generate page.htm", [](NestedCommandsTest &t) { t.editTitleThen(Outer[3]); }},
};

} // namespace

TEST_F(NestedCommandsTest, WhatIsGivenWhileACommandLetsEventsRunFollowsItInOrder)
{
    for (const Command &outer : Outer) {
        for (const Command &inner : Inner) {
            SCOPED_TRACE(std::string(inner.name) + " while " + outer.name + " runs");
            // What the two write when one is given after the other has ended: the first from
            // the document it started on, the second from the document as it then stands.
            startOnLoan();
            outer.run(*this);
            const int points = platform.processEventsCalls;
            inner.run(*this);
            const Files expected = files();
            ASSERT_TRUE(platform.writeFailures.empty());
            ASSERT_GT(points, 0);

            for (int point = 0; point < points; ++point) {
                SCOPED_TRACE("events let run for the " + std::to_string(point + 1) + ". time");
                startOnLoan();
                platform.duringEvents.resize(point);
                platform.duringEvents.push_back([this, &inner] { inner.run(*this); });
                outer.run(*this);
                EXPECT_TRUE(platform.duringEvents.empty());

                const Files written = files();
                for (const auto &[name, bytes] : expected) {
                    const auto found = written.find(name);
                    EXPECT_TRUE(found != written.end() && found->second == bytes)
                        << name.toStdString() << " does not hold what it should";
                }
                for (const auto &[name, bytes] : written)
                    EXPECT_TRUE(expected.count(name)) << name.toStdString() << " was written";
                EXPECT_TRUE(platform.writeFailures.empty());
            }
        }
    }
}

TEST_F(NestedCommandsTest, InformationPanelSavesTheFileItWasOpenedOn)
{
    // The panel opened on loan, then a command that makes another document current.
    for (const Command &between : {Inner[2], Inner[4]}) {
        SCOPED_TRACE(between.name);
        HlpGen &w = startOnLoan();
        press(Qt::Key_I);
        const Files opened = files();
        ASSERT_TRUE(opened.count(QStringLiteral("loan.infos")));
        between.run(*this);
        const Files before = files();
        w.infoPanel()->field(1)->setText(QStringLiteral("Ann"));
        QTest::mouseClick(w.infoPanel()->confirmButton(), Qt::LeftButton);

        Files expected = before;
        expected[QStringLiteral("loan.infos")] = "[Documentation]\r\nProgrammeur=Ann\r\n"
                                                 "Date=2021\r\nModule=ML01\r\n"
                                                 "Partition=989.999\r\nPC100=Non\r\n";
        EXPECT_EQ(files(), expected);
        EXPECT_TRUE(w.infoPanel()->isHidden());
        EXPECT_TRUE(platform.writeFailures.empty());
    }
}
