// A window moved to a screen of another density shows what a window made there shows: every
// part that keeps pixels drawn for one density (the bar's frames, the canvas, the pen, the
// panels' glyph runs) draws them anew for the new one. The bar's frames once stayed at the old
// density, two device pixels thick, until a style change.
#include "tests/window/form1_fixture.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

namespace {

QScreen* ScreenOfRatio(qreal ratio) {
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->devicePixelRatio() == ratio) {
            return screen;
        }
    }
    return nullptr;
}

// The same drawing on every form: a few ticks of the sine, with texts in the panels.
void Draw(TForm1& form) {
    ChooseAndTick(form, form.fSinx1, 40);
}

int PixelsApart(const QImage& moved, const QImage& made) {
    int apart = 0;
    for (int y = 0; y < made.height(); ++y) {
        for (int x = 0; x < made.width(); ++x) {
            apart += moved.pixel(x, y) != made.pixel(x, y) ? 1 : 0;
        }
    }
    return apart;
}

} // namespace

class ScreenChangeTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY2(ScreenOfRatio(1) != nullptr && ScreenOfRatio(2) != nullptr,
                 "the offscreen platform needs two screens of ratios 1 and 2");
    }

    void movedWindowMatchesOneMadeThere_data() {
        QTest::addColumn<qreal>("from");
        QTest::addColumn<qreal>("to");
        QTest::newRow("to a denser screen") << qreal(1) << qreal(2);
        QTest::newRow("to a sparser screen") << qreal(2) << qreal(1);
    }

    void movedWindowMatchesOneMadeThere() {
        QFETCH(qreal, from);
        QFETCH(qreal, to);
        const auto shownOn = [](qreal ratio) {
            std::unique_ptr<TForm1> form = CreatedForm1();
            form->Driver().move(ScreenOfRatio(ratio)->geometry().topLeft() + QPoint(40, 40));
            form->Driver().show();
            return form;
        };
        const std::unique_ptr<TForm1> moved = shownOn(from);
        QVERIFY(QTest::qWaitForWindowExposed(&moved->Driver()));
        Draw(*moved);
        // Painted once at the first density, so that what is kept was drawn for it.
        QCOMPARE(moved->Driver().grab().devicePixelRatio(), from);
        moved->Driver().move(ScreenOfRatio(to)->geometry().topLeft() + QPoint(40, 40));
        QTRY_COMPARE(moved->Driver().devicePixelRatioF(), to);

        const std::unique_ptr<TForm1> made = shownOn(to);
        QVERIFY(QTest::qWaitForWindowExposed(&made->Driver()));
        Draw(*made);

        const QImage movedBar = moved->StatusBar1->Driver().grab().toImage();
        const QImage madeBar = made->StatusBar1->Driver().grab().toImage();
        QCOMPARE(movedBar.size(), madeBar.size());
        QCOMPARE(PixelsApart(movedBar, madeBar), 0);
        const QImage movedArea = moved->Driver().viewport()->grab().toImage();
        const QImage madeArea = made->Driver().viewport()->grab().toImage();
        QCOMPARE(movedArea.size(), madeArea.size());
        QCOMPARE(PixelsApart(movedArea, madeArea), 0);
    }
};

QTEST_MAIN(ScreenChangeTest)
#include "screen_change_test.moc"
