// The bitmap loader on any bytes: the loader of the saved-picture previews, which bmp2png
// uses for its input too. It refuses what it cannot read or gives a picture; a picture
// saved as a bitmap and loaded again, then saved and loaded once more, comes back the same.
#include "files/bitmapfile.h"
#include "fuzz/fuzzfile.h"

namespace {

// Pictures past this many pixels are only loaded: saving them would slow every run.
constexpr qint64 RoundTripPixels = qint64(1) << 20;

QImage savedAndLoaded(const QImage &image)
{
    const QString path = fuzzInputFile(nullptr, 0, "saved.bmp");
    fuzzCheck(bool(saveBitmap(image, path)));
    QImage loaded;
    static_cast<void>(loadBitmap(path, loaded));
    return loaded;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QImage image;
    if (!loadBitmap(fuzzInputFile(data, size, "picture.bmp"), image))
        return 0;
    fuzzCheck(image.width() > 0 && image.height() > 0);
    if (qint64(image.width()) * image.height() > RoundTripPixels)
        return 0;
    const QImage once = savedAndLoaded(image);
    fuzzCheck(once.size() == image.size());
    const QImage twice = savedAndLoaded(once);
    fuzzCheck(twice.convertToFormat(QImage::Format_RGB32) ==
              once.convertToFormat(QImage::Format_RGB32));
    return 0;
}
