#pragma once

#include "core/config/app_config.h"
#include "core/di/injection.h"
#include "core/network/network_access_manager_provider.h"
#include "core/utilities/app_session.h"
#include "support/doubles/network_access_manager_provider_double.h"

#include <QString>

#include <memory>

namespace tamsel::test {

// For the tests that run against the local back end (backend/). While an instance lives, the
// configuration points at that back end, the registry holds the test doubles, requests run on
// the test's own thread and the session is new; its end puts the configuration and the
// registry back, also when an assertion ended the test early.
class LocalBackend {
public:
    // The back end's origin from TAMSEL_BACKEND_ORIGIN; empty when none is named, and the test
    // then skips.
    static QString origin() { return qEnvironmentVariable("TAMSEL_BACKEND_ORIGIN"); }

    explicit LocalBackend(const QString &origin) : m_saved(AppConfig::instance())
    {
        AppConfig config = m_saved;
        config.backendOrigin = origin;
        // The back end's chat server, where the environment names it (scripts/backend.sh).
        if (const QString host = qEnvironmentVariable("TAMSEL_CHAT_HOST"); !host.isEmpty())
            config.chatHost = host;
        if (const int port = qEnvironmentVariableIntValue("TAMSEL_CHAT_PORT"); port > 0)
            config.chatPort = port;
        AppConfig::setInstance(config);
        configureDependencies(PlatformEnvironment::Test);
        test::useNetwork(std::make_shared<ThreadNetworkAccessManagerProvider>());
        session() = AppSession{};
    }
    ~LocalBackend()
    {
        session() = AppSession{};
        configureDependencies(PlatformEnvironment::Test);
        AppConfig::setInstance(m_saved);
    }
    LocalBackend(const LocalBackend &) = delete;
    LocalBackend &operator=(const LocalBackend &) = delete;

private:
    AppConfig m_saved;
};

} // namespace tamsel::test
