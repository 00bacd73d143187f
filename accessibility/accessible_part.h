// A part of a widget that is no widget of its own, such as a status panel or a picture the
// form paints, as a screen reader sees it: a role, a name, a description and a rectangle.
#pragma once

#include <QAccessible>
#include <QAccessibleInterface>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

struct AccessiblePartSource {
    std::function<QString()> Name;
    std::function<QString()> Description;
    // In the owner widget's coordinates.
    std::function<QRect()> Rect;
};

class AccessiblePart : public QAccessibleInterface {
public:
    AccessiblePart(QWidget& owner, QAccessible::Role role, AccessiblePartSource source);

    bool isValid() const override { return !Owner.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QString text(QAccessible::Text type) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return Role; }
    QAccessible::State state() const override;

private:
    QPointer<QWidget> Owner;
    QAccessible::Role Role;
    AccessiblePartSource Source;
};

// The parts of one widget, registered with Qt's accessibility as they are first asked for and
// let go of with their owner's interface.
class AccessibleParts {
public:
    AccessibleParts(QWidget& owner, QAccessible::Role role,
                    std::function<AccessiblePartSource(int index)> describe);
    ~AccessibleParts();
    AccessibleParts(const AccessibleParts&) = delete;
    AccessibleParts& operator=(const AccessibleParts&) = delete;

    QAccessibleInterface* Part(int index);
    // -1 when the interface is none of these parts.
    int IndexOf(const QAccessibleInterface* part) const;

private:
    QWidget& Owner;
    QAccessible::Role Role;
    std::function<AccessiblePartSource(int)> Describe;
    std::vector<QAccessible::Id> Ids;
};
