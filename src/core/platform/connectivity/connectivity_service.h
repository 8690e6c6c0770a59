#pragma once

#include <QCoroTask>
#include <QHostAddress>
#include <QList>
#include <QString>

#include <stdexcept>

namespace tamsel {

// The kind of network the device is on.
enum class ConnectivityResult { none, wifi, mobile, ethernet, other };

// The platform's connectivity service: the current network and name lookups.
class ConnectivityService {
public:
    virtual ~ConnectivityService() = default;
    virtual QCoro::Task<ConnectivityResult> checkConnectivity() = 0;
    // The addresses of a host name; throws std::runtime_error when the lookup fails.
    virtual QCoro::Task<QList<QHostAddress>> lookupHost(QString hostName) = 0;
};

// This machine: the network information backend of Qt where one loads, and the system's
// resolver through QHostInfo.
class DesktopConnectivityService final : public ConnectivityService {
public:
    QCoro::Task<ConnectivityResult> checkConnectivity() override;
    QCoro::Task<QList<QHostAddress>> lookupHost(QString hostName) override;
};

} // namespace tamsel
