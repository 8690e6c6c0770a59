#pragma once

#include <QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace tamsel {

class RootNavigator;

// The unlock page's state: prompts for biometrics until the user passes, then opens the
// main layout as the only page, unless the page has gone meanwhile.
class BiometricPageState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int attempts READ attempts NOTIFY attemptsChanged)

public:
    using NavigatorFn = std::function<RootNavigator *()>;

    explicit BiometricPageState(QObject *parent = nullptr);
    ~BiometricPageState() override;

    void setNavigator(NavigatorFn navigator) { m_navigator = std::move(navigator); }

    // Starts the prompt loop (once).
    Q_INVOKABLE void loginWithBiometric();
    int attempts() const { return m_attempts; }

    static QString reasonText();

signals:
    void attemptsChanged();

private:
    QCoro::Task<void> run();

    NavigatorFn m_navigator;
    int m_attempts = 0;
    bool m_running = false;
};

} // namespace tamsel
