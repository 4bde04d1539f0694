// A document file that is there but cannot be read, at start-up, through Open and as the
// help file beside a listing: one message names the file and the reason, and the document
// lets go of the file, since the empty document shown in its place would replace it at the
// next save. A missing file starts a new document in silence.
#include "editor/commandline.h"
#include "files/filereasons.h"
#include "filestate.h"
#include "normaluser.h"
#include "oddfiles.h"
#include "outputsfixture.h"

#include <QPushButton>
#include <QTest>

#include <optional>
#include <string_view>

namespace {

struct Unreadable
{
    OddFile file;
    std::optional<QString> reason; // none: passed over in silence
};

class ReadFailuresTest : public OutputsTest
{
protected:
    // The odd files, each named prime.hlp with a listing prime.kvp beside it, and a link to
    // a character device. A folder counts as no file.
    std::vector<Unreadable> unreadableFiles()
    {
        std::vector<Unreadable> files;
        for (const OddFile &file : oddFiles(folder, QStringLiteral("prime.hlp"))) {
            const QString kind = QString::fromLatin1(file.kind);
            std::optional<QString> reason;
            if (kind == u"pipe")
                reason = FileReason::notRegularFile();
            else if (kind == u"huge")
                reason = FileReason::tooLarge();
            else if (kind == u"unreadable")
                reason = QStringLiteral("Permission denied");
            files.push_back({file, reason});
        }
        QDir(folder.folder()).mkdir(QStringLiteral("device"));
        const QString device = folder.path(QStringLiteral("device/prime.hlp"));
        if (QFile::link(QStringLiteral("/dev/null"), device))
            files.push_back({{"link to a device", folder.path(QStringLiteral("device/")), device},
                             FileReason::notRegularFile()});
        for (const Unreadable &u : files)
            folder.write(QString(u.file.folder).remove(folder.folder()) +
                             QStringLiteral("prime.kvp"),
                         "// From listing\r\nLBL A\r\n");
        return files;
    }

    void open(HlpGen &w, const QString &path)
    {
        platform.fileDialogAnswers.push_back(path);
        QTest::mouseClick(w.openButton(), Qt::LeftButton);
    }

    // The three ways a document file is read, each starting the window with startOn: given
    // at start-up, chosen in Open, and found as the help file beside a listing.
    struct Route
    {
        const char *route;
        std::function<void()> read;
    };
    std::vector<Route> routesTo(const Unreadable &u,
                                std::function<HlpGen &(const QString &)> startOn)
    {
        const QString listing = u.file.folder + QStringLiteral("prime.kvp");
        return {
            {"start-up", [=] { startOn(u.file.path); }},
            {"open", [=, this] { open(startOn(QString()), u.file.path); }},
            {"beside a listing", [=] { startOn(listing); }},
        };
    }

    void expectTold(const Unreadable &u)
    {
        if (!u.reason) {
            EXPECT_TRUE(platform.readFailures.empty());
            return;
        }
        ASSERT_EQ(platform.readFailures.size(), 1u);
        EXPECT_EQ(platform.readFailures[0].first, u.file.path);
        EXPECT_EQ(platform.readFailures[0].second, *u.reason);
        platform.readFailures.clear();
    }

    TempFolder folder;
};

} // namespace

TEST_F(ReadFailuresTest, FileThatIsThereButCannotBeReadIsToldOnce)
{
    NormalUser::alsoRunInChild();
    for (const Unreadable &u : unreadableFiles()) {
        SCOPED_TRACE(u.file.kind);
        const QString listing = u.file.folder + QStringLiteral("prime.kvp");
        for (const Route &route :
             routesTo(u, [this](const QString &path) -> HlpGen & { return start(path); })) {
            SCOPED_TRACE(route.route);
            commun = Commun();
            document.clearFields();
            EXPECT_TRUE(returnsAtOnceHere(u.file.path, route.read));
            expectTold(u);
            EXPECT_EQ(document.title(), QStringLiteral("Prime"));
            // The caption names the file's base name, read or not.
            EXPECT_EQ(commun.NomBase, QStringLiteral("prime"));
            EXPECT_EQ(window->windowTitle(), QStringLiteral("P1 - prime"));
            if (u.reason) {
                // The load ends there with nothing read, and without a current file.
                EXPECT_TRUE(commun.Fichier.isEmpty());
                EXPECT_TRUE(document.caption(5).isEmpty());
            }
            if (!u.reason && route.route == std::string_view("beside a listing")) {
                EXPECT_EQ(commun.Fichier, listing); // a folder is no help file
                EXPECT_EQ(document.caption(5), QStringLiteral("From listing"));
            }
        }
    }
}

TEST_F(ReadFailuresTest, NextSaveAsksWhereToWriteAndACancelLeavesTheFileAsItWas)
{
    NormalUser::alsoRunInChild(); // the file without read permission
    for (const Unreadable &u : unreadableFiles()) {
        if (!u.reason)
            continue; // a folder is no file to replace
        SCOPED_TRACE(u.file.kind);
        for (const Route &route :
             routesTo(u, [this](const QString &path) -> HlpGen & { return startActive(path); })) {
            SCOPED_TRACE(route.route);
            commun = Commun();
            document.clearFields();
            const FileState before(u.file.path);
            const QStringList entries = QDir(u.file.folder).entryList(QDir::AllEntries);
            EXPECT_TRUE(returnsAtOnceHere(u.file.path, route.read));
            platform.fileDialogKinds.clear();
            platform.fileDialogsShown.clear();
            press(Qt::Key_S); // the Save dialog has no answer: cancelled

            EXPECT_EQ(platform.fileDialogKinds, std::vector{FileDialogKind::Save});
            ASSERT_EQ(platform.fileDialogsShown.size(), 1u);
            EXPECT_EQ(platform.fileDialogsShown[0].fileName, QStringLiteral("prime"));
            EXPECT_EQ(FileState(u.file.path), before);
            EXPECT_EQ(QDir(u.file.folder).entryList(QDir::AllEntries), entries);
            EXPECT_TRUE(platform.writeFailures.empty());
            platform.readFailures.clear();
        }
    }
}

TEST_F(ReadFailuresTest, MissingFileStartsANewDocumentInSilence)
{
    const QString missing = folder.path(QStringLiteral("new.hlp"));
    const QString listing = folder.write(QStringLiteral("prog.kvp"), "// Go\r\nLBL A\r\n");
    start(missing);
    open(*window, folder.path(QStringLiteral("gone.kvp")));
    start(listing); // no help file beside it
    EXPECT_EQ(document.caption(5), QStringLiteral("Go"));
    start(missing);
    EXPECT_EQ(commun.Fichier, missing);
    EXPECT_EQ(document.title(), QStringLiteral("New"));
    EXPECT_TRUE(platform.readFailures.empty());
}

// The message names the file as it stands on disk when the name given differs from it in
// letter case only.
TEST_F(ReadFailuresTest, FailureNamesTheFileAsItStandsOnDisk)
{
    for (const OddFile &file : oddFiles(folder, QStringLiteral("PRIME.HLP"))) {
        if (file.kind == std::string_view("folder"))
            continue; // a folder counts as no file
        SCOPED_TRACE(file.kind);
        const QString given = file.folder + QStringLiteral("prime.hlp");
        const struct
        {
            const char *route;
            std::function<void()> read;
        } routes[] = {
            {"start-up", [&] { start(given); }},
            {"open", [&] { open(start(), given); }},
        };
        for (const auto &route : routes) {
            SCOPED_TRACE(route.route);
            EXPECT_TRUE(returnsAtOnceHere(file.path, route.read));
            ASSERT_EQ(platform.readFailures.size(), 1u);
            EXPECT_EQ(platform.readFailures[0].first.toStdString(), file.path.toStdString());
            platform.readFailures.clear();
        }
    }
}
