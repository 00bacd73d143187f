// The window at the scale in QT_SCALE_FACTOR: every dot is the same square of device pixels,
// the pen is drawn at the screen's resolution with no light fringe on a dark background, and
// the status bar shows its background and texts.
#include "tests/window/form1_fixture.h"

#include <QPixmap>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr QRgb Red = 0xFFFF0000;

int Brightness(QRgb pixel) {
    return (qRed(pixel) + qGreen(pixel) + qBlue(pixel)) / 3;
}

// Text stands out from the bar's background by at least this much brightness.
constexpr int InkContrast = 60;

} // namespace

class DensityTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TForm1> Form;

    qreal Ratio() const { return Form->Driver().viewport()->devicePixelRatioF(); }

    // What the client area shows, in device pixels.
    QImage Shown() const { return Form->Driver().viewport()->grab().toImage(); }

private slots:
    void init() {
        Form = ShownForm1();
        QVERIFY(QTest::qWaitForWindowExposed(&Form->Driver()));
    }

    void cleanup() { Form.reset(); }

    // Dots at every position along a line, odd and even alike, and in the corners of the
    // drawing area, each a square of the rounded ratio on a side and at least one device pixel:
    // scaled as one image, they alternated between one and two device pixels; below a ratio of
    // 1 they were painted unscaled and out of place, and a dot in the last column could fall
    // just outside the surface.
    void everyDotCoversTheSameDevicePixels() {
        const int side = std::max(1, qRound(Ratio()));
        const QSize area = Form->Driver().viewport()->size();
        std::vector<QPoint> dots{{0, 0},
                                 {area.width() - 1, 0},
                                 {0, area.height() - 1},
                                 {area.width() - 1, area.height() - 1}};
        for (int i = 0; i < 40; ++i) {
            dots.emplace_back(10 + 11 * i, 20 + i);
        }
        for (const QPoint& dot : dots) {
            Form->Canvas().SetPixel(dot.x(), dot.y(), animation::clRed);
        }
        const QImage shown = Shown();
        for (const QPoint& dot : dots) {
            const QPoint at(qRound(dot.x() * Ratio()), qRound(dot.y() * Ratio()));
            const QRect around = QRect(at - QPoint(2, 2), at + QPoint(3, 3)) & shown.rect();
            int red = 0;
            for (int y = around.top(); y <= around.bottom(); ++y) {
                for (int x = around.left(); x <= around.right(); ++x) {
                    red += shown.pixel(x, y) == Red ? 1 : 0;
                }
            }
            QVERIFY2(red == side * side,
                     qPrintable(QString("dot at %1,%2: %3 device pixels, %4 expected")
                                    .arg(dot.x())
                                    .arg(dot.y())
                                    .arg(red)
                                    .arg(side * side)));
        }
    }

    // Around the pen the background shows through, with no rim of light pixels left from a
    // white background the picture was once painted on.
    void noLightFringeOnDarkBackground() {
        Form->SetColor(0x202020);
        Form->Image1->SetBounds(101, 51, 90, 72); // odd, so that at 1.5 edges fall between pixels
        const QImage shown = Shown();
        const QRgb dark = shown.pixel(2, 2);
        const QRect pen(qRound(101 * Ratio()), qRound(51 * Ratio()), qRound(90 * Ratio()),
                        qRound(72 * Ratio()));
        int edge = 0;
        for (int y = pen.top() + 1; y < pen.bottom(); ++y) {
            for (int x = pen.left() + 1; x < pen.right(); ++x) {
                const QRgb pixel = shown.pixel(x, y);
                const bool besideBackground =
                    pixel != dark &&
                    (shown.pixel(x - 1, y) == dark || shown.pixel(x + 1, y) == dark ||
                     shown.pixel(x, y - 1) == dark || shown.pixel(x, y + 1) == dark);
                if (besideBackground) {
                    ++edge;
                    QVERIFY2(Brightness(pixel) < 110,
                             qPrintable(QString("(%1, %2) is %3").arg(x).arg(y).arg(pixel, 0, 16)));
                }
            }
        }
        // The pen's outline is shorter on a screen of fewer pixels.
        QVERIFY2(edge > 100 * std::min<qreal>(1, Ratio()), qPrintable(QString::number(edge)));
    }

    // The status bar paints its background under all its panels, and every panel's text
    // within the panel, where the bar lies in the window at this scale: below a ratio of 1 its
    // paints landed unscaled, below the window, and the bar stayed black on the screen.
    void statusBarPaintsBackgroundAndTexts() {
        ChooseAndTick(*Form, Form->fSinx1, 1);
        const TStatusBarDriver& bar = Form->StatusBar1->Driver();
        const QImage shown = Form->Driver().grab().toImage();
        const qreal ratio = Ratio();
        const auto device = [ratio](const QRect& rect) {
            return QRect(QPoint(qRound(rect.left() * ratio), qRound(rect.top() * ratio)),
                         QPoint(qRound((rect.right() + 1) * ratio) - 1,
                                qRound((rect.bottom() + 1) * ratio) - 1));
        };
        const QRect barRect = device(bar.geometry());
        const QRgb background = bar.palette().window().color().rgb();
        int backgroundPixels = 0;
        for (int y = barRect.top(); y <= barRect.bottom(); ++y) {
            for (int x = barRect.left(); x <= barRect.right(); ++x) {
                backgroundPixels += shown.pixel(x, y) == background ? 1 : 0;
            }
        }
        QVERIFY2(
            backgroundPixels * 2 > barRect.width() * barRect.height(),
            qPrintable(
                QString("%1 of %2").arg(backgroundPixels).arg(barRect.width() * barRect.height())));
        for (int i = 0; i < bar.PanelCount(); ++i) {
            // Inside the panel's frame, clear of its lines.
            const QRect inside =
                device(bar.PanelRect(i).translated(bar.pos())).adjusted(3, 2, -3, -2);
            int ink = 0;
            for (int y = inside.top(); y <= inside.bottom(); ++y) {
                for (int x = inside.left(); x <= inside.right(); ++x) {
                    ink += std::abs(Brightness(shown.pixel(x, y)) - Brightness(background)) >=
                                   InkContrast
                               ? 1
                               : 0;
                }
            }
            QVERIFY2(ink >= 4, qPrintable(QString("panel %1: %2 pixels of text").arg(i).arg(ink)));
        }
    }

    // At a ratio of 2 the pen has detail finer than a pixel: not every 2 x 2 block of device
    // pixels is one colour, as it was for a bitmap doubled up. Painted where the ratio is
    // another, as on a second screen, the picture is drawn anew for it.
    void penDrawnAtScreenResolution() {
        Form->Image1->SetBounds(100, 50, 90, 72);
        QImage shown;
        if (Ratio() == 2) {
            shown = Shown();
        } else {
            QPixmap elsewhere(Form->Driver().viewport()->size() * 2);
            elsewhere.setDevicePixelRatio(2);
            Form->Driver().viewport()->render(&elsewhere);
            shown = elsewhere.toImage();
        }
        int mixed = 0;
        for (int y = 100; y < 100 + 144; y += 2) {
            for (int x = 200; x < 200 + 180; x += 2) {
                const QRgb corner = shown.pixel(x, y);
                mixed += shown.pixel(x + 1, y) != corner || shown.pixel(x, y + 1) != corner ||
                                 shown.pixel(x + 1, y + 1) != corner
                             ? 1
                             : 0;
            }
        }
        QVERIFY2(mixed > 200, qPrintable(QString::number(mixed)));
    }
};

QTEST_MAIN(DensityTest)
#include "density_test.moc"
