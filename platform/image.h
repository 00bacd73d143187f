// A picture control: a child widget that shows a bitmap and is moved by its Left and Top.
#pragma once

#include <QImage>
#include <QWidget>

class TBitmap {
public:
    TBitmap() = default;
    explicit TBitmap(QImage image) : Picture(std::move(image)) {}

    int Width() const { return Picture.width(); }
    int Height() const { return Picture.height(); }
    const QImage& Image() const { return Picture; }

private:
    QImage Picture;
};

class TImage : public QWidget {
public:
    explicit TImage(QWidget* owner);

    // The edges as assigned: far beyond any screen the widget itself stays at a distance Qt's
    // geometry can hold, out of sight all the same.
    int Left() const { return LeftEdge; }
    int Top() const { return TopEdge; }
    void SetLeft(int left);
    void SetTop(int top);
    // Moves by (dx, dy), as when the form's content scrolls; the edges saturate at the limits.
    void ShiftBy(int dx, int dy);
    int Width() const { return width(); }
    int Height() const { return height(); }
    void SetBounds(int left, int top, int width, int height);

    void SetPicture(TBitmap picture);
    // The picture is scaled to the control's size.
    void SetStretch(bool stretch);
    // The colour of the picture's bottom-left pixel is not drawn.
    void SetTransparent(bool transparent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Place();
    void Prepare();
    QImage Prepared() const;

    int LeftEdge = 0;
    int TopEdge = 0;
    bool Stretch = false;
    bool Transparent = false;
    TBitmap Picture;
    QImage Shown; // the picture as painted, its transparent colour cleared
};
