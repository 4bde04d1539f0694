/*
 * Writes a file whole or not at all. write matches the name's letter case to the file on disk and
 * refuses a folder. It then lets fill write into a QSaveFile, commits it, and reports any
 * failure's reason through error. writeFile fills with one byte array.
 */
#include "platform/safewrite.h"

#include "platform/pathcase.h"

#include <QFileInfo>
#include <QSaveFile>

namespace SafeWrite {

bool write(const QString &path, const std::function<bool(QIODevice &)> &fill, QString *error)
{
    auto fail = [error](const QString &reason) {
        if (error)
            *error = reason;
        return false;
    };
    if (path.isEmpty())
        return fail(QStringLiteral("no file name"));
    const QString target = PathCase::resolve(path);
    if (QFileInfo(target).isDir())
        return fail(QStringLiteral("a folder has that name"));
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    // The reason is read before cancelWriting, and an empty or generic one is replaced by a plain
    // text.
    if (!fill(file)) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return fail(reason.isEmpty() || reason == QLatin1String("Unknown error")
                        ? QStringLiteral("the data could not be written")
                        : reason);
    }
    if (!file.commit())
        return fail(file.errorString());
    return true;
}

bool writeFile(const QString &path, const QByteArray &bytes, QString *error)
{
    return write(
        path, [&bytes](QIODevice &device) { return device.write(bytes) == bytes.size(); }, error);
}

} // namespace SafeWrite
