// A status bar over Qt: panels side by side, each repainted on its own when its text changes,
// and a size grip at the right end. Drawn by hand, for a QStatusBar with a QLabel for each panel
// cost 44 % more per tick (docs/performance.md).
#pragma once

#include "platform/glyph_line.h"

#include <QFont>
#include <QPixmap>
#include <QRawFont>
#include <QSizeGrip>
#include <QString>
#include <QWidget>

#include <deque>
#include <string>
#include <string_view>

class TStatusBarDriver;

// The bar's size grip, of a class of its own for the screen reader's view of it.
class TSizeGrip : public QSizeGrip {
    Q_OBJECT

public:
    using QSizeGrip::QSizeGrip;
};

// A panel of the bar; its text is centred.
class TStatusPanelDriver {
public:
    TStatusPanelDriver(TStatusBarDriver& bar, int index) : Bar(bar), Index(index) {}

    int Width() const { return PanelWidth; }
    void SetWidth(int width);
    const QString& Text() const { return PanelText; }
    const std::string& Utf8() const { return Utf8Text; }
    // The text laid out for drawing, when the bar's font has all its glyphs.
    const GlyphLine* Line() const { return Laid ? &Glyphs : nullptr; }
    // UTF-8; writing the text it already shows does nothing.
    void SetText(std::string_view text);
    // The widest text the panel shows in use, in UTF-8: the bar's font is never so large that
    // it would not fit whole.
    void SetWidestText(std::string_view text);
    const QString& WidestText() const { return Widest; }
    // What the panel is for, shown as its tooltip and told to screen readers.
    const QString& Hint() const { return PanelHint; }
    void SetHint(std::string_view hint) { PanelHint = QString::fromUtf8(hint); }
    // Lays the text out again, for a new font.
    void Relay();

private:
    TStatusBarDriver& Bar;
    int Index;
    int PanelWidth = 50;
    std::string Utf8Text;
    QString PanelText;
    QString Widest;
    QString PanelHint;
    GlyphLine Glyphs;
    bool Laid = false;
};

class TStatusBarDriver : public QWidget {
    // For the signal, and for the screen reader's view that is made for this class.
    Q_OBJECT

public:
    explicit TStatusBarDriver(QWidget* form);

    void SetHeight(int height);
    TStatusPanelDriver& AddPanel();
    TStatusPanelDriver& Panel(int index) { return Panels[static_cast<std::size_t>(index)]; }
    const TStatusPanelDriver& Panel(int index) const {
        return Panels[static_cast<std::size_t>(index)];
    }
    int PanelCount() const { return static_cast<int>(Panels.size()); }
    // Each panel ends where the widths up to it add up to; the last reaches the bar's end. A bar
    // narrower than that cuts the panels at its end: a panel left without room is empty.
    QRect PanelRect(int index) const;

    // A panel's text or look changed: repaint that panel only.
    void PanelChanged(int index) { update(PanelRect(index)); }
    // The panels' extents changed: their frames are drawn anew, and the grip finds its room.
    void PanelsMoved();
    // The font the texts are drawn in: the desktop's, or the largest size of its family in
    // which every panel's widest text fits.
    const QFont& PanelFont() const { return FittedFont; }
    const QRawFont& TextFont() const { return RawFont; }
    void FitFont();

signals:
    // Emitted by a panel whose text changed; a text written again as it was is no change.
    void PanelTextChanged(int index);

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Drawn for the density the bar is painted at: a window moved to a screen of another
    // ratio, or a grab at another, gets frames of its own.
    const QPixmap& PanelFrames(qreal ratio);
    void PlaceGrip();

    // The frames change only with the panels' extents, the style or the density, while texts
    // change on every tick: drawn once, then copied.
    QPixmap Frames;
    QFont FittedFont;
    QRawFont RawFont;
    // A deque, so that panels keep their place in memory as more are added.
    std::deque<TStatusPanelDriver> Panels;
    TSizeGrip* Grip;
};
