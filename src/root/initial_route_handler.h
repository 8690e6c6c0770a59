#pragma once

#include <QCoroTask>
#include <QObject>

#include <chrono>
#include <functional>
#include <memory>

namespace tamsel {

class DeepLinksHelper;
class RootNavigator;
struct AppSession;

// Decides the first screen once per process: loads the session cache, waits 700 ms and
// replaces the splash by onboarding, login, the biometric unlock or the main layout; then
// starts listening for invitation links.
class InitialRouteHandler : public QObject {
    Q_OBJECT
public:
    using CacheLoader = std::function<QCoro::Task<void>()>;
    using NavigatorFn = std::function<RootNavigator *()>;

    static constexpr std::chrono::milliseconds navigationDelay{700};

    // Defaults: wiring::loadSessionCache, the process-wide router, a DeepLinksHelper over
    // the registry's link source.
    explicit InitialRouteHandler(CacheLoader loadCache = {}, NavigatorFn navigator = {},
                                 std::unique_ptr<DeepLinksHelper> deepLinks = {}, QObject *parent = nullptr);
    ~InitialRouteHandler() override;

    // Runs the decision (once).
    void start();
    bool isDone() const { return m_done; }

    // The first screen for these session values.
    static QString firstLocation(const AppSession &values);

signals:
    void navigated(const QString &location);
    void deepLinkListenerStarted();

private:
    QCoro::Task<void> run();
    void navigate();

    CacheLoader m_loadCache;
    NavigatorFn m_navigator;
    std::unique_ptr<DeepLinksHelper> m_deepLinks;
    bool m_started = false;
    bool m_done = false;
};

} // namespace tamsel
