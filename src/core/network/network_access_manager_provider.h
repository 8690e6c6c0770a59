#pragma once

#include <QNetworkAccessManager>
#include <QPointer>

#include <map>
#include <mutex>

class QThread;

namespace tamsel {

// Hands the HTTP client the network access manager of the calling thread. Registered in the
// registry: the desktop form gives each thread its own real manager, tests give a fake.
class NetworkAccessManagerProvider {
public:
    virtual ~NetworkAccessManagerProvider() = default;
    virtual QNetworkAccessManager *manager() = 0;
};

// One manager per thread, made on first use and deleted with its thread or with the provider.
class PerThreadNetworkAccessManagerProvider : public NetworkAccessManagerProvider {
public:
    ~PerThreadNetworkAccessManagerProvider() override;
    QNetworkAccessManager *manager() final;

protected:
    virtual QNetworkAccessManager *create() = 0;

private:
    std::mutex m_mutex;
    std::map<QThread *, QPointer<QNetworkAccessManager>> m_managers;
};

// The desktop form: real QNetworkAccessManagers.
class ThreadNetworkAccessManagerProvider final : public PerThreadNetworkAccessManagerProvider {
protected:
    QNetworkAccessManager *create() override { return new QNetworkAccessManager; }
};

// The network of the test environment: nothing leaves the machine, every request fails at
// once as if the connection were refused. Tests that need answers install a fake network.
class OfflineNetworkAccessManager final : public QNetworkAccessManager {
    Q_OBJECT
public:
    using QNetworkAccessManager::QNetworkAccessManager;

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &request, QIODevice *outgoingData) override;
};

} // namespace tamsel
