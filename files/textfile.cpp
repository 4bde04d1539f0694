/*
 * Holds a whole file in memory, cut into lines at each CR; the writer gathers encoded text for one
 * replacing write.
 */
#include "files/textfile.h"

#include "files/inputfile.h"
#include "files/safewrite.h"
#include "files/textcodec.h"

#include <cstring>

Outcome TextFileReader::open(const QString &path)
{
    // Reset before reading, so a reopened reader starts at the first line.
    m_pos = 0;
    return InputFile::readAll(path, m_data);
}

QString TextFileReader::readLine()
{
    const qsizetype size = m_data.size();
    const char *data = m_data.constData();
    const qsizetype start = m_pos;
    const void *cr = std::memchr(data + start, '\r', static_cast<std::size_t>(size - start));
    const qsizetype end = cr ? static_cast<const char *>(cr) - data : size;
    m_pos = end;
    // For "a\r\nb", end is 1 and the next line starts at 3.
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

Outcome TextFileWriter::commit(const QString &path)
{
    return SafeWrite::writeFile(path, m_data);
}
