#pragma once

#include <QImage>
#include <QLabel>

// A picture box that holds an image: a card picture drawn or loaded into it, shown at its
// own size from the top left corner.
class PictureSurface : public QLabel
{
    Q_OBJECT

public:
    explicit PictureSurface(QWidget *parent = nullptr);

    QImage image() const { return m_image; }
    void setImage(const QImage &image);

private:
    QImage m_image;
};
