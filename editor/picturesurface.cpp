/*
 * Keeps the given image and shows it as a pixmap anchored at the top left.
 */
#include "editor/picturesurface.h"

#include <QPixmap>

PictureSurface::PictureSurface(QWidget *parent) : QLabel(parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void PictureSurface::setImage(const QImage &image)
{
    m_image = image;
    setPixmap(QPixmap::fromImage(image));
}
