/*
 * Keeps one network manager per thread in a map guarded by a mutex, and supplies a manager whose
 * requests all fail without a connection.
 */
#include "core/network/network_access_manager_provider.h"

#include "core/network/canned_network_reply.h"

#include <QThread>

namespace tamsel {

PerThreadNetworkAccessManagerProvider::~PerThreadNetworkAccessManagerProvider()
{
    std::lock_guard lock(m_mutex);
    for (auto &[thread, manager] : m_managers) {
        if (!manager)
            continue;
        // A QObject must be deleted in its own thread, so other threads' managers are only queued
        // for deletion there.
        if (thread == QThread::currentThread())
            delete manager.data();
        else
            manager->deleteLater();
    }
}

QNetworkAccessManager *PerThreadNetworkAccessManagerProvider::manager()
{
    QThread *thread = QThread::currentThread();
    std::lock_guard lock(m_mutex);
    QPointer<QNetworkAccessManager> &slot = m_managers[thread];
    // The QPointer turns null once its manager is deleted, so a later thread at the same address
    // gets a new one.
    if (!slot) {
        slot = create();
        // A thread's manager goes with the thread.
        QObject::connect(thread, &QThread::finished, slot.data(), &QObject::deleteLater);
    }
    return slot.data();
}

QNetworkReply *OfflineNetworkAccessManager::createRequest(Operation op, const QNetworkRequest &request,
                                                          QIODevice *)
{
    CannedAnswer answer;
    answer.error = QNetworkReply::ConnectionRefusedError;
    return new CannedNetworkReply(op, request, answer, this);
}

} // namespace tamsel
