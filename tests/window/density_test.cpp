// The window at the scale in QT_SCALE_FACTOR: every dot is the same square of device pixels,
// and the pen is drawn at the screen's resolution with no light fringe on a dark background.
#include "tests/window/form1_fixture.h"

#include <QPixmap>
#include <QTest>

#include <cmath>

namespace {

constexpr QRgb Red = 0xFFFF0000;

int Brightness(QRgb pixel) {
    return (qRed(pixel) + qGreen(pixel) + qBlue(pixel)) / 3;
}

} // namespace

class DensityTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TForm1> Form;

    qreal Ratio() const { return Form->viewport()->devicePixelRatioF(); }

    // What the client area shows, in device pixels.
    QImage Shown() const { return Form->viewport()->grab().toImage(); }

private slots:
    void init() {
        Form = ShownForm1();
        QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
    }

    void cleanup() { Form.reset(); }

    // Dots at every position along a line, odd and even alike, each a square of the rounded
    // ratio on a side: scaled as one image, they alternated between one and two device pixels.
    void everyDotCoversTheSameDevicePixels() {
        const int side = std::max(1, qRound(Ratio()));
        for (int i = 0; i < 40; ++i) {
            Form->Canvas().Pixels(10 + 5 * i, 20 + i) = clRed;
        }
        const QImage shown = Shown();
        for (int i = 0; i < 40; ++i) {
            const QPoint at(qRound((10 + 5 * i) * Ratio()), qRound((20 + i) * Ratio()));
            int red = 0;
            for (int y = at.y() - 2; y <= at.y() + 3; ++y) {
                for (int x = at.x() - 2; x <= at.x() + 3; ++x) {
                    red += shown.pixel(x, y) == Red ? 1 : 0;
                }
            }
            QVERIFY2(red == side * side, qPrintable(QString("dot %1: %2 device pixels, %3 expected")
                                                        .arg(i)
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
        QVERIFY(edge > 100);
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
            QPixmap elsewhere(Form->viewport()->size() * 2);
            elsewhere.setDevicePixelRatio(2);
            Form->viewport()->render(&elsewhere);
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
