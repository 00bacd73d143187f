#include "accessibility/form_accessible.h"

#include "platform/form.h"

namespace {

std::vector<AccessiblePartFacts> Pictures(QWidget& owner) {
    std::vector<AccessiblePartFacts> pictures;
    if (const auto* form = qobject_cast<const TForm*>(&owner)) {
        for (const std::unique_ptr<TImage>& image : form->Images()) {
            pictures.push_back({image->Name(), {}, image->BoundsRect()});
        }
    }
    return pictures;
}

} // namespace

FormAccessible::FormAccessible(TForm& form)
    : AccessibleWithParts(form, QAccessible::Window, QAccessible::Graphic, Pictures) {}
