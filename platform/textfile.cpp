#include "platform/textfile.h"

#include "platform/pathcase.h"
#include "platform/safewrite.h"
#include "platform/textcodec.h"

#include <QFile>
#include <QFileInfo>

#include <cstring>

bool TextFileReader::open(const QString &path)
{
    m_data.clear();
    m_pos = 0;
    m_error.clear();
    const QString resolved = PathCase::resolve(path);
    if (QFileInfo(resolved).isDir()) {
        m_error = QStringLiteral("is a folder");
        return false;
    }
    QFile file(resolved);
    if (!file.open(QIODevice::ReadOnly)) {
        m_error = file.errorString();
        return false;
    }
    m_data = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        m_error = file.errorString();
        m_data.clear();
        return false;
    }
    return true;
}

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
