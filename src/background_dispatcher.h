#pragma once

#include <QCoroTask>
#include <QString>

namespace tamsel {

// The top-level entry point of the background tasks: the one handler the task manager
// runs for every execution, in a process of its own that shares nothing with the user
// interface but the stored data. It brings up what the tasks need (local notifications,
// the registry, the secure store, the preferences), then runs the task with exactly this name:
//   counter task  -> the widget count (BackgroundUtils::updateBackgroundCounter)
//   tip task      -> the widget's tip of the day (BackgroundUtils::updateBackgroundDailyInfo)
//   message task  -> today's message of the day, then true
//   anything else (the timer task included) -> false
// Any error is raised again as a std::runtime_error carrying its text.
QCoro::Task<bool> callbackDispatcher(QString taskName);

// The `--background-task NAME` entry of the host program: runs one execution in this
// process (an application object must exist) and gives its exit code: 0 when the task
// answered true, 1 when it answered false, 2 on an error.
int runBackgroundTask(const QString &taskName);

} // namespace tamsel
