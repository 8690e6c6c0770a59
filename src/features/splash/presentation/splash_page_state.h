#pragma once

#include "core/di/view_wiring.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tamsel {

class LayoutSettings;

// The splash page's state: keeps the layout's settings and, when the page goes away after
// the first-screen decision, hands them the loaded theme and language. The splash module
// hands it the settings.
class SplashPageState : public QObject, public WiredByModule {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)

public:
    explicit SplashPageState(QObject *parent = nullptr);
    ~SplashPageState() override;

    void setLayoutSettings(std::shared_ptr<LayoutSettings> settings) { m_layoutSettings = std::move(settings); }

    // The page is being removed.
    Q_INVOKABLE void dispose();

private:
    std::shared_ptr<LayoutSettings> m_layoutSettings;
    bool m_disposed = false;
};

} // namespace tamsel
