#pragma once

#include <QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include "core/di/view_wiring.h"

#include <functional>
#include <memory>

namespace tamsel {

class LocalAuthHelper;
class RootNavigator;

// The unlock page's state: prompts for biometrics until the user passes, then opens the
// main layout as the only page, unless the page has gone meanwhile. The splash module's wiring
// hands it the biometric prompt.
class BiometricPageState : public QObject, public WiredByModule {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(int attempts READ attempts NOTIFY attemptsChanged)

public:
    using NavigatorFn = std::function<RootNavigator *()>;

    explicit BiometricPageState(QObject *parent = nullptr);
    ~BiometricPageState() override;

    void setNavigator(NavigatorFn navigator) { m_navigator = std::move(navigator); }
    void setLocalAuth(std::shared_ptr<LocalAuthHelper> localAuth) { m_localAuth = std::move(localAuth); }

    // Starts the prompt loop (once).
    Q_INVOKABLE void loginWithBiometric();
    int attempts() const { return m_attempts; }

    static QString reasonText();

signals:
    void attemptsChanged();

private:
    QCoro::Task<void> run();

    NavigatorFn m_navigator;
    std::shared_ptr<LocalAuthHelper> m_localAuth;
    int m_attempts = 0;
    bool m_running = false;
};

} // namespace tamsel
