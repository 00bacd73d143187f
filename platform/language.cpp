#include "components/language.h"

#include <QLocale>

TLanguage UserLanguage() {
    return QLocale::system().language() == QLocale::Russian ? TLanguage::Russian
                                                            : TLanguage::English;
}
