#include "window/user_texts.h"

namespace {

// A small table rather than a platform's translation files: two languages, a dozen short texts.
const UserTexts& Russian() {
    static const std::string latin("Клавиши действуют только в латинской раскладке.");
    static const UserTexts texts{
        "Перо",
        "Щелчок правой кнопкой по рисунку, клавиша Menu или Shift+F10: выбор кривой",
        "e: медленнее, r: быстрее\n" + latin,
        "a: перо влево, d: вправо\n" + latin,
        "w: перо вверх, s: вниз\n" + latin,
        "Справка graphpen",
        "Щелчок правой кнопкой по рисунку открывает меню кривых:",
        "Клавиша Menu и Shift+F10 тоже открывают меню: у указателя, пока он над "
        "окном, иначе в левом верхнем углу рисунка.",
        "Клавиши:",
        {"медленнее", "быстрее", "перо влево", "перо вправо", "перо вверх", "перо вниз"},
        latin,
        "F1 открывает эту справку, Esc закрывает её.",
    };
    return texts;
}

const UserTexts& English() {
    static const std::string latin("The keys work only with a Latin keyboard layout.");
    static const UserTexts texts{
        "Pen",
        "Right-click the drawing, or press the Menu key or Shift+F10, to choose a curve",
        "e: slower, r: faster\n" + latin,
        "a: pen left, d: right\n" + latin,
        "w: pen up, s: down\n" + latin,
        "graphpen help",
        "A right click on the drawing opens the menu of curves:",
        "The Menu key and Shift+F10 open it too: at the pointer while it is over "
        "the window, else at the drawing's top-left corner.",
        "Keys:",
        {"slower", "faster", "pen left", "pen right", "pen up", "pen down"},
        latin,
        "F1 opens this help, Esc closes it.",
    };
    return texts;
}

} // namespace

const UserTexts& TextsFor(TLanguage language) {
    return language == TLanguage::Russian ? Russian() : English();
}
