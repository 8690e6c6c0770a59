#pragma once

#include <QMetaObject>

#include <functional>

class QObject;

namespace tamsel {

// The counter shape the layout holder keeps: the one picked on the shapes page (not yet
// saved) and the saving of it. The layout provides it through the registry, so the counter
// pages can pick and save a shape without knowing the layout.
class CounterShapeSelection {
public:
    virtual ~CounterShapeSelection() = default;
    virtual int selectedShape() const = 0;
    // Picks a shape; nothing is stored yet.
    virtual void selectShape(int shape) = 0;
    // Stores the picked shape as the counter's shape.
    virtual void saveSelectedShape() = 0;
    // Calls `changed` whenever the picked or the stored shape may have changed, while
    // `context` lives.
    virtual QMetaObject::Connection onChanged(QObject *context, std::function<void()> changed) = 0;
};

} // namespace tamsel
