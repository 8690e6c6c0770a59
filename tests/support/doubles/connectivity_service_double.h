#pragma once

// Test doubles of "core/platform/connectivity/connectivity_service.h".
#include "core/platform/connectivity/connectivity_service.h"

namespace tamsel {

// Test double: answers what the test sets and counts the lookups.
class FakeConnectivityService final : public ConnectivityService {
public:
    ConnectivityResult result = ConnectivityResult::wifi;
    QList<QHostAddress> addresses{QHostAddress(QStringLiteral("192.0.2.1"))};
    bool lookupFails = false;
    int lookups = 0;
    QString lastHostName;

    // Shorthand: a working internet, or none.
    void setOnline(bool online);

    QCoro::Task<ConnectivityResult> checkConnectivity() override;
    QCoro::Task<QList<QHostAddress>> lookupHost(QString hostName) override;
};

} // namespace tamsel
