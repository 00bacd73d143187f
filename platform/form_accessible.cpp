#include "platform/form_accessible.h"

#include "platform/form.h"
#include "platform/image.h"

#include <algorithm>

namespace {

QRect PictureRect(const TImage& picture) {
    return QRect(picture.Left(), picture.Top(), picture.Width(), picture.Height());
}

} // namespace

FormAccessible::FormAccessible(TForm& form)
    : QAccessibleWidget(&form, QAccessible::Window), Form(form),
      Pictures(form, QAccessible::Graphic, [&form](int index) {
          return AccessiblePartSource{
              [&form, index] {
                  return form.DescribedPictures()[static_cast<std::size_t>(index)].Name;
              },
              {},
              [&form, index] {
                  return PictureRect(
                      *form.DescribedPictures()[static_cast<std::size_t>(index)].Picture);
              }};
      }) {}

// A picture that is a widget of its own is told of once, as the graphic. Compared by address,
// so that this holds as well for pictures that are no widgets, and never match.
std::vector<QAccessibleInterface*> FormAccessible::WidgetChildren() const {
    std::vector<QAccessibleInterface*> children;
    const auto& pictures = Form.DescribedPictures();
    for (int i = 0; i < QAccessibleWidget::childCount(); ++i) {
        QAccessibleInterface* child = QAccessibleWidget::child(i);
        const bool picture =
            child && std::any_of(pictures.begin(), pictures.end(), [child](const auto& entry) {
                return static_cast<const void*>(child->object()) ==
                       static_cast<const void*>(entry.Picture);
            });
        if (child && !picture) {
            children.push_back(child);
        }
    }
    return children;
}

int FormAccessible::childCount() const {
    return static_cast<int>(WidgetChildren().size() + Form.DescribedPictures().size());
}

QAccessibleInterface* FormAccessible::child(int index) const {
    const std::vector<QAccessibleInterface*> widgets = WidgetChildren();
    if (index < 0) {
        return nullptr;
    }
    if (index < static_cast<int>(widgets.size())) {
        return widgets[static_cast<std::size_t>(index)];
    }
    const int picture = index - static_cast<int>(widgets.size());
    return picture < static_cast<int>(Form.DescribedPictures().size()) ? Pictures.Part(picture)
                                                                       : nullptr;
}

int FormAccessible::indexOfChild(const QAccessibleInterface* child) const {
    const std::vector<QAccessibleInterface*> widgets = WidgetChildren();
    const auto found = std::find(widgets.begin(), widgets.end(), child);
    if (found != widgets.end()) {
        return static_cast<int>(found - widgets.begin());
    }
    const int picture = Pictures.IndexOf(child);
    return picture < 0 ? -1 : static_cast<int>(widgets.size()) + picture;
}
