// A control without a window of its own: it has a place on its host's client area, and the host
// paints it there, over what it draws itself.
#pragma once

#include <QRect>

class QPainter;
class TGraphicControl;

// The window a graphic control lies on: it learns of every change of the control's place or
// look, and repaints the rectangles concerned.
class TControlHost {
public:
    // The control moved or changed its size from `before`: both rectangles need repainting.
    virtual void ControlMoved(const TGraphicControl& control, const QRect& before) = 0;
    // The control looks different in its place.
    virtual void ControlChanged(const TGraphicControl& control) = 0;

protected:
    ~TControlHost() = default;
};

class TGraphicControl {
public:
    explicit TGraphicControl(TControlHost& host) : Host(host) {}
    virtual ~TGraphicControl() = default;
    TGraphicControl(const TGraphicControl&) = delete;
    TGraphicControl& operator=(const TGraphicControl&) = delete;

    // The edges as assigned, in client coordinates; an assignment of the current value does
    // nothing.
    int Left() const { return LeftEdge; }
    int Top() const { return TopEdge; }
    void SetLeft(int left) { MoveTo(left, TopEdge); }
    void SetTop(int top) { MoveTo(LeftEdge, top); }
    int Width() const { return ControlWidth; }
    int Height() const { return ControlHeight; }
    void SetBounds(int left, int top, int width, int height);
    // Moves by (dx, dy), as when the host's content scrolls; the edges saturate at the limits.
    void ShiftBy(int dx, int dy);

    // Where the control lies. Far beyond any screen it is kept at a distance whose far edges
    // still fit an int, out of sight all the same.
    QRect BoundsRect() const;

    // Paints the control in its place; the painter is the host's, clipped to what is repainted.
    virtual void Paint(QPainter& painter, const QRect& dirty) = 0;

protected:
    // The look changed: the host repaints the control's rectangle.
    void Changed() { Host.ControlChanged(*this); }
    virtual void Resized() {}

private:
    void MoveTo(int left, int top);

    TControlHost& Host;
    int LeftEdge = 0;
    int TopEdge = 0;
    int ControlWidth = 0;
    int ControlHeight = 0;
};
