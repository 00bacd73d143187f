// A window narrowed below the status bar's panels: every panel stays inside the bar and none is
// turned inside out, for a screen reader drops a part whose extents are negative, and the size
// grip covers no panel but the last, so that the speed stays readable.
#include "tests/window/form1_fixture.h"

#include <QAccessible>
#include <QSizeGrip>
#include <QTest>

#include <memory>

class NarrowStatusBarTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        Form = ShownForm1();
        QVERIFY(QTest::qWaitForWindowExposed(&Form->Driver()));
    }
    void cleanup() { Form.reset(); }

    void panelsStayInsideBar_data() {
        QTest::addColumn<int>("width");
        for (const int width : {739, 600, 530, 523, 520, 511, 510, 509, 505, 500, 480,
                                441, 440, 400, 300, 299, 100, 50,  13,  12,  1}) {
            QTest::addRow("%d px", width) << width;
        }
    }

    // Side by side from the bar's left end to its right end, none wider than the bar leaves it;
    // the grip lies over the last panel where that has room for it, and takes none elsewhere.
    void panelsStayInsideBar() {
        QFETCH(int, width);
        TStatusBarDriver& bar = Form->StatusBar1->Driver();
        Form->Driver().resize(width, Form->Driver().height());
        QCOMPARE(bar.width(), width);
        const QRect grip = bar.findChild<QSizeGrip*>()->geometry();
        const int last = bar.PanelCount() - 1;
        int left = 0;
        for (int i = 0; i <= last; ++i) {
            const QRect panel = bar.PanelRect(i);
            const QString name = QString("panel %1, width %2").arg(i).arg(panel.width());
            QVERIFY2(panel.width() >= 0, qPrintable(name));
            QVERIFY2(panel.left() == left, qPrintable(name));
            QCOMPARE(panel.top(), 0);
            QCOMPARE(panel.height(), bar.height());
            left = panel.left() + panel.width();
        }
        QCOMPARE(left, width);
        // An empty rectangle of Qt's may still intersect another.
        for (int i = 0; i < last && !grip.isEmpty(); ++i) {
            const QRect panel = bar.PanelRect(i);
            QVERIFY2(panel.isEmpty() || !panel.intersects(grip),
                     qPrintable(QString("panel %1").arg(i)));
        }
        const QSize gripSize = bar.findChild<QSizeGrip*>()->sizeHint();
        if (bar.PanelRect(last).width() >= gripSize.width()) {
            QCOMPARE(grip, QRect(QPoint(width, bar.height()) -
                                     QPoint(gripSize.width(), gripSize.height()),
                                 gripSize));
        }
        QVERIFY(!bar.grab().isNull());
    }

    // What a screen reader is told of each panel's extents: inside the bar on the screen.
    void panelExtentsForScreenReaders_data() { panelsStayInsideBar_data(); }
    void panelExtentsForScreenReaders() {
        QFETCH(int, width);
        TStatusBarDriver& bar = Form->StatusBar1->Driver();
        Form->Driver().resize(width, Form->Driver().height());
        const QRect onScreen(bar.mapToGlobal(QPoint(0, 0)), bar.size());
        QAccessibleInterface* view = QAccessible::queryAccessibleInterface(&bar);
        QVERIFY(view != nullptr);
        QCOMPARE(view->childCount(), bar.PanelCount());
        for (int i = 0; i < view->childCount(); ++i) {
            const QRect extents = view->child(i)->rect();
            const QString name = QString("panel %1: %2,%3 %4x%5")
                                     .arg(i)
                                     .arg(extents.x())
                                     .arg(extents.y())
                                     .arg(extents.width())
                                     .arg(extents.height());
            QVERIFY2(extents.width() >= 0 && extents.height() >= 0, qPrintable(name));
            QVERIFY2(extents.left() >= onScreen.left() &&
                         extents.left() + extents.width() <= onScreen.left() + onScreen.width(),
                     qPrintable(name));
        }
    }

    // Wide enough for the panels, the bar keeps the layout's extents exactly, with or without
    // room for the grip.
    void designLayoutWhereRoomAllows_data() {
        QTest::addColumn<int>("width");
        const int grip = QSizeGrip(nullptr).sizeHint().width();
        for (const int width : {739, 1280, 510 + grip, 510 + grip - 1, 510}) {
            QTest::addRow("%d px", width) << width;
        }
    }
    void designLayoutWhereRoomAllows() {
        QFETCH(int, width);
        TStatusBarDriver& bar = Form->StatusBar1->Driver();
        Form->Driver().resize(width, Form->Driver().height());
        const int rights[] = {300, 370, 440, 510, width};
        for (int i = 0; i < bar.PanelCount(); ++i) {
            QCOMPARE(bar.PanelRect(i).left() + bar.PanelRect(i).width(), rights[i]);
        }
    }

    // The texts keep the font they fit at the layout's widths, however narrow the bar becomes.
    void fontIndependentOfBarWidth() {
        TStatusBarDriver& bar = Form->StatusBar1->Driver();
        const QFont designFont = bar.PanelFont();
        Form->Driver().resize(400, Form->Driver().height());
        bar.FitFont();
        QCOMPARE(bar.PanelFont(), designFont);
    }

private:
    std::unique_ptr<TForm1> Form;
};

QTEST_MAIN(NarrowStatusBarTest)
#include "narrow_status_bar_test.moc"
