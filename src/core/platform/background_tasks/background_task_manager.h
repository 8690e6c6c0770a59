#pragma once

#include <QCoroTask>
#include <QDateTime>
#include <QHash>
#include <QMutex>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

class QTimer;

namespace tamsel {

class ConnectivityService;

// A failure of the background-task manager (registrations not readable or writable).
class BackgroundTaskError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What a task needs before it may run.
struct BackgroundTaskConstraints {
    enum class NetworkType { notRequired, connected };
    NetworkType networkType = NetworkType::notRequired;
    bool requiresBatteryNotLow = false;
    bool requiresCharging = false;
    bool requiresDeviceIdle = false;
    bool requiresStorageNotLow = false;

    bool operator==(const BackgroundTaskConstraints &) const = default;
};

// One periodic task as registered.
struct PeriodicTaskRegistration {
    QString uniqueName;
    QString taskName;
    std::chrono::seconds frequency{0};
    std::chrono::seconds initialDelay{0};
    BackgroundTaskConstraints constraints;
    QString tag;

    bool operator==(const PeriodicTaskRegistration &) const = default;
};

// The platform's periodic background-task manager. Registrations survive restarts of the
// application until they are cancelled; the manager decides when a due task runs and hands
// every execution to the one dispatcher the application gave it, which answers success
// (true), failure (false) or an error.
class BackgroundTaskManager {
public:
    using Dispatcher = std::function<QCoro::Task<bool>(QString taskName)>;
    virtual ~BackgroundTaskManager() = default;

    // Hands over the dispatcher and starts running due tasks.
    virtual void initialize(Dispatcher dispatcher) = 0;
    // Registers a periodic task. A task already registered under the same unique name is
    // kept as it is (its schedule goes on). Throws BackgroundTaskError.
    virtual void registerPeriodicTask(const PeriodicTaskRegistration &registration) = 0;
    // Cancels the task registered under the unique name; nothing when there is none.
    // Throws BackgroundTaskError.
    virtual void cancelByUniqueName(const QString &uniqueName) = 0;
    // The current registrations, in the order of registration.
    virtual std::vector<PeriodicTaskRegistration> registrations() const = 0;
};

// This machine: the registrations live in a small JSON file, and a scheduler in the
// application process hands every due execution to the dispatcher, in the application.
// While the application is closed, a system timer (cron, a systemd timer) runs a task as
// `<program> --background-task <task name>`, a process of its own. Like the phone platforms, the scheduler runs a task at most every
// `minimumInterval`, and a task that needs the network waits until there is one.
//
// File: a JSON array, one object per registration:
//   {"uniqueName", "taskName", "frequencySeconds", "initialDelaySeconds", "tag",
//    "constraints": {"networkType": "connected"|"notRequired", "requiresBatteryNotLow",
//                    "requiresCharging", "requiresDeviceIdle", "requiresStorageNotLow"},
//    "nextRunAt": ISO-8601 UTC}
class DesktopBackgroundTaskManager final : public BackgroundTaskManager {
public:
    static constexpr std::chrono::seconds defaultMinimumInterval{15 * 60};

    // `connectivity`: asked before a task that needs the network (none: the network counts
    // as present).
    DesktopBackgroundTaskManager(QString registrationsFile,
                                 std::shared_ptr<ConnectivityService> connectivity,
                                 std::chrono::seconds minimumInterval = defaultMinimumInterval);
    ~DesktopBackgroundTaskManager() override;

    // "background_tasks.json" in the application data folder.
    static QString defaultRegistrationsFile();

    void initialize(Dispatcher dispatcher) override;
    void registerPeriodicTask(const PeriodicTaskRegistration &registration) override;
    void cancelByUniqueName(const QString &uniqueName) override;
    std::vector<PeriodicTaskRegistration> registrations() const override;

    // When the task under the unique name runs next (invalid when not registered).
    QDateTime nextRunAt(const QString &uniqueName) const;
    // Starts every task that is due now; the scheduler calls it on its timer.
    void runDueTasks();

private:
    struct Entry {
        PeriodicTaskRegistration registration;
        QDateTime nextRunAt; // UTC
    };

    void load();
    void save() const;
    void reschedule();
    QCoro::Task<void> launch(QString uniqueName);
    std::chrono::seconds period(const PeriodicTaskRegistration &registration) const;

    QString m_file;
    Dispatcher m_dispatcher;
    std::shared_ptr<ConnectivityService> m_connectivity;
    std::chrono::seconds m_minimumInterval;
    std::vector<Entry> m_entries;
    QStringList m_running;
    bool m_started = false;
    std::unique_ptr<QTimer> m_timer;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace tamsel
