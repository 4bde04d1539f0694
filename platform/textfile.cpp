/*
 * Reads a whole file into memory and hands it out line by line, and collects written text in
 * memory until one safe commit. TextCodec converts the text both ways.
 */
#include "platform/textfile.h"

#include "platform/pathcase.h"
#include "platform/safewrite.h"
#include "platform/textcodec.h"

#include <QFile>
#include <QFileInfo>

#include <cstring>

bool readFileBytes(const QString &path, QByteArray &data, QString *error)
{
    data.clear();
    const auto fail = [error](const QString &reason) {
        if (error)
            *error = reason;
        return false;
    };
    if (path.isEmpty())
        return fail(QStringLiteral("no file name"));
    const QString resolved = PathCase::resolve(path);
    const QFileInfo info(resolved);
    if (info.isDir())
        return fail(QStringLiteral("a folder has that name"));
    // Something that exists but is neither a folder nor a regular file, such as a named pipe or a
    // device, is refused before it is opened.
    if (info.exists() && !info.isFile())
        return fail(QStringLiteral("not a regular file"));
    QFile file(resolved);
    if (!file.open(QIODevice::ReadOnly))
        return fail(file.errorString());
    data = file.readAll();
    // A failed read leaves data empty, never holding part of the file.
    if (file.error() != QFileDevice::NoError) {
        data.clear();
        return fail(file.errorString());
    }
    return true;
}

bool TextFileReader::open(const QString &path)
{
    m_pos = 0;
    m_error.clear();
    return readFileBytes(path, m_data, &m_error);
}

// Only CR ends a line, and an LF right after it is skipped: "a\r\nb\rc" gives "a", "b", "c". A
// lone LF stays in the line, and past the end of the data each call returns an empty line.
QString TextFileReader::readLine()
{
    const qsizetype size = m_data.size();
    const char *data = m_data.constData();
    const qsizetype start = m_pos;
    const void *cr = std::memchr(data + start, '\r', static_cast<std::size_t>(size - start));
    const qsizetype end = cr ? static_cast<const char *>(cr) - data : size;
    m_pos = end;
    if (m_pos < size) { // at a CR
        ++m_pos;
        if (m_pos < size && data[m_pos] == '\n')
            ++m_pos;
    }
    return TextCodec::decode(QByteArrayView(data + start, end - start));
}

void TextFileWriter::writeLine(QStringView text)
{
    m_data += TextCodec::encode(text);
    m_data += "\r\n";
}

void TextFileWriter::write(QStringView text)
{
    m_data += TextCodec::encode(text);
}

bool TextFileWriter::commit(const QString &path)
{
    return SafeWrite::writeFile(path, m_data, &m_error);
}
