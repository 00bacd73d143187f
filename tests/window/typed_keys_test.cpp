// Only typed characters steer: a composed character is another character than its base letter,
// and a letter pressed with Alt or Super is a shortcut. The same window at speed 3 receives
// each input once, so both `e` and `r` could act.
#include "tests/window/form1_fixture.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QTest>

#include <memory>

class TypedKeysTest : public QObject {
    Q_OBJECT

private slots:
    void inputMethodCommits_data() {
        QTest::addColumn<QString>("commit");
        QTest::addColumn<int>("speed");
        QTest::newRow("e acute") << QString::fromUtf8("é") << 3;
        QTest::newRow("e grave") << QString::fromUtf8("è") << 3;
        QTest::newRow("e circumflex") << QString::fromUtf8("ê") << 3;
        QTest::newRow("r acute") << QString::fromUtf8("ŕ") << 3;
        QTest::newRow("a plain letter committed") << QString("r") << 4;
        QTest::newRow("each committed character acts") << QString("rer") << 4;
    }

    void inputMethodCommits() {
        QFETCH(QString, commit);
        QFETCH(int, speed);
        std::unique_ptr<TForm1> form = Form1AtSpeedThree();
        QVERIFY(form->Driver().testAttribute(Qt::WA_InputMethodEnabled));
        QInputMethodEvent event;
        event.setCommitString(commit);
        QApplication::sendEvent(&form->Driver(), &event);
        QCOMPARE(form->State().Speed, speed);
    }

    void modifiedKeys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("speed");
        QTest::newRow("plain r") << int(Qt::Key_R) << Qt::KeyboardModifiers() << "r" << 4;
        QTest::newRow("plain e") << int(Qt::Key_E) << Qt::KeyboardModifiers() << "e" << 2;
        QTest::newRow("alt+r") << int(Qt::Key_R) << Qt::KeyboardModifiers(Qt::AltModifier) << "r"
                               << 3;
        QTest::newRow("alt+e") << int(Qt::Key_E) << Qt::KeyboardModifiers(Qt::AltModifier) << "e"
                               << 3;
        QTest::newRow("super+r") << int(Qt::Key_R) << Qt::KeyboardModifiers(Qt::MetaModifier) << "r"
                                 << 3;
        QTest::newRow("alt+shift+r")
            << int(Qt::Key_R) << Qt::KeyboardModifiers(Qt::AltModifier | Qt::ShiftModifier) << "R"
            << 3;
        QTest::newRow("ctrl+r") << int(Qt::Key_R) << Qt::KeyboardModifiers(Qt::ControlModifier)
                                << "\x12" << 3;
        QTest::newRow("shift+r") << int(Qt::Key_R) << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                 << "R" << 3;
        // A layout's third level stays a character, also where the system reports Alt with it.
        QTest::newRow("altgr+r") << int(Qt::Key_R) << Qt::KeyboardModifiers(Qt::GroupSwitchModifier)
                                 << "r" << 4;
        QTest::newRow("altgr reported with alt")
            << int(Qt::Key_R) << Qt::KeyboardModifiers(Qt::GroupSwitchModifier | Qt::AltModifier)
            << "r" << 4;
    }

    void modifiedKeys() {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QString, text);
        QFETCH(int, speed);
        std::unique_ptr<TForm1> form = Form1AtSpeedThree();
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(&form->Driver(), &press);
        QCOMPARE(form->State().Speed, speed);
    }
};

QTEST_MAIN(TypedKeysTest)
#include "typed_keys_test.moc"
