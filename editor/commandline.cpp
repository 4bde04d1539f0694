#include "editor/commandline.h"

#include "document/blanks.h"
#include "platform/pathcase.h"

#include <QFileInfo>
#include <QStringList>

QString commandLineArgument(int argc, const char *const argv[])
{
    QStringList words;
    for (int i = 1; i < argc; ++i)
        words << QString::fromLocal8Bit(argv[i]);
    return words.join(QLatin1Char(' '));
}

QString commandLinePath(const QString &argument)
{
    QString path = Blanks::trimmed(argument).toString();
    if (path.contains(QLatin1Char('"')) && !QFileInfo(PathCase::resolve(path)).isFile()) {
        path.remove(0, 1);
        const qsizetype quote = path.indexOf(QLatin1Char('"'));
        if (quote >= 0)
            path.truncate(quote);
    }
    return path;
}
