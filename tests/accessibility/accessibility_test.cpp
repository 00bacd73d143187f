// What a screen reader finds in the main window: a window named by its caption, a status bar
// whose five panels are static texts with their texts, hints and rectangles, the pen picture
// as a named graphic that follows the pen, and menu items that a screen reader can press; and
// that a part read while its owner is destroyed reads as gone.
#include "animation/animation_state.h"
#include "tests/window/form1_fixture.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <limits>
#include <vector>

namespace {

QAccessibleInterface* Accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

// The children of an interface with the given role.
std::vector<QAccessibleInterface*> ChildrenWithRole(QAccessibleInterface* parent,
                                                    QAccessible::Role role) {
    std::vector<QAccessibleInterface*> found;
    for (int i = 0; i < parent->childCount(); ++i) {
        if (QAccessibleInterface* child = parent->child(i); child && child->role() == role) {
            found.push_back(child);
        }
    }
    return found;
}

// What a listener read of a part.
struct Reading {
    bool Valid;
    QString Name;
    QString Description;
    QRect Rect;
    bool Invisible;
};

// Reads a part at every event its owner gets once only the owner's QWidget is left of it, as
// in the QWidget destructor: by then the owner's own members are gone, and Qt has not yet let go
// of the owner's interface and with it of the part.
class ReaderWhileGoing : public QObject {
public:
    ReaderWhileGoing(QWidget& owner, QAccessibleInterface& part)
        : Part(QAccessible::uniqueId(&part)) {
        owner.installEventFilter(this);
    }

    bool eventFilter(QObject* owner, QEvent*) override {
        QAccessibleInterface* part = QAccessible::accessibleInterface(Part);
        if (part != nullptr && owner->metaObject() == &QWidget::staticMetaObject) {
            Readings.push_back({part->isValid(), part->text(QAccessible::Name),
                                part->text(QAccessible::Description), part->rect(),
                                part->state().invisible != 0});
        }
        return false;
    }

    std::vector<Reading> Readings;

private:
    QAccessible::Id Part;
};

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TForm1> Form;

private slots:
    void init() {
        Form = ShownForm1();
        QVERIFY(QTest::qWaitForWindowExposed(&Form->Driver()));
    }

    void cleanup() { Form.reset(); }

    void formIsAWindowNamedByItsCaption() {
        QAccessibleInterface* form = Accessible(&Form->Driver());
        QCOMPARE(form->role(), QAccessible::Window);
        QCOMPARE(form->text(QAccessible::Name), QStringLiteral("Form1"));
    }

    // Each panel is a child of the bar, in order, and reads as the bar shows it; its rectangle
    // is the panel's, so a screen reader's pointer review lands on the right one.
    void panelsAreStaticTextsWithTextsAndRectangles() {
        ChooseAndTick(*Form, Form->fSinx1, 1);
        TStatusBarDriver& bar = Form->StatusBar1->Driver();
        QAccessibleInterface* barInterface = Accessible(&bar);
        QCOMPARE(barInterface->role(), QAccessible::StatusBar);
        QCOMPARE(barInterface->childCount(), 5);
        for (int i = 0; i < 5; ++i) {
            QAccessibleInterface* panel = barInterface->child(i);
            QVERIFY(panel != nullptr);
            QCOMPARE(panel->role(), QAccessible::StaticText);
            QCOMPARE(panel->text(QAccessible::Name), bar.Panel(i).Text());
            QCOMPARE(panel->text(QAccessible::Description), bar.Panel(i).Hint());
            const QRect expected(bar.mapToGlobal(bar.PanelRect(i).topLeft()),
                                 bar.PanelRect(i).size());
            QCOMPARE(panel->rect(), expected);
            QCOMPARE(panel->parent(), barInterface);
            QCOMPARE(barInterface->indexOfChild(panel), i);
            QCOMPARE(barInterface->childAt(expected.center().x(), expected.center().y()), panel);
        }
        QCOMPARE(barInterface->child(0)->text(QAccessible::Name), QStringLiteral("f=Sin(x)"));
        QVERIFY(barInterface->child(1)->text(QAccessible::Name).startsWith("X="));
        QCOMPARE(barInterface->child(5), nullptr);
    }

    // The texts are read from the bar when asked, so a reader never hears a stale one.
    void panelNamesFollowTheTexts() {
        QAccessibleInterface* xPanel = Accessible(&Form->StatusBar1->Driver())->child(1);
        QCOMPARE(xPanel->text(QAccessible::Name), QString());
        ChooseAndTick(*Form, Form->fSinx1, 1);
        const QString first = xPanel->text(QAccessible::Name);
        // The pen moves about half a pixel a tick at speed 1.
        for (int tick = 0; tick < 4; ++tick) {
            Form->Timer1Timer();
        }
        QVERIFY(first.startsWith("X="));
        QVERIFY(xPanel->text(QAccessible::Name) != first);
    }

    // The pen is told of once, as a named graphic where the pen stands.
    void penPictureIsANamedGraphicThatFollowsThePen() {
        QAccessibleInterface* form = Accessible(&Form->Driver());
        const auto graphics = ChildrenWithRole(form, QAccessible::Graphic);
        QCOMPARE(graphics.size(), std::size_t{1});
        QAccessibleInterface* pen = graphics.front();
        QVERIFY(!pen->text(QAccessible::Name).isEmpty());
        QCOMPARE(pen->parent(), form);
        QCOMPARE(form->indexOfChild(pen), form->childCount() - 1);
        QCOMPARE(pen->rect(), QRect(Form->Driver().mapToGlobal(QPoint(0, 242)), QSize(90, 72)));
        Form->Image1->SetLeft(100);
        QCOMPARE(pen->rect().topLeft(), Form->Driver().mapToGlobal(QPoint(100, 242)));
        QVERIFY(ChildrenWithRole(form, QAccessible::StatusBar).size() == 1);
    }

    // A steep curve or held keys can send the pen far off the window: a screen reader
    // still gets a rectangle whose edges fit an int, where the form keeps the picture.
    void penFarOffTheWindowKeepsARectangleThatFits() {
        using Limits = std::numeric_limits<int>;
        struct Row {
            int Left;
            int Top;
        };
        const Row rows[] = {
            {Limits::max(), 242},
            {0, Limits::max() - 10},
            {Limits::min(), Limits::min()},
            {-5000, 70000},
        };
        QAccessibleInterface* pen =
            ChildrenWithRole(Accessible(&Form->Driver()), QAccessible::Graphic).front();
        for (const Row& row : rows) {
            Form->Image1->SetLeft(row.Left);
            Form->Image1->SetTop(row.Top);
            const QRect told = pen->rect();
            QCOMPARE(told.topLeft(),
                     Form->Driver().mapToGlobal(ToQRect(Form->Image1->BoundsRect()).topLeft()));
            QCOMPARE(told.size(), QSize(90, 72));
            QVERIFY(told.right() > told.left());
            QVERIFY(told.bottom() > told.top());
        }
    }

    // A screen reader hears of a panel's change through the bar's signal: once per new text,
    // never for a text written again as it was, as the X panel is about every other tick at
    // speed 1.
    void barTellsOfEachChangedPanelText() {
        TStatusBarDriver& bar = Form->StatusBar1->Driver();
        QSignalSpy news(&bar, &TStatusBarDriver::PanelTextChanged);
        struct Row {
            int Panel;
            const char* Text;
            int Told; // the panel told of, -1 for none
        };
        const Row rows[] = {
            {1, "X=1", 1}, {1, "X=1", -1},  {3, "Скорость=2", 3},
            {2, "", -1},   {2, "Y=-12", 2}, {1, "X=2", 1},
        };
        for (const Row& row : rows) {
            news.clear();
            bar.Panel(row.Panel).SetText(row.Text);
            if (row.Told < 0) {
                QCOMPARE(news.count(), 0);
            } else {
                QCOMPARE(news.count(), 1);
                QCOMPARE(news.front().front().toInt(), row.Told);
            }
        }
    }

    // Qt still tells of a widget while its QWidget destructor runs: of its hiding, of its losing
    // the focus and, to a screen reader that listens, of its destruction. A part read then once
    // read the owner's members, freed by then; it must read as gone.
    void partReadWhileItsOwnerIsDestroyedReadsAsGone() {
        QAccessibleInterface* pen =
            ChildrenWithRole(Accessible(&Form->Driver()), QAccessible::Graphic).front();
        ReaderWhileGoing penReader(Form->Driver(), *pen);
        Form.reset();

        QWidget window;
        auto* bar = new TStatusBarDriver(&window);
        bar->AddPanel().SetText("X=1");
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Qt takes the focus from a widget that goes with it.
        bar->setFocus();
        ReaderWhileGoing panelReader(*bar, *Accessible(bar)->child(0));
        delete bar;

        for (const ReaderWhileGoing* reader : {&penReader, &panelReader}) {
            QVERIFY(!reader->Readings.empty());
            for (const Reading& reading : reader->Readings) {
                QVERIFY(!reading.Valid);
                QCOMPARE(reading.Name, QString());
                QCOMPARE(reading.Description, QString());
                QCOMPARE(reading.Rect, QRect());
                QVERIFY(reading.Invisible);
            }
        }
    }

    // A screen reader walks the tree both ways: AT-SPI gives each object's index in its parent
    // from the parent's list. Every listed child names the parent that lists it, and every
    // widget of the window that names a parent is listed there; the bar's size grip once named
    // the bar, which did not list it, and its index in its parent read as -1.
    void treeIsTheSameReadDownAndUp() {
        QAccessibleInterface* form = Accessible(&Form->Driver());
        std::vector<QAccessibleInterface*> pending{form};
        while (!pending.empty()) {
            QAccessibleInterface* parent = pending.back();
            pending.pop_back();
            for (int i = 0; i < parent->childCount(); ++i) {
                QAccessibleInterface* child = parent->child(i);
                QVERIFY2(
                    child != nullptr,
                    qPrintable(
                        QString("child %1 of %2").arg(i).arg(parent->text(QAccessible::Name))));
                QCOMPARE(child->parent(), parent);
                QCOMPARE(parent->indexOfChild(child), i);
                pending.push_back(child);
            }
        }
        for (QWidget* widget : Form->Driver().findChildren<QWidget*>()) {
            QAccessibleInterface* interface = Accessible(widget);
            if (widget->isWindow() || interface == nullptr || interface->parent() == nullptr) {
                continue;
            }
            const int index = interface->parent()->indexOfChild(interface);
            QVERIFY2(index >= 0, qPrintable(QString("a %1 names a parent that does not list it")
                                                .arg(widget->metaObject()->className())));
            QCOMPARE(interface->parent()->child(index), interface);
        }
    }

    // A screen reader presses an item through its action; the menu must close as after a
    // click, or it would stay open over the drawing with the keyboard grabbed.
    void menuItemPressedByActionClosesMenuAndChooses() {
        Form->PopupMenu1->Driver().popup(Form->Driver().mapToGlobal(QPoint(100, 100)));
        QVERIFY(QTest::qWaitForWindowExposed(&Form->PopupMenu1->Driver()));
        QAccessibleInterface* menu = Accessible(&Form->PopupMenu1->Driver());
        QCOMPARE(menu->childCount(), 4);
        QAccessibleInterface* tangent = menu->child(1);
        QCOMPARE(tangent->text(QAccessible::Name), QStringLiteral("f=tg(x)"));
        QAccessibleActionInterface* action = tangent->actionInterface();
        QVERIFY(action != nullptr);
        action->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(!Form->PopupMenu1->Driver().isVisible());
        QCOMPARE(Form->State().CurveKind, 2);
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
