#include "window/user_texts.h"

namespace {

// A small table rather than Qt's translation files: two languages, a dozen short texts.
const UserTexts& Russian() {
    const QString latin = QStringLiteral("Клавиши действуют только в латинской раскладке.");
    static const UserTexts texts{
        QStringLiteral("Перо"),
        QStringLiteral(
            "Щелчок правой кнопкой по рисунку, клавиша Menu или Shift+F10: выбор кривой"),
        QStringLiteral("e: медленнее, r: быстрее\n") + latin,
        QStringLiteral("a: перо влево, d: вправо\n") + latin,
        QStringLiteral("w: перо вверх, s: вниз\n") + latin,
        QStringLiteral("Справка graphpen"),
        QStringLiteral("Щелчок правой кнопкой по рисунку открывает меню кривых:"),
        QStringLiteral("Клавиша Menu и Shift+F10 тоже открывают меню: у указателя, пока он над "
                       "окном, иначе в левом верхнем углу рисунка."),
        QStringLiteral("Клавиши:"),
        {QStringLiteral("медленнее"), QStringLiteral("быстрее"), QStringLiteral("перо влево"),
         QStringLiteral("перо вправо"), QStringLiteral("перо вверх"), QStringLiteral("перо вниз")},
        latin,
        QStringLiteral("F1 открывает эту справку, Esc закрывает её."),
    };
    return texts;
}

const UserTexts& English() {
    const QString latin = QStringLiteral("The keys work only with a Latin keyboard layout.");
    static const UserTexts texts{
        QStringLiteral("Pen"),
        QStringLiteral(
            "Right-click the drawing, or press the Menu key or Shift+F10, to choose a curve"),
        QStringLiteral("e: slower, r: faster\n") + latin,
        QStringLiteral("a: pen left, d: right\n") + latin,
        QStringLiteral("w: pen up, s: down\n") + latin,
        QStringLiteral("graphpen help"),
        QStringLiteral("A right click on the drawing opens the menu of curves:"),
        QStringLiteral("The Menu key and Shift+F10 open it too: at the pointer while it is over "
                       "the window, else at the drawing's top-left corner."),
        QStringLiteral("Keys:"),
        {QStringLiteral("slower"), QStringLiteral("faster"), QStringLiteral("pen left"),
         QStringLiteral("pen right"), QStringLiteral("pen up"), QStringLiteral("pen down")},
        latin,
        QStringLiteral("F1 opens this help, Esc closes it."),
    };
    return texts;
}

} // namespace

const UserTexts& TextsFor(const QLocale& locale) {
    return locale.language() == QLocale::Russian ? Russian() : English();
}
