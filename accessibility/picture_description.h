// A picture a form shows, with the name a screen reader gives it.
#pragma once

#include <QString>

class TImage;

struct TPictureDescription {
    const TImage* Picture;
    QString Name;
};
