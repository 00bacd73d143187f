// The status bar's font follows the desktop's, family and size, as far as the narrow panels'
// texts fit: a larger desktop font must not clip "Скорость=6" or the pen's coordinates.
#include "animation/status_texts.h"
#include "tests/window/form1_fixture.h"

#include <QApplication>
#include <QFontInfo>
#include <QTest>

namespace {

// The widest text of a panel in the given font, measured as the bar draws it.
qreal DrawnWidth(const TStatusPanelDriver& panel, const QFont& font) {
    GlyphLine line;
    if (!line.Lay(panel.WidestText(), QRawFont::fromFont(font))) {
        return -1;
    }
    return line.Width();
}

// The room for text inside a panel's frame.
int TextRoom(const TStatusBarDriver& bar, int index) {
    return bar.PanelRect(index).width() - 1 - 4;
}

bool AllFit(const TStatusBarDriver& bar, const QFont& font) {
    for (const int index : {animation::XPanel, animation::YPanel, animation::SpeedPanel}) {
        const qreal width = DrawnWidth(bar.Panel(index), font);
        if (width < 0 || width > TextRoom(bar, index)) {
            return false;
        }
    }
    return QFontMetricsF(font).height() <= bar.height();
}

} // namespace

class StatusFontTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QApplication::setFont(QFont()); }

    void followsDesktopFontAsFarAsItFits_data() {
        QTest::addColumn<QString>("family");
        QTest::addColumn<qreal>("points");
        QTest::newRow("small sans") << "DejaVu Sans" << 6.0;
        QTest::newRow("compact serif") << "DejaVu Serif" << 7.0;
        QTest::newRow("usual sans") << "DejaVu Sans" << 9.0;
        QTest::newRow("large sans") << "DejaVu Sans" << 11.0;
        QTest::newRow("large mono") << "DejaVu Sans Mono" << 11.0;
        QTest::newRow("huge sans") << "DejaVu Sans" << 24.0;
    }

    // The family is always the desktop's; the size is the desktop's where everything fits, and
    // otherwise the largest that does: one pixel more and a text would be clipped.
    void followsDesktopFontAsFarAsItFits() {
        QFETCH(QString, family);
        QFETCH(qreal, points);
        QFont desktop(family);
        desktop.setPointSizeF(points);
        QApplication::setFont(desktop);
        TForm1 form;
        form.Create();
        const TStatusBarDriver& bar = form.StatusBar1->Driver();
        const QFont& fitted = bar.PanelFont();

        QCOMPARE(QFontInfo(fitted).family(), QFontInfo(desktop).family());
        QVERIFY2(AllFit(bar, fitted), qPrintable(QString::number(QFontInfo(fitted).pixelSize())));
        const int desktopPixels = QFontInfo(desktop).pixelSize();
        const int fittedPixels = QFontInfo(fitted).pixelSize();
        if (AllFit(bar, desktop)) {
            QCOMPARE(fitted, desktop);
        } else {
            QFont larger = fitted;
            larger.setPixelSize(fittedPixels + 1);
            QVERIFY(fittedPixels < desktopPixels);
            QVERIFY(!AllFit(bar, larger));
        }
        qInfo("%s %.0f pt: desktop %d px, bar %d px", qPrintable(family), points, desktopPixels,
              fittedPixels);
    }

    // A desktop font changed while the program runs reaches the bar, and the texts already
    // shown are laid out again in it.
    void followsFontChangeAtRunTime() {
        TForm1 form;
        form.Create();
        TStatusPanelDriver& speed = form.StatusBar1->Driver().Panel(animation::SpeedPanel);
        speed.SetText("Скорость=6");
        QFont larger("DejaVu Serif");
        larger.setPointSizeF(20);
        QApplication::setFont(larger);
        QTRY_COMPARE(QFontInfo(form.StatusBar1->Driver().PanelFont()).family(),
                     QString("DejaVu Serif"));
        QVERIFY(AllFit(form.StatusBar1->Driver(), form.StatusBar1->Driver().PanelFont()));
        QVERIFY(speed.Line() != nullptr);
        QCOMPARE(speed.Line()->Width(), DrawnWidth(speed, form.StatusBar1->Driver().PanelFont()));
    }
};

QTEST_MAIN(StatusFontTest)
#include "status_font_test.moc"
