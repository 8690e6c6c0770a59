/*
 * Tells which kind of network the machine is on and which addresses a host name has, both through
 * Qt. The network check reads QNetworkInformation and finishes without suspending. The name lookup
 * starts a QHostInfo request and suspends until a HostLookup object passes the answer on by its
 * signal.
 */
#include "core/platform/connectivity/connectivity_service.h"

#include "core/di/injection.h"
#include "core/logging/app_log.h"

#include <QCoroSignal>
#include <QHostInfo>
#include <QNetworkInformation>

#include <memory>
#include <optional>

namespace tamsel {

namespace {

// Carries a QHostInfo answer to the waiting coroutine.
class HostLookup : public QObject {
    Q_OBJECT
public:
    std::optional<QHostInfo> answer;
    void deliver(const QHostInfo &info)
    {
        // Stored before the signal, because the waiting coroutine reads the answer once done()
        // wakes it.
        answer = info;
        emit done();
    }
signals:
    void done();
};

} // namespace

QCoro::Task<ConnectivityResult> DesktopConnectivityService::checkConnectivity()
{
    if (!QNetworkInformation::instance() && !QNetworkInformation::loadDefaultBackend())
        co_return ConnectivityResult::other; // no backend here: nothing is known
    const QNetworkInformation *info = QNetworkInformation::instance();
    // Tested before the medium, so a disconnected machine gives none whatever medium is reported;
    // an unknown reachability goes on to the medium.
    if (info->reachability() == QNetworkInformation::Reachability::Disconnected)
        co_return ConnectivityResult::none;
    switch (info->transportMedium()) {
    case QNetworkInformation::TransportMedium::WiFi: co_return ConnectivityResult::wifi;
    case QNetworkInformation::TransportMedium::Cellular: co_return ConnectivityResult::mobile;
    case QNetworkInformation::TransportMedium::Ethernet: co_return ConnectivityResult::ethernet;
    default: co_return ConnectivityResult::other;
    }
}

QCoro::Task<QList<QHostAddress>> DesktopConnectivityService::lookupHost(QString hostName)
{
    auto lookup = std::make_unique<HostLookup>();
    HostLookup *receiver = lookup.get();
    QHostInfo::lookupHost(hostName, receiver, [receiver](const QHostInfo &info) { receiver->deliver(info); });
    // Had the answer come already, done() would have been emitted with nobody waiting, and
    // awaiting it now would never end.
    if (!lookup->answer)
        co_await qCoro(receiver, &HostLookup::done);
    const QHostInfo info = *lookup->answer;
    if (info.error() != QHostInfo::NoError)
        throw std::runtime_error("Host lookup failed: " + info.errorString().toStdString());
    co_return info.addresses();
}

TAMSEL_DI_MODULE(di_order::Platform, connectivity)
{
    getIt.registerSingleton<ConnectivityService>([] { return std::make_shared<DesktopConnectivityService>(); });
}

} // namespace tamsel

#include "connectivity_service.moc"
