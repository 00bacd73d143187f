// A user finds the menu and the keys from the window itself: each status panel tells what
// steers it in a tooltip, and F1 opens a help window with the menu and the six keys, and that
// they steer only with a Latin layout. F1 is a key, not a character: it steers nothing, and the
// keys steer as before.
#include "tests/window/form1_fixture.h"
#include "window/help_page.h"
#include "window/user_texts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QHelpEvent>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>
#include <QWindow>

namespace {

constexpr TLanguage InRussian = TLanguage::Russian;
constexpr TLanguage InEnglish = TLanguage::English;

QString HelpText(TLanguage language) {
    QWidget owner;
    THelpWindowDriver help(owner);
    help.Show(HelpPage(TextsFor(language)));
    return help.Shown()->findChild<QLabel*>()->text();
}

// The manual page's KEYS section, up to the next section.
QString ManualPageKeys() {
    QFile page(QStringLiteral(GRAPHPEN_MANUAL_PAGE));
    if (!page.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QString text = QString::fromUtf8(page.readAll());
    const qsizetype start = text.indexOf(QStringLiteral(".SH KEYS"));
    if (start < 0) {
        return {};
    }
    return text.mid(start, text.indexOf(QStringLiteral(".SH "), start + 1) - start);
}

} // namespace

class DiscoverableKeysTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TForm1> Form;

    QDialog* HelpWindow() const {
        const auto dialogs = Form->Driver().findChildren<QDialog*>();
        return dialogs.isEmpty() ? nullptr : dialogs.front();
    }

private slots:
    void init() {
        Form = ShownForm1();
        QVERIFY(QTest::qWaitForWindowExposed(&Form->Driver()));
    }

    void cleanup() {
        QToolTip::hideText();
        Form.reset();
    }

    void panelTooltips_data() {
        const UserTexts& texts = TextsFor(UserLanguage());
        QTest::addColumn<int>("panel");
        QTest::addColumn<QString>("hint");
        QTest::newRow("caption") << 0 << Utf8(texts.CurvePanelHint);
        QTest::newRow("x") << 1 << Utf8(texts.XPanelHint);
        QTest::newRow("y") << 2 << Utf8(texts.YPanelHint);
        QTest::newRow("speed") << 3 << Utf8(texts.SpeedPanelHint);
    }

    void panelTooltips() {
        QFETCH(int, panel);
        QFETCH(QString, hint);
        TStatusBarDriver& bar = Form->StatusBar1->Driver();
        const QPoint inside = bar.PanelRect(panel).center();
        QHelpEvent help(QEvent::ToolTip, inside, bar.mapToGlobal(inside));
        QApplication::sendEvent(&bar, &help);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), hint);
    }

    // The credit line says nothing about steering: no tooltip there.
    void creditPanelHasNoTooltip() {
        TStatusBarDriver& bar = Form->StatusBar1->Driver();
        const QPoint inside = bar.PanelRect(4).center();
        QHelpEvent help(QEvent::ToolTip, inside, bar.mapToGlobal(inside));
        QApplication::sendEvent(&bar, &help);
        QVERIFY(!QToolTip::isVisible());
    }

    // Every text exists in both languages, and the Russian ones are not the English ones.
    void textsInRussianAndEnglish() {
        const UserTexts& russian = TextsFor(InRussian);
        const UserTexts& english = TextsFor(InEnglish);
        const auto all = [](const UserTexts& texts) {
            QStringList list;
            for (const std::string* text :
                 {&texts.PenPicture, &texts.CurvePanelHint, &texts.SpeedPanelHint,
                  &texts.XPanelHint, &texts.YPanelHint, &texts.HelpTitle, &texts.HelpMenu,
                  &texts.HelpMenuKeys, &texts.HelpKeys, &texts.LatinLayout, &texts.HelpClosing}) {
                list << Utf8(*text);
            }
            for (const std::string& key : texts.Keys) {
                list << Utf8(key);
            }
            return list;
        };
        const QStringList inRussian = all(russian);
        const QStringList inEnglish = all(english);
        for (qsizetype i = 0; i < inRussian.size(); ++i) {
            QVERIFY(!inRussian[i].isEmpty());
            QVERIFY(!inEnglish[i].isEmpty());
            QVERIFY2(inRussian[i] != inEnglish[i], qPrintable(inEnglish[i]));
        }
    }

    // Keyboard-only and screen reader users cannot right-click: wherever the right click is
    // told, so are the keys that open the menu without a mouse.
    void menuKeysToldWhereTheRightClickIs_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("caption tooltip, English") << Utf8(TextsFor(InEnglish).CurvePanelHint);
        QTest::newRow("caption tooltip, Russian") << Utf8(TextsFor(InRussian).CurvePanelHint);
        QTest::newRow("help window, English") << HelpText(InEnglish);
        QTest::newRow("help window, Russian") << HelpText(InRussian);
        QTest::newRow("manual page's keys") << ManualPageKeys();
    }

    void menuKeysToldWhereTheRightClickIs() {
        QFETCH(QString, text);
        QVERIFY2(text.contains(QStringLiteral("Menu")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Shift+F10")), qPrintable(text));
    }

    // With a Russian layout the keys marked E and R type у and к, which steer nothing: wherever
    // the keys are told, so is that they need a Latin layout, in the reader's language.
    void latinLayoutToldWhereTheKeysAre_data() {
        const UserTexts& russian = TextsFor(InRussian);
        const UserTexts& english = TextsFor(InEnglish);
        const QString inRussian = QStringLiteral("только в латинской раскладке");
        const QString inEnglish = QStringLiteral("only with a Latin keyboard layout");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("note");
        QTest::newRow("speed tooltip, Russian") << Utf8(russian.SpeedPanelHint) << inRussian;
        QTest::newRow("x tooltip, Russian") << Utf8(russian.XPanelHint) << inRussian;
        QTest::newRow("y tooltip, Russian") << Utf8(russian.YPanelHint) << inRussian;
        QTest::newRow("help window, Russian") << HelpText(InRussian) << inRussian;
        QTest::newRow("speed tooltip, English") << Utf8(english.SpeedPanelHint) << inEnglish;
        QTest::newRow("x tooltip, English") << Utf8(english.XPanelHint) << inEnglish;
        QTest::newRow("y tooltip, English") << Utf8(english.YPanelHint) << inEnglish;
        QTest::newRow("help window, English") << HelpText(InEnglish) << inEnglish;
        QTest::newRow("manual page's keys") << ManualPageKeys() << inEnglish;
    }

    void latinLayoutToldWhereTheKeysAre() {
        QFETCH(QString, text);
        QFETCH(QString, note);
        QVERIFY2(text.simplified().contains(note), qPrintable(text));
    }

    void f1OpensHelpWithMenuAndKeys() {
        QCOMPARE(HelpWindow(), nullptr);
        QTest::keyClick(&Form->Driver(), Qt::Key_F1);
        QDialog* help = HelpWindow();
        QVERIFY(help != nullptr);
        QVERIFY(help->isVisible());
        const QString text = help->findChild<QLabel*>()->text();
        for (const char* caption :
             {"f=Sin(x)", "f=tg(x)", "f=Sin(x)+|sin(x)|", "f=cos(x)*cos(x)-cos(x)"}) {
            QVERIFY2(text.contains(QString(caption).toHtmlEscaped()), caption);
        }
        for (const char* key :
             {"<b>e</b>", "<b>r</b>", "<b>a</b>", "<b>d</b>", "<b>w</b>", "<b>s</b>"}) {
            QVERIFY2(text.contains(key), key);
        }
        // F1 while it is on the screen shows that window; once it was closed, the help again,
        // and still one window.
        QVERIFY(QTest::qWaitForWindowExposed(help));
        Form->Driver().activateWindow();
        QTest::keyClick(&Form->Driver(), Qt::Key_F1);
        QCOMPARE(HelpWindow(), help);
        help->close();
        Form->Driver().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&Form->Driver()));
        QTest::keyClick(&Form->Driver(), Qt::Key_F1);
        QCOMPARE(Form->Driver().findChildren<QDialog*>().size(), 1);
        QVERIFY(HelpWindow()->isVisible());
    }

    // The desktop frames the help window, with its title; openbox and Qt's Wayland decoration
    // show minimize and maximize there whatever the window asks, so it can be resized: its text
    // wraps to a narrower width and scrolls, all of it still there. It draws no buttons of its
    // own, stays a window of its own, kept with the main window, and Escape closes it.
    void helpWindowTakesTheDesktopsFrame() {
        QTest::keyClick(&Form->Driver(), Qt::Key_F1);
        QDialog* help = HelpWindow();
        QVERIFY(help->isWindow());
        QCOMPARE(help->windowHandle()->transientParent(), Form->Driver().windowHandle());
        QVERIFY(!help->windowFlags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(help->windowTitle(), Utf8(TextsFor(UserLanguage()).HelpTitle));
        QVERIFY(help->findChildren<QAbstractButton*>().isEmpty());

        const auto* text = help->findChild<QLabel*>();
        const auto* scroll = help->findChild<QScrollArea*>();
        const int wideHeight = text->height();
        const QSize half = help->size() / 2;
        help->resize(half);
        QTRY_COMPARE(help->size(), half);
        QTRY_VERIFY(text->height() > wideHeight);
        QCOMPARE(scroll->horizontalScrollBar()->maximum(), 0);
        QVERIFY(scroll->verticalScrollBar()->maximum() > 0);

        QTest::keyClick(help, Qt::Key_Escape);
        QVERIFY(!help->isVisible());
    }

    // The help window is no modal dialog: the pen draws on while it is open.
    void trailDrawsWhileHelpIsOpen() {
        Form->fSinx1->Click();
        QTest::keyClick(&Form->Driver(), Qt::Key_F1);
        QVERIFY(HelpWindow()->isVisible());
        const double x = Form->State().ArgX;
        QTRY_VERIFY(Form->State().ArgX != x);
    }

    // F1 moves nothing; the steering letters still steer afterwards, and the menu keeps its
    // four curves.
    void f1IsNoCharacter() {
        const animation::AnimationState before = Form->State();
        QTest::keyClick(&Form->Driver(), Qt::Key_F1);
        HelpWindow()->hide();
        QCOMPARE(Form->State().Speed, before.Speed);
        QCOMPARE(Form->State().NudgeX, before.NudgeX);
        QCOMPARE(Form->State().NudgeY, before.NudgeY);
        Form->Driver().activateWindow();
        QTest::keyClicks(&Form->Driver(), "rrd");
        QCOMPARE(Form->State().Speed, before.Speed + 2);
        QCOMPARE(Form->State().NudgeX, Form->State().Speed);
        QCOMPARE(Form->PopupMenu1->Driver().actions().size(), 4);
    }
};

QTEST_MAIN(DiscoverableKeysTest)
#include "discoverable_keys_test.moc"
