#include "accessibility/form_accessible.h"

#include "platform/form.h"

FormAccessible::FormAccessible(TForm& form)
    : QAccessibleWidget(&form, QAccessible::Window), Form(form),
      Pictures(form, QAccessible::Graphic, [&form](int index) {
          const auto image = [&form, index]() -> const TImage& {
              return *form.Images()[static_cast<std::size_t>(index)];
          };
          return AccessiblePartSource{[image] { return image().Name(); },
                                      {},
                                      [image] { return image().BoundsRect(); }};
      }) {}

int FormAccessible::childCount() const {
    return QAccessibleWidget::childCount() + static_cast<int>(Form.Images().size());
}

QAccessibleInterface* FormAccessible::child(int index) const {
    const int widgets = QAccessibleWidget::childCount();
    if (index < widgets) {
        return QAccessibleWidget::child(index);
    }
    const int picture = index - widgets;
    return picture < static_cast<int>(Form.Images().size()) ? Pictures.Part(picture) : nullptr;
}

int FormAccessible::indexOfChild(const QAccessibleInterface* child) const {
    const int widget = QAccessibleWidget::indexOfChild(child);
    if (widget >= 0) {
        return widget;
    }
    const int picture = Pictures.IndexOf(child);
    return picture < 0 ? -1 : QAccessibleWidget::childCount() + picture;
}
