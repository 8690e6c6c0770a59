#pragma once

// Test doubles of "core/network/network_access_manager_provider.h".
#include "core/di/service_locator.h"
#include "core/network/network_access_manager_provider.h"

#include <memory>

namespace tamsel {

// Always the same manager, owned elsewhere (a test's fake network).
class FixedNetworkAccessManagerProvider final : public NetworkAccessManagerProvider {
public:
    explicit FixedNetworkAccessManagerProvider(QNetworkAccessManager *manager) : m_manager(manager) {}
    QNetworkAccessManager *manager() override { return m_manager; }

private:
    QPointer<QNetworkAccessManager> m_manager;
};

class OfflineNetworkAccessManagerProvider final : public PerThreadNetworkAccessManagerProvider {
protected:
    QNetworkAccessManager *create() override { return new OfflineNetworkAccessManager; }
};

// The test environment's one network, registered once: clients are handed it when they are
// made, and a test points it at another network (its fake network, a loopback server, the
// local back end) whenever it likes; every client uses that one from its next call.
class SwitchableNetworkAccessManagerProvider final : public NetworkAccessManagerProvider {
public:
    SwitchableNetworkAccessManagerProvider() : m_current(std::make_shared<OfflineNetworkAccessManagerProvider>()) {}
    QNetworkAccessManager *manager() override { return m_current->manager(); }
    void use(std::shared_ptr<NetworkAccessManagerProvider> network) { m_current = std::move(network); }

private:
    std::shared_ptr<NetworkAccessManagerProvider> m_current;
};

namespace test {

// The network the registry hands to clients (the test environment's switchable one).
inline std::shared_ptr<NetworkAccessManagerProvider> network()
{
    return getIt().get<NetworkAccessManagerProvider>();
}

// Points the test environment's network at `network` (registering the switchable network
// first when the registry has none, after a reset).
inline void useNetwork(std::shared_ptr<NetworkAccessManagerProvider> network)
{
    auto switchable = getIt().isRegistered<NetworkAccessManagerProvider>()
                          ? std::dynamic_pointer_cast<SwitchableNetworkAccessManagerProvider>(test::network())
                          : nullptr;
    if (!switchable) {
        switchable = std::make_shared<SwitchableNetworkAccessManagerProvider>();
        getIt().registerSingletonInstance<NetworkAccessManagerProvider>(switchable);
    }
    switchable->use(std::move(network));
}

} // namespace test

} // namespace tamsel
