// The main window on the offscreen platform: its layout, its wiring to the animation, keys
// through real key events, and a drawing surface that keeps the trail.
#include "animation/arithmetic.h"
#include "animation/status_texts.h"
#include "tests/window/form1_fixture.h"

#include <QEnterEvent>
#include <QPaintEvent>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QWindow>

namespace {

constexpr QRgb Red = 0xFFFF0000;

// The regions of the paints a widget receives.
class PaintSpy : public QObject {
public:
    explicit PaintSpy(QWidget& widget) { widget.installEventFilter(this); }

    std::vector<QRegion> Regions;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            Regions.push_back(static_cast<QPaintEvent*>(event)->region());
        }
        return QObject::eventFilter(watched, event);
    }
};

// Whether the form's window was already on its way to the screen each time a widget was shown.
class ShowSpy : public QObject {
public:
    ShowSpy(QWidget& widget, const QWidget& form) : Form(form) { widget.installEventFilter(this); }

    std::vector<bool> WindowVisible;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            const QWindow* window = Form.windowHandle();
            WindowVisible.push_back(window != nullptr && window->isVisible());
        }
        return QObject::eventFilter(watched, event);
    }

private:
    const QWidget& Form;
};

// One event of the pointer over the form, as the window system delivers it.
struct PointerStep {
    enum class Kinds { Enter, Move, Leave, DragOutside };
    Kinds Kind;
    QPoint At;
};

} // namespace

Q_DECLARE_METATYPE(PointerStep)

class Form1Test : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TForm1> Form;

    // The pixel of the backing image, where the dots are kept at the screen's resolution: the
    // top-left device pixel of the client pixel's block.
    QRgb Backing(int x, int y) const {
        const qreal ratio = Form->Driver().viewport()->devicePixelRatioF();
        return Form->Canvas().Driver().Image().pixel(qRound(x * ratio), qRound(y * ratio));
    }

    // The canvas's extent in pixels of the client area.
    QSize CanvasSize() const {
        return (QSizeF(Form->Canvas().Driver().Image().size()) /
                Form->Driver().viewport()->devicePixelRatioF())
            .toSize();
    }

    QScrollBar* Bar(Qt::Orientation orientation) const {
        return orientation == Qt::Horizontal ? Form->Driver().horizontalScrollBar()
                                             : Form->Driver().verticalScrollBar();
    }

    bool Shown(const QScrollBar* bar) const { return bar->isVisibleTo(&Form->Driver()); }

    void ShowAndChoose(TMenuItem* curve) {
        Form->Driver().show();
        QVERIFY(QTest::qWaitForWindowExposed(&Form->Driver()));
        curve->Click();
        Form->Timer1->SetEnabled(false);
    }

    void Send(const PointerStep& step) {
        const QPoint global = Form->Driver().mapToGlobal(step.At);
        switch (step.Kind) {
        case PointerStep::Kinds::Enter: {
            QEnterEvent enter(step.At, step.At, global);
            QApplication::sendEvent(&Form->Driver(), &enter);
            break;
        }
        case PointerStep::Kinds::Move:
            QTest::mouseMove(&Form->Driver(), step.At);
            break;
        case PointerStep::Kinds::Leave: {
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(&Form->Driver(), &leave);
            break;
        }
        case PointerStep::Kinds::DragOutside: {
            QMouseEvent drag(QEvent::MouseMove, step.At, step.At, global, Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&Form->Driver(), &drag);
            break;
        }
        }
    }

    void Ticks(int count) {
        for (int i = 0; i < count; ++i) {
            Form->Timer1Timer();
        }
    }

private slots:
    void init() { Form = CreatedForm1(); }

    void cleanup() { Form.reset(); }

    // Before the window is shown its outer size is the layout's, so the pen starts at (0, 242).
    void layoutBeforeShow() {
        QCOMPARE(Form->Width(), 747);
        QCOMPARE(Form->Height(), 544);
        QCOMPARE(Form->ClientWidth(), 739);
        QCOMPARE(Form->ClientHeight(), 517);
        QCOMPARE(Form->Driver().pos(), QPoint(125, 103));
        QCOMPARE(Form->Driver().windowTitle(), QString("Form1"));
        QCOMPARE(Form->Image1->Left(), 0);
        QCOMPARE(Form->Image1->Top(), 242);
        QCOMPARE(ToQRect(Form->Image1->BoundsRect()).size(), QSize(90, 72));
        QVERIFY(!Form->Timer1->Enabled());
        QCOMPARE(Form->Timer1->Interval(), 1);
    }

    // The status bar sits at the bottom, its panels end at 300, 370, 440 and 510, the last one
    // reaches the end, and after start-up only the credit line is written.
    void statusBarLayout() {
        TStatusBarDriver& bar = Form->StatusBar1->Driver();
        QCOMPARE(bar.geometry(), QRect(0, 498, 739, 19));
        QCOMPARE(bar.PanelCount(), 5);
        const int rights[] = {300, 370, 440, 510, 739};
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(bar.PanelRect(i).right() + 1, rights[i]);
        }
        for (int i = 0; i < 4; ++i) {
            QVERIFY(bar.Panel(i).Text().isEmpty());
        }
        QCOMPARE(bar.Panel(4).Text(), Utf8(animation::CreditLine));
    }

    // The longest texts of the narrow panels fit without clipping.
    void panelTextsFit() {
        const QFontMetrics metrics(Form->StatusBar1->Driver().PanelFont());
        for (const char* text : {"Скорость=6", "X=-123", "Y=-123"}) {
            QVERIFY2(metrics.horizontalAdvance(QString::fromUtf8(text)) <= 70 - 6, text);
        }
    }

    // The tick's texts take the fast path of glyphs laid out once per change; a character the
    // bar's font lacks falls back to Qt's own text layout instead of drawing a blank.
    void panelTextsUseGlyphLinesWhereFontAllows() {
        TStatusPanelDriver& panel = Form->StatusBar1->Driver().Panel(3);
        panel.SetText("Скорость=6");
        QVERIFY(panel.Line() != nullptr);
        QVERIFY(panel.Line()->Width() > 30);
        panel.SetText("\xee\x80\x80"); // U+E000, a private-use character no font here has
        QCOMPARE(panel.Line(), nullptr);
        QCOMPARE(panel.Text(), QString(QChar(0xE000)));
    }

    // The menu offers the four curves in catalogue order, under the items' own names.
    // The window is mapped before its children are shown: the first child shown asks whether a
    // screen reader listens, which starts Qt's accessibility bridge, and its wait on the session
    // bus then came before the window manager was even asked to map the window.
    void windowMappedBeforeItsChildrenShow() {
        ShowSpy viewport(*Form->Driver().viewport(), Form->Driver());
        ShowSpy statusBar(Form->StatusBar1->Driver(), Form->Driver());
        Form->Driver().show();
        QCOMPARE(viewport.WindowVisible, std::vector<bool>{true});
        QCOMPARE(statusBar.WindowVisible, std::vector<bool>{true});
        QVERIFY(QTest::qWaitForWindowExposed(&Form->Driver()));
        QVERIFY(Form->Driver().viewport()->isVisible());
        QVERIFY(Form->StatusBar1->Driver().isVisible());
    }

    void menuItems() {
        const QList<QAction*> actions = Form->PopupMenu1->Driver().actions();
        const QStringList names{"fSinx1", "ftgx1", "f2SinxIsinxI1", "fcosxcosxcosx1"};
        const QStringList captions{"f=Sin(x)", "f=tg(x)", "f=Sin(x)+|sin(x)|",
                                   "f=cos(x)*cos(x)-cos(x)"};
        QCOMPARE(actions.size(), 4);
        const TMenuItem* items[] = {Form->fSinx1, Form->ftgx1, Form->f2SinxIsinxI1,
                                    Form->fcosxcosxcosx1};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(QString::fromStdString(items[i]->Name()), names[i]);
            QCOMPARE(actions[i]->objectName(), names[i]);
            QCOMPARE(actions[i]->text(), captions[i]);
            // The action is the item: triggering it chooses the item's curve.
            actions[i]->trigger();
            QCOMPARE(Form->State().CurveKind, i + 1);
        }
    }

    // Shown on a platform that reports a frame, the outer size stays 747 x 544 and the client
    // area becomes what lies inside that frame.
    void outerSizeFollowsReportedFrame() {
        Form->Driver().show();
        QVERIFY(QTest::qWaitForWindowExposed(&Form->Driver()));
        QCOMPARE(Form->Width(), 747);
        QCOMPARE(Form->Height(), 544);
        QCOMPARE(Form->Driver().frameGeometry().size(), QSize(747, 544));
        QCOMPARE(Form->StatusBar1->Driver().geometry().bottom(), Form->ClientHeight() - 1);
    }

    // A menu choice writes the caption and starts the timer; a tick plots the dot into the
    // backing image, moves the picture and writes panels 1 to 3.
    void menuChoiceAndTicksDraw() {
        Form->ftgx1->Click();
        QCOMPARE(Form->StatusBar1->Driver().Panel(0).Text(), QString("f=tg(x)"));
        QVERIFY(Form->Timer1->Enabled());
        Form->fSinx1->Click();
        QCOMPARE(Form->StatusBar1->Driver().Panel(0).Text(), QString("f=Sin(x)"));

        Ticks(3); // the third tick plots at (0, 242) and moves the picture to (2, 244)

        QCOMPARE(Backing(0, 242), Red);
        QCOMPARE(Form->Image1->Left(), 2);
        QCOMPARE(Form->Image1->Top(), 244);
        QCOMPARE(Form->StatusBar1->Driver().Panel(1).Text(), QString("X=2"));
        QCOMPARE(Form->StatusBar1->Driver().Panel(2).Text(), QString("Y=244"));
        QCOMPARE(Form->StatusBar1->Driver().Panel(3).Text(), QString::fromUtf8("Скорость=1"));
    }

    // The timer delivers ticks through the event loop once a curve is chosen.
    void timerDrivesTicks() {
        Form->fSinx1->Click();
        QTRY_VERIFY_WITH_TIMEOUT(Form->Image1->Left() >= 3, 5000);
    }

    // Keys arrive as typed characters: lowercase Latin letters steer, capitals and Cyrillic
    // letters on the same keys do not.
    void keysThroughKeyEvents() {
        QTest::keyClicks(&Form->Driver(), "rrr");
        QCOMPARE(Form->State().Speed, 4);
        QTest::keyClicks(&Form->Driver(), "RE");
        QCOMPARE(Form->State().Speed, 4);
        QKeyEvent cyrillic(QEvent::KeyPress, Qt::Key_R, Qt::NoModifier, QString::fromUtf8("к"));
        QApplication::sendEvent(&Form->Driver(), &cyrillic);
        QCOMPARE(Form->State().Speed, 4);
        QKeyEvent repeated(QEvent::KeyPress, Qt::Key_E, Qt::NoModifier, "e", true);
        QApplication::sendEvent(&Form->Driver(), &repeated);
        QCOMPARE(Form->State().Speed, 3);
        QTest::keyClick(&Form->Driver(), 'a');
        QCOMPARE(Form->State().NudgeX, -3);
    }

    // From the keyboard the menu opens at the pointer while it is over the window, else at the
    // client area's corner. Where the pointer is comes from the window's own events: on Wayland
    // a client learns nothing else, and the toolkit's cursor position is where it last was over
    // one of the program's windows. Moves go through the window system's path, so those over a
    // child reach the form as well; a move with a button held may end beyond the window.
    void keyboardMenuOpensAtPointerOrCorner_data() {
        QTest::addColumn<bool>("shiftF10");
        QTest::addColumn<QList<PointerStep>>("steps");
        QTest::addColumn<QPoint>("expected");
        const bool menuKey = false;
        const bool shiftF10 = true;
        const QPoint corner(0, 0);
        using enum PointerStep::Kinds;
        QTest::newRow("never over the window") << menuKey << QList<PointerStep>{} << corner;
        QTest::newRow("entered") << menuKey << QList<PointerStep>{{Enter, {400, 80}}}
                                 << QPoint(400, 80);
        QTest::newRow("moved, Shift+F10")
            << shiftF10
            << QList<PointerStep>{{Enter, {10, 10}}, {Move, {200, 150}}, {Move, {300, 120}}}
            << QPoint(300, 120);
        QTest::newRow("left") << menuKey
                              << QList<PointerStep>{{Enter, {10, 10}},
                                                    {Move, {300, 120}},
                                                    {Leave, {}}}
                              << corner;
        QTest::newRow("left, Shift+F10")
            << shiftF10 << QList<PointerStep>{{Move, {300, 120}}, {Leave, {}}} << corner;
        QTest::newRow("back after leaving") << menuKey
                                            << QList<PointerStep>{{Move, {300, 120}},
                                                                  {Leave, {}},
                                                                  {Enter, {5, 200}},
                                                                  {Move, {6, 201}}}
                                            << QPoint(6, 201);
        QTest::newRow("dragged beyond the window")
            << menuKey << QList<PointerStep>{{Move, {300, 120}}, {DragOutside, {-30, 120}}}
            << corner;
    }

    void keyboardMenuOpensAtPointerOrCorner() {
        QFETCH(bool, shiftF10);
        QFETCH(QList<PointerStep>, steps);
        QFETCH(QPoint, expected);
        Form->Driver().show();
        QVERIFY(QTest::qWaitForWindowExposed(&Form->Driver()));
        for (const PointerStep& step : steps) {
            Send(step);
        }

        if (shiftF10) {
            QTest::keyClick(&Form->Driver(), Qt::Key_F10, Qt::ShiftModifier);
        } else {
            // What the window system makes of the menu key.
            QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(1, 1),
                                      Form->Driver().mapToGlobal(QPoint(1, 1)));
            QApplication::sendEvent(&Form->Driver(), &menuKey);
        }

        QTRY_VERIFY(Form->PopupMenu1->Driver().isVisible());
        QCOMPARE(Form->PopupMenu1->Driver().pos(), Form->Driver().mapToGlobal(expected));
        Form->PopupMenu1->Driver().close();
    }

    // Dots survive a full repaint and the pen passing over them: the window shows them from the
    // backing image, and the picture's white is transparent.
    void trailSurvivesRepaint() {
        ShowAndChoose(Form->fSinx1);
        Ticks(200);
        const int left = Form->Image1->Left();
        const int top = Form->Image1->Top();

        const QImage shown = Form->Driver().grab().toImage();

        int redShown = 0;
        for (int x = 0; x < left - 2; ++x) {
            for (int y = 200; y < 290; ++y) {
                if (Backing(x, y) == Red) {
                    QCOMPARE(shown.pixel(x, y), Red);
                    ++redShown;
                }
            }
        }
        QVERIFY(redShown > 100);
        // Inside the picture's rectangle but away from the pen the background shows through.
        QCOMPARE(shown.pixel(left + 80, top + 5), Backing(left + 80, top + 5));
        QVERIFY(shown.pixel(left + 1, top + 1) != Backing(left + 1, top + 1));
    }

    // At any device scale the layout stays in the design's pixels and a dot shows where it
    // was drawn, scaled with the window: run once as is and once with QT_SCALE_FACTOR=2.
    void trailShowsAtDeviceScale() {
        ShowAndChoose(Form->fSinx1);
        Ticks(100);
        QCOMPARE(QSize(Form->Width(), Form->Height()), QSize(747, 544));
        QCOMPARE(Form->StatusBar1->Driver().geometry(),
                 QRect(0, Form->ClientHeight() - 19, Form->ClientWidth(), 19));
        const int dotX = Form->Image1->Left() - 2;
        const int dotY = Form->Image1->Top() - 2;
        QCOMPARE(Backing(dotX, dotY), Red);

        const QImage shown = Form->Driver().grab().toImage();
        const qreal ratio = Form->Driver().devicePixelRatioF();
        QCOMPARE(shown.size(), (QSizeF(Form->Driver().size()) * ratio).toSize());
        // The middle of the dot's square of device pixels.
        const QPoint device(static_cast<int>((dotX + 0.5) * ratio),
                            static_cast<int>((dotY + 0.5) * ratio));
        QCOMPARE(shown.pixel(device), Red);
    }

    // The wrap follows the outer size at the moment of the tick: enlarged, the pen goes on
    // further right, the area it grew by shows the background, and the wipe covers the whole
    // new client area; shrunk behind the pen, the very next tick wraps.
    void resizeMovesWrap_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("ticksBefore");
        QTest::addColumn<bool>("wrapsAtOnce");
        QTest::newRow("enlarged") << QSize(1200, 700) << 0 << false;
        QTest::newRow("shrunk behind the pen") << QSize(300, 200) << 600 << true;
    }

    void resizeMovesWrap() {
        QFETCH(QSize, size);
        QFETCH(int, ticksBefore);
        QFETCH(bool, wrapsAtOnce);
        ShowAndChoose(Form->fSinx1);
        Ticks(ticksBefore);
        const QSize frame = QSize(Form->Width(), Form->Height()) - Form->Driver().size();
        Form->Driver().resize(size);
        QCOMPARE(QSize(Form->Width(), Form->Height()), size + frame);
        const QPoint corner(Form->ClientWidth() - 1, Form->ClientHeight() - 1);
        QCOMPARE(CanvasSize(), QSize(corner.x() + 1, corner.y() + 1));
        if (!wrapsAtOnce) {
            QCOMPARE(Backing(corner.x(), corner.y()), ToQColor(clBtnHighlight).rgb());
        }

        int ticks = 0;
        while (Form->Image1->Left() + 100 <= Form->Width()) {
            const double before = Form->State().ArgX;
            Ticks(1);
            ++ticks;
            QVERIFY(Form->State().ArgX > before);
        }
        QCOMPARE(ticks == 0, wrapsAtOnce);
        Form->Canvas().SetPixel(corner.x(), corner.y(), animation::clBlue);
        Ticks(1);

        QCOMPARE(Form->State().ArgX, 1.0);
        QCOMPARE(Form->State().BaseY, Form->Height() / 2.0 - 30);
        QCOMPARE(Backing(corner.x(), corner.y()), qRgb(255, 255, 255));
    }

    // The picture has no window of its own: a move repaints, in the one paint of the client
    // area, the rectangle it left and the one it entered, and nothing else.
    void pictureMoveRepaintsOldAndNewRectangle() {
        ShowAndChoose(Form->fSinx1);
        QVERIFY(Form->Driver().viewport()->findChildren<QWidget*>().isEmpty());
        QApplication::processEvents();
        PaintSpy spy(*Form->Driver().viewport());
        const QRect before(Form->Image1->Left(), Form->Image1->Top(), 90, 72);

        Form->Image1->SetLeft(before.left() + 2);
        Form->Image1->SetTop(before.top() + 3);

        QTRY_VERIFY(!spy.Regions.empty());
        QApplication::processEvents();
        QCOMPARE(spy.Regions.size(), 1U);
        QCOMPARE(spy.Regions.front().boundingRect(), before.united(before.translated(2, 3)));
    }

    // A scroll bar appears while the picture, or its bottom plus the status bar, reaches beyond
    // the client area, takes its room from the client area, and goes when the picture is back.
    void scrollBarsFollowPictureExtent() {
        ShowAndChoose(Form->fSinx1);
        const QSize client(Form->ClientWidth(), Form->ClientHeight());
        QScrollBar* vertical = Bar(Qt::Vertical);
        QScrollBar* horizontal = Bar(Qt::Horizontal);
        QVERIFY(vertical && horizontal);
        QVERIFY(!Shown(vertical) && !Shown(horizontal));

        Form->Image1->SetTop(client.height() - 19 - 72); // just inside
        QVERIFY(!Shown(vertical));
        Form->Image1->SetTop(client.height() - 19 - 72 + 10);
        QVERIFY(Shown(vertical));
        QCOMPARE(vertical->maximum(), 10);
        QCOMPARE(Form->ClientWidth(), client.width() - vertical->width());
        QCOMPARE(CanvasSize().width(), Form->ClientWidth());
        QCOMPARE(Form->StatusBar1->Driver().geometry(),
                 QRect(0, Form->ClientHeight() - 19, Form->ClientWidth(), 19));
        // The viewport is the client area above the status bar.
        QCOMPARE(Form->Driver().viewport()->geometry(),
                 QRect(0, 0, Form->ClientWidth(), Form->ClientHeight() - 19));

        Form->Image1->SetLeft(client.width());
        QVERIFY(Shown(horizontal));
        QCOMPARE(Form->ClientHeight(), client.height() - horizontal->height());

        Form->Image1->SetLeft(0);
        Form->Image1->SetTop(0);
        QVERIFY(!Shown(vertical) && !Shown(horizontal));
        QCOMPARE(QSize(Form->ClientWidth(), Form->ClientHeight()), client);
    }

    // Moving a scroll bar scrolls the dots and shifts the picture by the same amount; the next
    // tick puts the picture back where the curve says, while the dots stay shifted.
    void scrollShiftsDotsAndPictureUntilNextTick() {
        ShowAndChoose(Form->fSinx1);
        for (const char32_t key : std::u32string_view(U"rrrrr")) {
            Form->FormKeyPress(key);
        }
        for (int i = 0; i < 50; ++i) { // 300 pixels down
            Form->FormKeyPress(U's');
            Ticks(1);
        }
        Ticks(50);
        QScrollBar* vertical = Bar(Qt::Vertical);
        QVERIFY(Shown(vertical));
        QVERIFY(vertical->maximum() >= 20);
        const int dotX = Form->Image1->Left() - 2;
        const int dotY = Form->Image1->Top() - 2;
        QCOMPARE(Backing(dotX, dotY), Red);
        const int top = Form->Image1->Top();

        vertical->setValue(20);

        QCOMPARE(Backing(dotX, dotY - 20), Red);
        QCOMPARE(Form->Image1->Top(), top - 20);
        const QImage& backing = Form->Canvas().Driver().Image();
        const QRgb background = ToQColor(clBtnHighlight).rgb();
        for (int y = backing.height() - 20; y < backing.height(); ++y) {
            for (int x = 0; x < backing.width(); ++x) {
                QCOMPARE(backing.pixel(x, y), background);
            }
        }
        Ticks(1);
        QCOMPARE(Form->Image1->Top(), animation::Round(Form->State().PenY));
    }

    // A horizontal scroll shifts the picture's left edge, which the next tick's wrap test
    // reads: still past the wrap, the tick wraps. With the pen back at the left the bar goes,
    // and the content, picture included, returns by the 30 pixels to scroll position 0 until
    // the tick after puts the picture where the curve says.
    void horizontalScrollShiftsPictureLeft() {
        ShowAndChoose(Form->fSinx1);
        Ticks(5);
        Form->Image1->SetLeft(Form->ClientWidth() + 40);
        QScrollBar* horizontal = Bar(Qt::Horizontal);
        QVERIFY(Shown(horizontal));

        horizontal->setValue(30);

        QCOMPARE(Form->Image1->Left(), Form->ClientWidth() + 40 - 30);
        QCOMPARE(CanvasSize().width(), Form->ClientWidth());
        Ticks(1);
        QCOMPARE(Form->State().ArgX, 1.0);
        QVERIFY(!Shown(horizontal));
        QCOMPARE(Form->Image1->Left(), Form->State().PenLeft + 30);
        Ticks(1);
        QCOMPARE(Form->Image1->Left(), Form->State().PenLeft);
    }

    // Curve 2 throws the picture tens of thousands of pixels down: a long scroll range, no
    // crash, and the bar goes once the pen is back.
    void tangentExcursionsGiveLongScrollRange() {
        ShowAndChoose(Form->ftgx1);
        QScrollBar* vertical = Bar(Qt::Vertical);
        int longest = 0;
        for (int i = 0; i < 3000; ++i) {
            Ticks(1);
            longest = std::max(longest, Shown(vertical) ? vertical->maximum() : 0);
            QCOMPARE(Form->Image1->Top(), animation::Round(Form->State().PenY));
        }
        QVERIFY2(longest > 20000, qPrintable(QString::number(longest)));
        while (Form->Image1->Top() > 200 || Form->Image1->Top() < 0) {
            Ticks(1);
        }
        QVERIFY(!Shown(vertical));
        QApplication::processEvents();
        QVERIFY(!Form->Driver().grab().isNull());
    }

    // Shrunk until the scroll bars take the whole client area, the window still ticks and
    // repaints without a single warning from the painter.
    void tinyWindowWithScrollBarsStaysQuiet() {
        ShowAndChoose(Form->ftgx1);
        QTest::failOnWarning(QRegularExpression(".*"));
        Form->Image1->SetLeft(5000);
        Form->Image1->SetTop(5000);
        for (const QSize size : {QSize(10, 10), QSize(1, 1), QSize(739, 517)}) {
            Form->Driver().resize(size);
            QApplication::processEvents();
            Ticks(50);
            QVERIFY(!Form->Driver().grab().isNull());
        }
    }

    // Where Qt cannot paint (an X11 display of 8 bits a pixel), every painter on a window fails
    // to begin; a paint then draws nothing rather than crash or use the inactive painter. Qt's
    // own reports of the failed begin are expected.
    void paintWithoutPainterDrawsNothing_data() {
        QTest::addColumn<bool>("statusBar");
        QTest::newRow("form with picture") << false;
        QTest::newRow("status bar") << true;
    }

    void paintWithoutPainterDrawsNothing() {
        QFETCH(bool, statusBar);
        QWidget* const widget = statusBar ? static_cast<QWidget*>(&Form->StatusBar1->Driver())
                                          : Form->Driver().viewport();
        ChooseAndTick(*Form, Form->fSinx1, 10);
        QTest::failOnWarning(QRegularExpression("not active"));
        // Sent by hand, outside the toolkit's painting of the window, the paint gets a painter
        // that does not begin.
        QPaintEvent paint(widget->rect());
        QApplication::sendEvent(widget, &paint);
    }
};

QTEST_MAIN(Form1Test)
#include "form1_test.moc"
