#pragma once

#include <QLabel>

// A picture box used as a button: it shows a picture, takes the focus when clicked (so
// that the flash finds it) and reports the click. Its border is either none (style 0) or
// a single fixed line (style 1). A double-click is one click: its second press clicks no
// more, so the action runs once.
class PictureButton : public QLabel
{
    Q_OBJECT

public:
    explicit PictureButton(QWidget *parent = nullptr);

    int borderStyle() const { return m_borderStyle; }
    void setBorderStyle(int style);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    int m_borderStyle = 0;
    bool m_pressed = false;
};
