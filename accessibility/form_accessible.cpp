#include "accessibility/form_accessible.h"

#include "platform/image.h"

FormAccessible::FormAccessible(QWidget& form, const std::vector<TPictureDescription>& pictures)
    : QAccessibleWidget(&form, QAccessible::Window), Described(pictures),
      Pictures(form, QAccessible::Graphic, [&pictures](int index) {
          const auto described = [&pictures, index]() -> const TPictureDescription& {
              return pictures[static_cast<std::size_t>(index)];
          };
          return AccessiblePartSource{[described] { return described().Name; },
                                      {},
                                      [described] { return described().Picture->BoundsRect(); }};
      }) {}

int FormAccessible::childCount() const {
    return QAccessibleWidget::childCount() + static_cast<int>(Described.size());
}

QAccessibleInterface* FormAccessible::child(int index) const {
    const int widgets = QAccessibleWidget::childCount();
    if (index < widgets) {
        return QAccessibleWidget::child(index);
    }
    const int picture = index - widgets;
    return picture < static_cast<int>(Described.size()) ? Pictures.Part(picture) : nullptr;
}

int FormAccessible::indexOfChild(const QAccessibleInterface* child) const {
    const int widget = QAccessibleWidget::indexOfChild(child);
    if (widget >= 0) {
        return widget;
    }
    const int picture = Pictures.IndexOf(child);
    return picture < 0 ? -1 : QAccessibleWidget::childCount() + picture;
}
