#include "platform/image.h"

#include "platform/form.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <limits>

namespace {

// Keeps a rectangle's far edge within int for Qt, whatever the assigned position.
constexpr int PlacementLimit = 1 << 24;

int Placeable(int edge) {
    return std::clamp(edge, -PlacementLimit, PlacementLimit);
}

int SaturatedSum(int edge, int delta) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(
        std::clamp<long long>(static_cast<long long>(edge) + delta, Limits::min(), Limits::max()));
}

} // namespace

TImage::TImage(QWidget* owner) : QWidget(owner) {
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

void TImage::SetLeft(int left) {
    if (left != LeftEdge) {
        LeftEdge = left;
        Place();
    }
}

void TImage::SetTop(int top) {
    if (top != TopEdge) {
        TopEdge = top;
        Place();
    }
}

void TImage::ShiftBy(int dx, int dy) {
    LeftEdge = SaturatedSum(LeftEdge, dx);
    TopEdge = SaturatedSum(TopEdge, dy);
    Place();
}

void TImage::SetBounds(int left, int top, int width, int height) {
    LeftEdge = left;
    TopEdge = top;
    resize(width, height);
    Place();
    Prepare();
}

// The form learns of every move: its scroll bars follow the pictures.
void TImage::Place() {
    move(Placeable(LeftEdge), Placeable(TopEdge));
    if (auto* form = dynamic_cast<TForm*>(parentWidget())) {
        form->ControlMoved();
    }
}

void TImage::SetPicture(TBitmap picture) {
    Picture = std::move(picture);
    Prepare();
}

void TImage::SetStretch(bool stretch) {
    Stretch = stretch;
    Prepare();
}

void TImage::SetTransparent(bool transparent) {
    Transparent = transparent;
    Prepare();
}

// A change of picture or setting only marks the painted form stale; it is made again at the
// next paint, once, however many settings the layout applies.
void TImage::Prepare() {
    Shown = QImage();
    update();
}

QImage TImage::Prepared() const {
    const QImage& source = Picture.Image();
    if (source.isNull()) {
        return source;
    }
    QImage prepared = Stretch && source.size() != size()
                          ? source.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                          : source;
    prepared = prepared.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (Transparent) {
        const QRgb clear = source.pixel(0, source.height() - 1);
        for (int y = 0; y < prepared.height(); ++y) {
            QRgb* line = reinterpret_cast<QRgb*>(prepared.scanLine(y));
            std::replace(line, line + prepared.width(), clear, QRgb{0});
        }
    }
    return prepared;
}

void TImage::paintEvent(QPaintEvent* event) {
    if (Shown.isNull()) {
        Shown = Prepared();
    }
    QPainter painter(this);
    painter.drawImage(event->rect(), Shown, event->rect());
}
