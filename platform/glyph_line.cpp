#include "platform/glyph_line.h"

#include <QPainter>

#include <algorithm>

bool GlyphLine::Lay(const QString& text, const QRawFont& font) {
    Count = 0;
    Advance = 0;
    int count = static_cast<int>(std::min<qsizetype>(text.size(), Capacity + 1));
    if (count > Capacity || !font.isValid() ||
        !font.glyphIndexesForChars(text.constData(), count, Glyphs.data(), &count) ||
        std::find(Glyphs.begin(), Glyphs.begin() + count, 0u) != Glyphs.begin() + count) {
        return false;
    }
    if (!(font == KnownFont)) {
        KnownFont = font;
        KnownCount = 0;
    }
    for (int i = 0; i < count; ++i) {
        const quint32 glyph = Glyphs[static_cast<std::size_t>(i)];
        std::optional<qreal> advance = KnownAdvance(glyph);
        if (!advance) {
            // The font engine loads the glyph to measure it, on every call: that was a sixth
            // of a tick, for the same dozen digits and letters.
            QPointF measured;
            if (!font.advancesForGlyphIndexes(&glyph, &measured, 1)) {
                return false;
            }
            advance = measured.x();
            Remember(glyph, *advance);
        }
        Positions[static_cast<std::size_t>(i)] = QPointF(Advance, 0);
        Advance += *advance;
    }
    Count = count;
    Run.setRawFont(font);
    Run.setRawData(Glyphs.data(), Positions.data(), Count);
    return true;
}

std::optional<qreal> GlyphLine::KnownAdvance(quint32 glyph) const {
    const auto end = Known.begin() + KnownCount;
    const auto found = std::find_if(Known.begin(), end,
                                    [glyph](const auto& known) { return known.first == glyph; });
    return found != end ? std::optional<qreal>(found->second) : std::nullopt;
}

// Once full, the cache keeps what it has; further glyphs are measured each time.
void GlyphLine::Remember(quint32 glyph, qreal advance) {
    if (KnownCount < KnownCapacity) {
        Known[static_cast<std::size_t>(KnownCount++)] = {glyph, advance};
    }
}

void GlyphLine::Draw(QPainter& painter, QPointF origin) const {
    if (Count > 0) {
        painter.drawGlyphRun(origin, Run);
    }
}
