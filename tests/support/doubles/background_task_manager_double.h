#pragma once

// Test doubles of "core/platform/background_tasks/background_task_manager.h".
#include "core/platform/background_tasks/background_task_manager.h"

namespace tamsel {

// Test double: keeps the registrations and runs a task on demand through the dispatcher,
// in this process.
class InMemoryBackgroundTaskManager final : public BackgroundTaskManager {
public:
    void initialize(Dispatcher dispatcher) override;
    void registerPeriodicTask(const PeriodicTaskRegistration &registration) override;
    void cancelByUniqueName(const QString &uniqueName) override;
    std::vector<PeriodicTaskRegistration> registrations() const override;

    // Runs the task registered under the unique name (or, when none is, the task of that
    // name) through the dispatcher; throws std::logic_error before initialize.
    QCoro::Task<bool> runTask(QString name);

    bool initialized() const { return bool(m_dispatcher); }
    QStringList cancelled; // unique names, in the order of the calls
    bool failWrites = false;

private:
    mutable QMutex m_mutex;
    std::vector<PeriodicTaskRegistration> m_registrations;
    Dispatcher m_dispatcher;
};

} // namespace tamsel
