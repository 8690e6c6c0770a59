#pragma once

#include <QCoroTask>
#include <QString>

#include <functional>

namespace tamsel {

// The platform's periodic background-task manager: one top-level dispatcher runs every
// task by name and answers success or failure.
class BackgroundTaskManager {
public:
    using Dispatcher = std::function<QCoro::Task<bool>(const QString &taskName)>;
    virtual ~BackgroundTaskManager() = default;
    virtual void initialize(Dispatcher dispatcher) = 0;
};

} // namespace tamsel
