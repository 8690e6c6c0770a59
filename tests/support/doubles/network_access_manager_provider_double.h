#pragma once

// Test doubles of "core/network/network_access_manager_provider.h".
#include "core/network/network_access_manager_provider.h"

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

} // namespace tamsel
