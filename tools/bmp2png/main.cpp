// bmp2png BITMAP: writes the PNG of the picture in BITMAP beside it, under the same name
// with the extension ".png". Exits 1 with a one-line message on bad arguments, a file that
// the tool's own bitmap loader refuses (with its reason: missing, not a regular file, too
// large, unreadable, cut short, not a picture), or an output
// that cannot be written; the output is replaced atomically, so a failed write leaves no
// PNG (and a previous one as it was).
#include "files/bitmapfile.h"
#include "files/filesizesignal.h"
#include "files/safewrite.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QString>

#include <cstdio>

namespace {

int failure(const QString &message)
{
    std::fprintf(stderr, "bmp2png: %s\n", qPrintable(message));
    return 1;
}

// The bitmap's path with its last extension (if any) replaced by ".png".
QString pngPathFor(const QString &bitmapPath)
{
    const QFileInfo info(bitmapPath);
    const QString name = info.fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString stem = dot > 0 ? name.left(dot) : name;
    const QString folder = bitmapPath.left(bitmapPath.size() - name.size());
    return folder + stem + QLatin1String(".png");
}

} // namespace

int main(int argc, char **argv)
{
    catchFileSizeSignal();

    if (argc != 2 || argv[1][0] == '\0')
        return failure(QStringLiteral("usage: bmp2png BITMAP"));
    const QString bitmapPath = QString::fromLocal8Bit(argv[1]);

    QImage image;
    if (const Outcome read = loadBitmap(bitmapPath, image); !read)
        return failure(QStringLiteral("cannot read %1: %2").arg(bitmapPath, read.reason()));

    const QString pngPath = pngPathFor(bitmapPath);
    // Encoded in memory first: a failed write is then told by this program alone, in one
    // line, rather than by the PNG library as well.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image))
        return failure(QStringLiteral("cannot encode %1: %2").arg(pngPath, writer.errorString()));
    if (const Outcome written = SafeWrite::writeFile(pngPath, png); !written)
        return failure(QStringLiteral("cannot write %1: %2").arg(pngPath, written.reason()));
    return 0;
}
