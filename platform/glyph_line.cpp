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
    std::array<QPointF, Capacity> advances;
    if (!font.advancesForGlyphIndexes(Glyphs.data(), advances.data(), count)) {
        return false;
    }
    for (int i = 0; i < count; ++i) {
        Positions[static_cast<std::size_t>(i)] = QPointF(Advance, 0);
        Advance += advances[static_cast<std::size_t>(i)].x();
    }
    Count = count;
    Run.setRawFont(font);
    Run.setRawData(Glyphs.data(), Positions.data(), Count);
    return true;
}

void GlyphLine::Draw(QPainter& painter, QPointF origin) const {
    if (Count > 0) {
        painter.drawGlyphRun(origin, Run);
    }
}
