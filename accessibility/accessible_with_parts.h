// A widget as a screen reader sees it, whose children are the widgets it shows and then parts
// of its own that are no widgets, such as status panels or the pictures a form paints.
#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <QRect>
#include <QString>
#include <QWidget>

#include <vector>

// What an owner tells of one of its parts.
struct AccessiblePartFacts {
    QString Name;
    QString Description;
    // In the owner's coordinates.
    QRect Rect;
};

// What an owner tells of its parts, in order: nothing once it is not whole, as in its QWidget
// destructor. A plain function holds nothing that could dangle.
using AccessiblePartsReader = std::vector<AccessiblePartFacts> (*)(QWidget& owner);

// The parts are registered with Qt as they are first asked for, since Qt deletes only the
// interfaces of objects it knows, and let go of with this interface.
class AccessibleWithParts : public QAccessibleWidget {
public:
    AccessibleWithParts(QWidget& owner, QAccessible::Role role, QAccessible::Role partRole,
                        AccessiblePartsReader read);
    ~AccessibleWithParts() override;

    int childCount() const override { return WidgetCount() + PartCount(); }
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

protected:
    // The widgets shown before the parts: all the owner's.
    virtual int WidgetCount() const { return QAccessibleWidget::childCount(); }

private:
    int PartCount() const { return static_cast<int>(Read(*widget()).size()); }

    QAccessible::Role PartRole;
    AccessiblePartsReader Read;
    mutable std::vector<QAccessible::Id> Parts;
};
