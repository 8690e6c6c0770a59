#pragma once

#include "core/di/view_wiring.h"

#include <QObject>
#include <QQmlEngine>

#include <functional>
#include <memory>

namespace tamsel {

class MainLayoutTabs;

// What the app bar's back button does when its page gives it no action of its own: it closes
// the route, and in its "go home" form first switches the main layout to Home, so that the
// person lands on Home under the closed page.
class DefaultBackAction : public QObject, public WiredByModule {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)

public:
    explicit DefaultBackAction(QObject *parent = nullptr);

    // The layout's tabs (none where the application has no main layout) and what closes the
    // top route (the router's pop by default).
    void wire(std::shared_ptr<MainLayoutTabs> tabs, std::function<void()> closeRoute = {});

    Q_INVOKABLE void run(bool goHome);

private:
    std::shared_ptr<MainLayoutTabs> m_tabs;
    std::function<void()> m_closeRoute;
};

} // namespace tamsel
