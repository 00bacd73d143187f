// The drawing surface has one colour on every desktop theme: at start, after a wipe, in the
// strip a resize adds and in the one a scroll brings into view; and each of the trail's four
// colours stands out from it by a contrast of at least 3 to 1 (WCAG 2.1), so that every curve
// can be seen.
#include "animation/curve_catalogue.h"
#include "tests/window/form1_fixture.h"

#include <QApplication>
#include <QPalette>
#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace {

// The relative luminance of WCAG 2.1.
qreal Luminance(QColor colour) {
    const auto linear = [](qreal channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

qreal Contrast(QColor one, QColor other) {
    const qreal first = Luminance(one);
    const qreal second = Luminance(other);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// A desktop palette whose button highlight is the given colour.
QPalette WithHighlight(QColor window, QColor highlight) {
    QPalette palette(window);
    palette.setColor(QPalette::Light, highlight);
    return palette;
}

} // namespace

class DrawingSurfaceTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TForm1> Form;

    // The first pixel of the surface that is neither the paper's colour nor the dots', if any.
    QString StrayPixel(QRgb paper) const {
        const QImage& backing = Form->Canvas().Driver().Image();
        const QRgb dot = ToQColor(animation::CurveCatalogue[0].DotColour).rgb();
        for (int y = 0; y < backing.height(); ++y) {
            for (int x = 0; x < backing.width(); ++x) {
                const QRgb pixel = backing.pixel(x, y);
                if (pixel != paper && pixel != dot) {
                    return QString("%1 at %2,%3 beside the paper's %4")
                        .arg(pixel, 0, 16)
                        .arg(x)
                        .arg(y)
                        .arg(paper, 0, 16);
                }
            }
        }
        return {};
    }

private slots:
    void cleanup() {
        Form.reset();
        QApplication::setPalette(QPalette());
    }

    void oneColourWithTheTrailVisibleOnIt_data() {
        QTest::addColumn<QPalette>("palette");
        QTest::newRow("the style's own") << QPalette();
        QTest::newRow("dark theme")
            << WithHighlight(QColor(0x35, 0x35, 0x35), QColor(0x4b, 0x4b, 0x4b));
        QTest::newRow("light theme, grey highlight")
            << WithHighlight(QColor(0xf6, 0xf5, 0xf4), QColor(0xdc, 0xdc, 0xdc));
    }

    // With the theme's highlight as the background, a wipe filled white beside its grey.
    void oneColourWithTheTrailVisibleOnIt() {
        QFETCH(QPalette, palette);
        QApplication::setPalette(palette);
        Form = ShownForm1();
        QVERIFY(QTest::qWaitForWindowExposed(&Form->Driver()));
        const QRgb paper = Form->Canvas().Driver().Image().pixel(0, 0);
        QString stray = StrayPixel(paper);
        QVERIFY2(stray.isEmpty(), qPrintable("at start: " + stray));

        ChooseAndTick(*Form, Form->fSinx1, 1);
        Form->Image1->SetLeft(Form->Width());
        Form->Timer1Timer();
        QCOMPARE(Form->State().ArgX, 1.0); // wiped and started over
        stray = StrayPixel(paper);
        QVERIFY2(stray.isEmpty(), qPrintable("after a wipe: " + stray));

        Form->Driver().resize(Form->Driver().size() + QSize(200, 100));
        stray = StrayPixel(paper);
        QVERIFY2(stray.isEmpty(), qPrintable("grown: " + stray));

        Form->Image1->SetTop(Form->ClientHeight());
        QScrollBar* vertical = Form->Driver().verticalScrollBar();
        QVERIFY(vertical->maximum() > 20);
        vertical->setValue(20);
        stray = StrayPixel(paper);
        QVERIFY2(stray.isEmpty(), qPrintable("scrolled: " + stray));

        for (const animation::CurveEntry& curve : animation::CurveCatalogue) {
            const qreal contrast = Contrast(ToQColor(curve.DotColour), QColor(paper));
            QVERIFY2(contrast >= 3, qPrintable(QString("%1: %2 to 1")
                                                   .arg(QString::fromUtf8(curve.Caption))
                                                   .arg(contrast, 0, 'f', 1)));
        }
    }
};

QTEST_MAIN(DrawingSurfaceTest)
#include "drawing_surface_test.moc"
