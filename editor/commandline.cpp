#include "editor/commandline.h"

#include "document/blanks.h"

QString commandLineArgument(const QStringList &arguments)
{
    return arguments.mid(1).join(QLatin1Char(' '));
}

QString commandLinePath(const QString &argument)
{
    QString path = Blanks::trimmed(argument).toString();
    if (path.contains(QLatin1Char('"'))) {
        path.remove(0, 1);
        const qsizetype quote = path.indexOf(QLatin1Char('"'));
        if (quote >= 0)
            path.truncate(quote);
    }
    return path;
}
