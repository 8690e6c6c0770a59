/*
 * Keeps periodic tasks in a list and never runs them by itself: runTask() looks up the task name
 * and awaits the dispatcher given to initialize(), which must come first. One mutex guards the
 * list and the dispatcher.
 */
#include "support/doubles/background_task_manager_double.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimer>
#include <algorithm>

namespace tamsel {

void InMemoryBackgroundTaskManager::initialize(Dispatcher dispatcher)
{
    QMutexLocker lock(&m_mutex);
    m_dispatcher = std::move(dispatcher);
}

void InMemoryBackgroundTaskManager::registerPeriodicTask(const PeriodicTaskRegistration &registration)
{
    QMutexLocker lock(&m_mutex);
    if (failWrites)
        throw BackgroundTaskError("registration failed");
    // The first registration under a unique name wins; a later one is dropped without an error,
    // even if its other fields differ.
    for (const PeriodicTaskRegistration &r : m_registrations)
        if (r.uniqueName == registration.uniqueName)
            return;
    m_registrations.push_back(registration);
}

void InMemoryBackgroundTaskManager::cancelByUniqueName(const QString &uniqueName)
{
    QMutexLocker lock(&m_mutex);
    if (failWrites)
        throw BackgroundTaskError("cancellation failed");
    cancelled << uniqueName;
    std::erase_if(m_registrations, [&](const PeriodicTaskRegistration &r) { return r.uniqueName == uniqueName; });
}

std::vector<PeriodicTaskRegistration> InMemoryBackgroundTaskManager::registrations() const
{
    QMutexLocker lock(&m_mutex);
    return m_registrations;
}

QCoro::Task<bool> InMemoryBackgroundTaskManager::runTask(QString name)
{
    Dispatcher dispatcher;
    // With unique name "a" registered for task "b", runTask("a") dispatches "b"; a name that
    // matches no registration is dispatched unchanged.
    QString taskName = name;
    {
        // The lock ends with this block, before the co_await: the mutex is not recursive, so a
        // task that registers or cancels would otherwise deadlock.
        QMutexLocker lock(&m_mutex);
        if (!m_dispatcher)
            throw std::logic_error("background task manager not initialised");
        dispatcher = m_dispatcher;
        for (const PeriodicTaskRegistration &r : m_registrations)
            if (r.uniqueName == name)
                taskName = r.taskName;
    }
    const bool answer = co_await dispatcher(taskName);
    co_return answer;
}

} // namespace tamsel
