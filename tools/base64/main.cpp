// base64 INPUT TEXT: writes the Base64 encoding (RFC 4648) of INPUT's bytes into TEXT, in
// lines of 76 characters ending in CR LF. Exits 1 with a one-line message on bad arguments,
// an input that cannot be read, or an output that cannot be written; the output is
// replaced atomically, so a failed write leaves no text file (and a previous one as it was).
#include "files/filesizesignal.h"
#include "files/inputfile.h"
#include "files/safewrite.h"

#include <QByteArray>
#include <QString>

#include <cstdio>

namespace {

constexpr qsizetype LineLength = 76;

int failure(const QString &message)
{
    std::fprintf(stderr, "base64: %s\n", qPrintable(message));
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    catchFileSizeSignal();

    if (argc != 3 || argv[1][0] == '\0' || argv[2][0] == '\0')
        return failure(QStringLiteral("usage: base64 INPUT TEXT"));
    const QString inputPath = QString::fromLocal8Bit(argv[1]);
    const QString textPath = QString::fromLocal8Bit(argv[2]);

    QByteArray bytes;
    if (const Outcome read = InputFile::readAll(inputPath, bytes); !read)
        return failure(QStringLiteral("cannot read %1: %2").arg(inputPath, read.reason()));

    const QByteArray encoded = bytes.toBase64();
    QByteArray text;
    text.reserve(encoded.size() + (encoded.size() / LineLength + 1) * 2);
    for (qsizetype pos = 0; pos < encoded.size(); pos += LineLength) {
        text += encoded.mid(pos, LineLength);
        text += "\r\n";
    }

    if (const Outcome written = SafeWrite::writeFile(textPath, text); !written)
        return failure(QStringLiteral("cannot write %1: %2").arg(textPath, written.reason()));
    return 0;
}
