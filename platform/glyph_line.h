// A short line of text laid out glyph by glyph, without shaping: enough for the status panels'
// digits and Latin and Cyrillic letters, and cheap enough to lay out anew on every tick.
#pragma once

#include <QGlyphRun>
#include <QPointF>
#include <QRawFont>
#include <QString>

#include <array>
#include <optional>
#include <utility>

class QPainter;

class GlyphLine {
public:
    GlyphLine() = default;
    // The run points into this line's own arrays.
    GlyphLine(const GlyphLine&) = delete;
    GlyphLine& operator=(const GlyphLine&) = delete;

    // False when the font lacks a glyph or the text is too long for the line; the text is then
    // drawn the usual way.
    bool Lay(const QString& text, const QRawFont& font);
    qreal Width() const { return Advance; }
    // From the left end of the baseline.
    void Draw(QPainter& painter, QPointF origin) const;

private:
    static constexpr int Capacity = 64;
    // Glyphs whose advance is known, for the font the line was laid out in last.
    static constexpr int KnownCapacity = 32;

    std::optional<qreal> KnownAdvance(quint32 glyph) const;
    void Remember(quint32 glyph, qreal advance);

    std::array<quint32, Capacity> Glyphs{};
    std::array<QPointF, Capacity> Positions{};
    int Count = 0;
    qreal Advance = 0;
    QGlyphRun Run;
    QRawFont KnownFont;
    std::array<std::pair<quint32, qreal>, KnownCapacity> Known{};
    int KnownCount = 0;
};
