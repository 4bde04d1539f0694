#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

// A temporary folder for a test, removed with everything in it at the end of the test.
class TempFolder
{
public:
    // Path of a file in the folder (not created).
    QString path(const QString &name) const { return m_dir.filePath(name); }
    // The folder with a trailing "/".
    QString folder() const { return m_dir.path() + QLatin1Char('/'); }

    // Writes bytes to a file in the folder and returns its path.
    QString write(const QString &name, const QByteArray &bytes) const
    {
        const QString file = path(name);
        QFile out(file);
        if (out.open(QIODevice::WriteOnly))
            out.write(bytes);
        return file;
    }

    // Writes a program (a script with its "#!" line) to a file in the folder that its owner
    // may run, and returns its path.
    QString writeExecutable(const QString &name, const QByteArray &text) const
    {
        const QString file = write(name, text);
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return file;
    }

    // The bytes of a file in the folder (or at a full path); empty when missing.
    static QByteArray read(const QString &file)
    {
        QFile in(file);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }

private:
    QTemporaryDir m_dir;
};
