// Every character of the Basic Multilingual Plane typed into the main window as the text of a
// real key event: exactly the six steering letters act.
#include "tests/window/form1_fixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include <memory>

namespace {

// The key code a keyboard would report with the character: letters as their capitals.
void Type(TForm1& form, char16_t unit) {
    const QChar character(unit);
    QKeyEvent press(QEvent::KeyPress, character.toUpper().unicode(), Qt::NoModifier,
                    QString(character));
    QApplication::sendEvent(&form.Driver(), &press);
}

} // namespace

class EveryCharacterTest : public QObject {
    Q_OBJECT

private slots:
    // Surrogate values are sent too: alone, a surrogate is no character, and the window must
    // ignore the malformed text. A new window is built only after a character acted, so the
    // run stays short.
    void onlySixOfTheBasicPlaneAct() {
        std::unique_ptr<TForm1> form = Form1AtSpeedThree();
        QString acting;
        for (char32_t code = 0; code <= 0xFFFF; ++code) {
            const animation::AnimationState before = form->State();
            Type(*form, static_cast<char16_t>(code));
            if (form->State() != before) {
                acting += QChar(static_cast<char16_t>(code));
                form = Form1AtSpeedThree();
            }
        }
        QCOMPARE(acting, QString("adersw"));
    }
};

QTEST_MAIN(EveryCharacterTest)
#include "every_character_test.moc"
