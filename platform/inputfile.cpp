#include "platform/inputfile.h"

#include "platform/pathcase.h"

#include <QFile>
#include <QFileInfo>

#include <new>

namespace InputFile {

namespace {

bool fail(QString *error, const QString &reason)
{
    if (error)
        *error = reason;
    return false;
}

} // namespace

bool check(const QString &path, QString *error)
{
    if (path.isEmpty())
        return fail(error, QStringLiteral("no file name"));
    const QFileInfo info(path);
    if (!info.exists())
        return fail(error, QStringLiteral("no such file"));
    if (info.isDir())
        return fail(error, QStringLiteral("a folder has that name"));
    if (!info.isFile())
        return fail(error, QStringLiteral("not a regular file"));
    if (info.size() > MaxBytes)
        return fail(error, QStringLiteral("larger than %1 MiB").arg(MaxBytes >> 20));
    return true;
}

bool readAll(const QString &path, QByteArray &data, QString *error)
{
    data.clear();
    if (path.isEmpty())
        return fail(error, QStringLiteral("no file name"));
    const QString resolved = PathCase::resolve(path);
    if (!check(resolved, error))
        return false;
    QFile file(resolved);
    if (!file.open(QIODevice::ReadOnly))
        return fail(error, file.errorString());
    try {
        data = file.readAll();
    } catch (const std::bad_alloc &) {
        data.clear();
        return fail(error, QStringLiteral("not enough memory to read it"));
    }
    if (file.error() != QFileDevice::NoError) {
        data.clear();
        return fail(error, file.errorString());
    }
    return true;
}

} // namespace InputFile
