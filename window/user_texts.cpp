#include "window/user_texts.h"

namespace {

// A small table rather than Qt's translation files: two languages, a dozen short texts.
const UserTexts& Russian() {
    static const UserTexts texts{
        QStringLiteral("Перо"),
        QStringLiteral(
            "Щелчок правой кнопкой по рисунку, клавиша Menu или Shift+F10: выбор кривой"),
        QStringLiteral("e: медленнее, r: быстрее"),
        QStringLiteral("a: перо влево, d: вправо"),
        QStringLiteral("w: перо вверх, s: вниз"),
        QStringLiteral("Справка graphpen"),
        QStringLiteral("Щелчок правой кнопкой по рисунку открывает меню кривых:"),
        QStringLiteral("Клавиша Menu и Shift+F10 тоже открывают меню: у указателя, пока он над "
                       "окном, иначе в левом верхнем углу рисунка."),
        QStringLiteral("Клавиши:"),
        {QStringLiteral("медленнее"), QStringLiteral("быстрее"), QStringLiteral("перо влево"),
         QStringLiteral("перо вправо"), QStringLiteral("перо вверх"), QStringLiteral("перо вниз")},
        QStringLiteral("F1 открывает эту справку, Esc закрывает её."),
        QStringLiteral("Закрыть"),
    };
    return texts;
}

const UserTexts& English() {
    static const UserTexts texts{
        QStringLiteral("Pen"),
        QStringLiteral(
            "Right-click the drawing, or press the Menu key or Shift+F10, to choose a curve"),
        QStringLiteral("e: slower, r: faster"),
        QStringLiteral("a: pen left, d: right"),
        QStringLiteral("w: pen up, s: down"),
        QStringLiteral("graphpen help"),
        QStringLiteral("A right click on the drawing opens the menu of curves:"),
        QStringLiteral("The Menu key and Shift+F10 open it too: at the pointer while it is over "
                       "the window, else at the drawing's top-left corner."),
        QStringLiteral("Keys:"),
        {QStringLiteral("slower"), QStringLiteral("faster"), QStringLiteral("pen left"),
         QStringLiteral("pen right"), QStringLiteral("pen up"), QStringLiteral("pen down")},
        QStringLiteral("F1 opens this help, Esc closes it."),
        QStringLiteral("Close"),
    };
    return texts;
}

} // namespace

const UserTexts& TextsFor(const QLocale& locale) {
    return locale.language() == QLocale::Russian ? Russian() : English();
}
