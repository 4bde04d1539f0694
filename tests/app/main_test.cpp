#include "tempfolder.h"

#include <QDeadlineTimer>
#include <QProcess>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

// Words that Qt takes for its own options name the user's file all the same: the tool starts
// on it, and Qt neither complains about the option's value nor gives up. Qt's complaints
// name that value; the tool itself prints nothing about the file.
TEST(HlpGen, StartsOnAFileNamedLikeAnOptionOfQt)
{
    struct Case
    {
        QStringList words; // as the shell hands them over
        QString fileName;  // the file they name
        QString nameInAComplaint;
    };
    const Case cases[] = {
        {{u"-stylesheet=sty.hlp"_s}, u"-stylesheet=sty.hlp"_s, u"sty.hlp"_s},
        {{u"-style=x.hlp"_s}, u"-style=x.hlp"_s, u"x.hlp"_s},
        {{u"-platform"_s, u"y.hlp"_s}, u"-platform y.hlp"_s, u"y.hlp"_s},
    };
    TempFolder folder;
    std::vector<std::unique_ptr<QProcess>> runs;
    for (const Case &c : cases) {
        folder.write(c.fileName, "Title\r\n#\r\n#\r\nbody {\r\n");
        auto process = std::make_unique<QProcess>();
        process->setWorkingDirectory(folder.folder());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s); // still heeded
        process->setProcessEnvironment(environment);
        process->start(QStringLiteral(HLP_PROGRAM_FOLDER "/hlpgen"), c.words);
        ASSERT_TRUE(process->waitForStarted(10000));
        runs.push_back(std::move(process));
    }
    // The tool runs until its window is closed; it is given a moment to go wrong.
    const QDeadlineTimer moment(1500);
    for (std::size_t i = 0; i < runs.size(); ++i) {
        QProcess &process = *runs[i];
        const bool ended =
            process.waitForFinished(int(std::max<qint64>(moment.remainingTime(), 1)));
        if (!ended) {
            process.kill();
            process.waitForFinished(10000);
        }
        const QByteArray errors = process.readAllStandardError();
        EXPECT_FALSE(ended) << cases[i].fileName.toStdString() << ": " << errors.data();
        EXPECT_FALSE(errors.contains(cases[i].nameInAComplaint.toUtf8()))
            << cases[i].fileName.toStdString() << ": " << errors.data();
    }
}
