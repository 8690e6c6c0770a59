#pragma once

#include <QCoroTask>
#include <QString>

namespace tamsel {

// The top-level entry point of the background tasks: the one handler the task manager
// runs for every execution. While the application runs, the scheduler calls it in the
// application, which has all a task needs; `runBackgroundTask` first brings that up in a
// process of its own. It runs the task with exactly this name:
//   counter task  -> the widget count (BackgroundUtils::updateBackgroundCounter)
//   tip task      -> the widget's tip of the day (BackgroundUtils::updateBackgroundDailyInfo)
//   message task  -> today's message of the day, then true
//   anything else (the timer task included) -> false
// Any error is raised again as a std::runtime_error carrying its text.
QCoro::Task<bool> callbackDispatcher(QString taskName);

// The `--background-task NAME` entry of the host program, which a system timer runs while
// the application is closed: brings up what the tasks need (local notifications, the
// registry, the secure store, the preferences, the stored theme), runs one execution in
// this process (an application object must exist) and gives its exit code: 0 when the
// task answered true, 1 when it answered false, 2 on an error.
int runBackgroundTask(const QString &taskName);

} // namespace tamsel
