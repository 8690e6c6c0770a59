#pragma once

#include <QString>
#include <QVariant>

namespace tamsel {

// Navigation for code without a page of its own (the HTTP interceptor, the notification
// router, deep links). The router installs itself here once the root view exists.
class RootNavigator {
public:
    virtual ~RootNavigator() = default;
    // True once the root view shows pages (the navigator "has a context").
    virtual bool hasContext() const = 0;
    virtual QString currentLocation() const = 0;
    // Replaces the whole stack by one page ("go").
    virtual void go(const QString &location, const QVariant &extra = {}) = 0;
    virtual void push(const QString &location, const QVariant &extra = {}) = 0;
    virtual void pushReplacement(const QString &location, const QVariant &extra = {}) = 0;
    // Clears the stack and opens `location` as the only page.
    virtual void pushAndRemoveUntil(const QString &location, const QVariant &extra = {}) = 0;
};

// The root navigator of this process, or null before the router exists.
RootNavigator *rootNavigator();
void setRootNavigator(RootNavigator *navigator);

} // namespace tamsel
