// Every file the window writes, on a disk that refuses the write: the file that was there
// stays byte for byte and one message names it with the system's reason.
#include "editor/infopanel.h"
#include "editor/picturebutton.h"
#include "editor/picturesurface.h"
#include "files/filereasons.h"
#include "filesizelimit.h"
#include "normaluser.h"
#include "oddfiles.h"
#include "outputsfixture.h"
#include "settings/settingsfile.h"

#include <QLineEdit>

#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class WriteFailuresTest : public OutputsTest
{
protected:
    // A body whose page and help file are larger than the work files of the page (the
    // strip bitmap of 110,214 bytes), so that a limit can refuse the one and not the others.
    static QString largeBody()
    {
        QStringList lines;
        for (int i = 0; i < 2500; ++i)
            lines << QStringLiteral("Line %1 of a body long enough to fill a large page.").arg(i);
        return lines.join(QStringLiteral("\r\n"));
    }

    void expectOneFailure(const QString &file, const QString &reason)
    {
        ASSERT_EQ(platform.writeFailures.size(), 1u);
        EXPECT_EQ(platform.writeFailures[0].first, file);
        EXPECT_EQ(platform.writeFailures[0].second, reason);
    }
};

constexpr rlim_t NoLimit = RLIM_INFINITY;
// Above each work file of the page (the strip bitmap, its PNG and Base64 text), below the
// page of a large body.
constexpr rlim_t AbovePageWorkFiles = 140'000;

} // namespace

TEST_F(WriteFailuresTest, FullDiskKeepsEachPreviousFileAndTellsItOnce)
{
    struct Case
    {
        const char *name;
        const char *file;    // relative to the listing's folder
        QByteArray previous; // empty: no file there before
        rlim_t limit;
        std::function<void(HlpGen &)> command;
    };
    std::optional<FileSizeLimit> lateLimit;
    const QByteArray infos = "[Documentation]\r\nProgrammeur=Ada\r\nPC100=Oui\r\n";
    const Case cases[] = {
        {"Alt+S", "prime.hlp", "previous help", 0, [this](HlpGen &) { press(Qt::Key_S); }},
        {"Alt+B", "prime.BMP", "previous strip", 0,
         [this](HlpGen &) {
             platform.dialogHandlers.push_back(cardStyle(1));
             press(Qt::Key_B);
         }},
        {"Alt+C", "prime.CRD", "previous card", 0,
         [this](HlpGen &) {
             platform.dialogHandlers.push_back(cardStyle(2));
             press(Qt::Key_C);
         }},
        {"Alt+H, picture inside", "prime.HTM", "previous page", AbovePageWorkFiles,
         [this](HlpGen &) {
             document.setBody(largeBody());
             platform.dialogHandlers.push_back(imageMode(1));
             press(Qt::Key_H);
         }},
        // The message names the file that was kept under its name on disk.
        {"Alt+H over a page named in small letters", "prime.htm", "previous page",
         AbovePageWorkFiles,
         [this](HlpGen &) {
             document.setBody(largeBody());
             platform.dialogHandlers.push_back(imageMode(1));
             press(Qt::Key_H);
         }},
        {"Alt+B over a strip named in small letters", "prime.bmp", "previous strip", 0,
         [this](HlpGen &) {
             platform.dialogHandlers.push_back(cardStyle(1));
             press(Qt::Key_B);
         }},
        {"Alt+H, picture beside, the page", "prime.HTM", "previous page", AbovePageWorkFiles,
         [this](HlpGen &) {
             document.setBody(largeBody());
             platform.dialogHandlers.push_back(imageMode(2));
             press(Qt::Key_H);
         }},
        {"Alt+H, picture beside, the picture", "prime_HTM.png", "previous picture", NoLimit,
         [this, &lateLimit](HlpGen &w) {
             // The disk fills once the converters have made the picture.
             platform.afterProgram = [&lateLimit](const QStringList &run) {
                 if (QFileInfo(run[0]).fileName() == QLatin1String("base64"))
                     lateLimit.emplace(QFileInfo(run[1]).size() - 1);
             };
             platform.dialogHandlers.push_back(imageMode(2));
             w.picHtml()->hide();
             press(Qt::Key_H);
             platform.afterProgram = nullptr;
             lateLimit.reset();
             // The page itself was written: the HTML button shows it.
             EXPECT_TRUE(Fic_Existe(outputPath(w.commun().Fichier, QStringLiteral(".HTM"))));
             EXPECT_FALSE(w.picHtml()->isHidden());
         }},
        {"Alt+I creating the file", "prime.infos", QByteArray(), 0,
         [this](HlpGen &) { press(Qt::Key_I); }},
        {"tick button", "prime.infos", infos, 0,
         [this](HlpGen &w) {
             press(Qt::Key_I);
             w.infoPanel()->field(1)->setText(QStringLiteral("Bob"));
             QTest::mouseClick(w.infoPanel()->confirmButton(), Qt::LeftButton);
         }},
        {"closing", "../Sorbane.ini", "; kept by hand\r\n[CHOIX]\r\nLangue=FR\r\nCadrage=Oui\r\n",
         0,
         [this](HlpGen &w) {
             commun.CodeLangue = QStringLiteral("EN");
             EXPECT_TRUE(w.close());
             EXPECT_FALSE(w.isVisible());
         }},
    };
    copyConverters();
    int number = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString folder = QStringLiteral("case%1/").arg(++number);
        QDir(program.folder()).mkdir(folder);
        const QString listing = writeListing(folder + QStringLiteral("prime.kvp"));
        const QString file = QDir::cleanPath(program.path(folder + QString::fromLatin1(c.file)));
        if (!c.previous.isEmpty())
            program.write(QDir(program.folder()).relativeFilePath(file), c.previous);
        HlpGen &w = startActive(listing);
        platform.writeFailures.clear();
        {
            FileSizeLimit limit(c.limit);
            c.command(w);
        }
        expectOneFailure(file, QStringLiteral("File too large"));
        EXPECT_EQ(QFile::exists(file), !c.previous.isEmpty());
        EXPECT_EQ(TempFolder::read(file), c.previous);
    }
}

TEST_F(WriteFailuresTest, ReadOnlyProgramFolderIsToldAtClosing)
{
    if (NormalUser::ranInChild())
        return; // root writes into a read-only folder
    const QByteArray previous = "[CHOIX]\r\nLangue=FR\r\n";
    const QString settings = program.write(QStringLiteral("Sorbane.ini"), previous);
    HlpGen &w = start();
    commun.CodeLangue = QStringLiteral("EN");
    QFile::setPermissions(program.folder(), QFile::ReadOwner | QFile::ExeOwner);
    EXPECT_TRUE(w.close());
    QFile::setPermissions(program.folder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    expectOneFailure(settings, QStringLiteral("Permission denied"));
    EXPECT_EQ(TempFolder::read(settings), previous);
    EXPECT_FALSE(w.isVisible());
}

TEST_F(WriteFailuresTest, TargetThatIsNotARegularFileIsToldAndLeftAsItIs)
{
    // Beside the listing, where Alt+S and Alt+B write, a named pipe and a loop of links, made
    // once the listing is read (a help file beside it that cannot be read would take its
    // place and leave the document without a file).
    QDir(program.folder()).mkdir(QStringLiteral("odd"));
    const QString listing = writeListing(QStringLiteral("odd/prime.kvp"));
    HlpGen &w = startActive(listing);
    const QString pipe = program.path(QStringLiteral("odd/prime.hlp"));
    ASSERT_TRUE(makeNamedPipe(pipe));
    const QString loop = program.path(QStringLiteral("odd/prime.BMP"));
    ASSERT_TRUE(QFile::link(QStringLiteral("prime.BMP"), loop));
    platform.writeFailures.clear();

    EXPECT_TRUE(returnsAtOnceHere(pipe, [this] { press(Qt::Key_S); }));
    expectOneFailure(pipe, FileReason::notRegularFile());
    platform.writeFailures.clear();
    platform.dialogHandlers.push_back(cardStyle(1));
    press(Qt::Key_B);
    expectOneFailure(loop, FileReason::notRegularFile());
    EXPECT_TRUE(w.bande()->isHidden()); // no preview of what was not written

    struct stat status = {};
    EXPECT_EQ(::lstat(QFile::encodeName(pipe).constData(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
    EXPECT_EQ(QFileInfo(loop).symLinkTarget(), loop);
}
