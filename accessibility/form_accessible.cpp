#include "accessibility/form_accessible.h"

#include "platform/form_driver.h"
#include "platform/qt_rect.h"

namespace {

std::vector<AccessiblePartFacts> Pictures(QWidget& owner) {
    std::vector<AccessiblePartFacts> pictures;
    if (const auto* form = qobject_cast<const TFormDriver*>(&owner)) {
        for (const std::unique_ptr<TImage>& image : form->Owner().Images()) {
            pictures.push_back(
                {QString::fromUtf8(image->Name()), {}, ToQRect(image->BoundsRect())});
        }
    }
    return pictures;
}

} // namespace

FormAccessible::FormAccessible(TFormDriver& form)
    : AccessibleWithParts(form, QAccessible::Window, QAccessible::Graphic, Pictures) {}
