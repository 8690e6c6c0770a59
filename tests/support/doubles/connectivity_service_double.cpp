#include "support/doubles/connectivity_service_double.h"

#include <QCoroSignal>
#include <QHostInfo>
#include <QNetworkInformation>
#include <memory>
#include <optional>

namespace tamsel {

void FakeConnectivityService::setOnline(bool online)
{
    result = online ? ConnectivityResult::wifi : ConnectivityResult::none;
    lookupFails = !online;
}

QCoro::Task<ConnectivityResult> FakeConnectivityService::checkConnectivity()
{
    co_return result;
}

QCoro::Task<QList<QHostAddress>> FakeConnectivityService::lookupHost(QString hostName)
{
    ++lookups;
    lastHostName = hostName;
    if (lookupFails)
        throw std::runtime_error("Host lookup failed");
    // A copy: GCC 12 moves a member named in co_return, which would empty the double.
    const QList<QHostAddress> answer = addresses;
    co_return answer;
}

} // namespace tamsel
