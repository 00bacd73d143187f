// A user finds the menu and the keys from the window itself: each status panel tells what
// steers it in a tooltip, and F1 opens a help window with the menu and the six keys. F1 is a
// key, not a character: it steers nothing, and the keys steer as before.
#include "tests/window/form1_fixture.h"
#include "window/help_window.h"
#include "window/user_texts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QHelpEvent>
#include <QLabel>
#include <QTest>
#include <QToolTip>
#include <QWindow>

namespace {

const QLocale InRussian(QLocale::Russian, QLocale::Russia);
const QLocale InEnglish(QLocale::English, QLocale::UnitedKingdom);

QString HelpText(const QLocale& locale) {
    const HelpWindow help(nullptr, TextsFor(locale));
    return help.findChild<QLabel*>(QStringLiteral("HelpText"))->text();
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
        const auto dialogs = Form->findChildren<QDialog*>();
        return dialogs.isEmpty() ? nullptr : dialogs.front();
    }

private slots:
    void init() {
        Form = ShownForm1();
        QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
    }

    void cleanup() {
        QToolTip::hideText();
        Form.reset();
    }

    void panelTooltips_data() {
        const UserTexts& texts = TextsFor(QLocale::system());
        QTest::addColumn<int>("panel");
        QTest::addColumn<QString>("hint");
        QTest::newRow("caption") << 0 << texts.CurvePanelHint;
        QTest::newRow("x") << 1 << texts.XPanelHint;
        QTest::newRow("y") << 2 << texts.YPanelHint;
        QTest::newRow("speed") << 3 << texts.SpeedPanelHint;
    }

    void panelTooltips() {
        QFETCH(int, panel);
        QFETCH(QString, hint);
        TStatusBar& bar = *Form->StatusBar1;
        const QPoint inside = bar.PanelRect(panel).center();
        QHelpEvent help(QEvent::ToolTip, inside, bar.mapToGlobal(inside));
        QApplication::sendEvent(&bar, &help);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), hint);
    }

    // The credit line says nothing about steering: no tooltip there.
    void creditPanelHasNoTooltip() {
        TStatusBar& bar = *Form->StatusBar1;
        const QPoint inside = bar.PanelRect(4).center();
        QHelpEvent help(QEvent::ToolTip, inside, bar.mapToGlobal(inside));
        QApplication::sendEvent(&bar, &help);
        QVERIFY(!QToolTip::isVisible());
    }

    // Every text exists in both languages, and the Russian ones are not the English ones.
    void textsInRussianAndEnglish() {
        const UserTexts& russian = TextsFor(InRussian);
        const UserTexts& english = TextsFor(InEnglish);
        QCOMPARE(&TextsFor(QLocale(QLocale::German)), &english);
        const auto all = [](const UserTexts& texts) {
            QStringList list{texts.PenPicture,  texts.CurvePanelHint, texts.SpeedPanelHint,
                             texts.XPanelHint,  texts.YPanelHint,     texts.HelpTitle,
                             texts.HelpMenu,    texts.HelpMenuKeys,   texts.HelpKeys,
                             texts.HelpClosing, texts.HelpClose};
            for (const QString& key : texts.Keys) {
                list << key;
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
        QTest::newRow("caption tooltip, English") << TextsFor(InEnglish).CurvePanelHint;
        QTest::newRow("caption tooltip, Russian") << TextsFor(InRussian).CurvePanelHint;
        QTest::newRow("help window, English") << HelpText(InEnglish);
        QTest::newRow("help window, Russian") << HelpText(InRussian);
        QTest::newRow("manual page's keys") << ManualPageKeys();
    }

    void menuKeysToldWhereTheRightClickIs() {
        QFETCH(QString, text);
        QVERIFY2(text.contains(QStringLiteral("Menu")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Shift+F10")), qPrintable(text));
    }

    void f1OpensHelpWithMenuAndKeys() {
        QCOMPARE(HelpWindow(), nullptr);
        QTest::keyClick(Form.get(), Qt::Key_F1);
        QDialog* help = HelpWindow();
        QVERIFY(help != nullptr);
        QVERIFY(help->isVisible());
        const QString text = help->findChild<QLabel*>(QStringLiteral("HelpText"))->text();
        for (const char* caption :
             {"f=Sin(x)", "f=tg(x)", "f=Sin(x)+|sin(x)|", "f=cos(x)*cos(x)-cos(x)"}) {
            QVERIFY2(text.contains(QString(caption).toHtmlEscaped()), caption);
        }
        for (const char* key :
             {"<b>e</b>", "<b>r</b>", "<b>a</b>", "<b>d</b>", "<b>w</b>", "<b>s</b>"}) {
            QVERIFY2(text.contains(key), key);
        }
        // A second F1 shows the same window again rather than another one.
        help->hide();
        QTest::keyClick(Form.get(), Qt::Key_F1);
        QCOMPARE(Form->findChildren<QDialog*>().size(), 1);
        QVERIFY(help->isVisible());
    }

    // A window system or Qt's Wayland decoration that frames the help window adds minimize and
    // maximize, which do nothing useful for a window of fixed size: it has no frame of theirs,
    // and its own close button and Escape are the ways to close it. It stays a window of its
    // own, kept with the main window.
    void helpWindowOffersOnlyClose() {
        QTest::keyClick(Form.get(), Qt::Key_F1);
        QDialog* help = HelpWindow();
        QVERIFY(help->isWindow());
        QCOMPARE(help->windowHandle()->transientParent(), Form->windowHandle());
        QCOMPARE(help->minimumSize(), help->maximumSize());
        const Qt::WindowFlags flags = help->windowFlags();
        QVERIFY(flags.testFlag(Qt::FramelessWindowHint));
        QVERIFY(!flags.testAnyFlags(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));

        const auto buttons = help->findChildren<QAbstractButton*>();
        QCOMPARE(buttons.size(), 1);
        QCOMPARE(buttons.front()->accessibleName(), TextsFor(QLocale::system()).HelpClose);
        QTest::mouseClick(buttons.front(), Qt::LeftButton);
        QVERIFY(!help->isVisible());

        QTest::keyClick(Form.get(), Qt::Key_F1);
        QVERIFY(help->isVisible());
        QTest::keyClick(help, Qt::Key_Escape);
        QVERIFY(!help->isVisible());
    }

    // F1 moves nothing; the steering letters still steer afterwards, and the menu keeps its
    // four curves.
    void f1IsNoCharacter() {
        const animation::AnimationState before = Form->State();
        QTest::keyClick(Form.get(), Qt::Key_F1);
        HelpWindow()->hide();
        QCOMPARE(Form->State().Speed, before.Speed);
        QCOMPARE(Form->State().NudgeX, before.NudgeX);
        QCOMPARE(Form->State().NudgeY, before.NudgeY);
        Form->activateWindow();
        QTest::keyClicks(Form.get(), "rrd");
        QCOMPARE(Form->State().Speed, before.Speed + 2);
        QCOMPARE(Form->State().NudgeX, Form->State().Speed);
        QCOMPARE(Form->PopupMenu1->actions().size(), 4);
    }
};

QTEST_MAIN(DiscoverableKeysTest)
#include "discoverable_keys_test.moc"
