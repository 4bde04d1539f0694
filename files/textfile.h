#pragma once

#include "files/outcome.h"

#include <QByteArray>
#include <QString>

// Reads an 8-bit text file line by line. A line ends at CR LF or at a lone CR; a lone LF
// is an ordinary character of its line. The file is read whole when opened and closed
// at once, so a reader never holds a file open.
class TextFileReader
{
public:
    // Reads the file at path as InputFile::readAll does, and fails for its reasons: missing,
    // not a regular file, too large or unreadable.
    Outcome open(const QString &path);

    bool atEnd() const { return m_pos >= m_data.size(); }
    // Bytes not read yet; what the rest of the file decodes to has as many characters.
    qsizetype bytesLeft() const { return m_data.size() - m_pos; }

    // The next line without its line end; an empty string at the end.
    QString readLine();

private:
    QByteArray m_data;
    qsizetype m_pos = 0;
};

// Builds an 8-bit text file in memory and writes it in one go through an atomic replace,
// so a failed write leaves the previous file as it was.
class TextFileWriter
{
public:
    // Appends text and CR LF.
    void writeLine(QStringView text);
    // Appends text without a line end.
    void write(QStringView text);

    const QByteArray &bytes() const { return m_data; }

    // Writes the bytes to path, replacing the file there (matched without regard to case).
    // Fails with SafeWrite's reasons when the file cannot be written.
    Outcome commit(const QString &path);

private:
    QByteArray m_data;
};
