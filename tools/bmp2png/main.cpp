// bmp2png BITMAP: writes the PNG of the picture in BITMAP beside it, under the same name
// with the extension ".png". Exits 1 with a one-line message on bad arguments, a file that
// the tool's own bitmap loader refuses (missing, not a picture, cut short), or an output
// that cannot be written; the output is replaced atomically.
#include "cards/bitmapfile.h"

#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QSaveFile>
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
    if (argc != 2 || argv[1][0] == '\0')
        return failure(QStringLiteral("usage: bmp2png BITMAP"));
    const QString bitmapPath = QString::fromLocal8Bit(argv[1]);

    const QImage image = loadBitmap(bitmapPath);
    if (image.isNull())
        return failure(
            QStringLiteral("cannot read %1: missing, cut short or not a picture").arg(bitmapPath));

    const QString pngPath = pngPathFor(bitmapPath);
    QSaveFile out(pngPath);
    if (!out.open(QIODevice::WriteOnly))
        return failure(QStringLiteral("cannot write %1: %2").arg(pngPath, out.errorString()));
    QImageWriter writer(&out, "png");
    if (!writer.write(image)) {
        out.cancelWriting();
        return failure(QStringLiteral("cannot write %1: %2").arg(pngPath, writer.errorString()));
    }
    if (!out.commit())
        return failure(QStringLiteral("cannot write %1: %2").arg(pngPath, out.errorString()));
    return 0;
}
