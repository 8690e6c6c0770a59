#pragma once

#include <QCoroTask>
#include <QObject>
#include <QPointer>

#include <exception>
#include <optional>
#include <utility>

namespace tamsel {

// The one way to start work that nobody awaits (a view's call, a timer, a cache filled on
// the side): the task runs to its end on its own, and whatever it throws is logged with
// `what` instead of vanishing. Starting a task does not keep anything alive: a holder's
// coroutine keeps its holder alive with begin(), and other objects follow the lifetime rule
// of docs/architecture.md ("Holders, state and lifetime").
//
//     runDetached(getNotifications(), "notifications page");
//
// With a context and a callback, the task's value is handed to `done` when the task ends
// without throwing and `context` still exists (a page that may be gone by then).
void runDetached(QCoro::Task<void> task, const char *what);

namespace detail {
void logDetachedFailure(const char *what, const std::exception_ptr &error);

template <class T> QCoro::Task<void> dropValue(QCoro::Task<T> task, const char *what)
{
    try {
        co_await std::move(task);
    } catch (...) {
        logDetachedFailure(what, std::current_exception());
    }
}

template <class T, class Done>
QCoro::Task<void> handValue(QCoro::Task<T> task, const char *what, QPointer<QObject> context, Done done)
{
    std::optional<T> value;
    try {
        value.emplace(co_await std::move(task));
    } catch (...) {
        logDetachedFailure(what, std::current_exception());
        co_return;
    }
    if (context)
        done(std::move(*value));
}
} // namespace detail

template <class T> void runDetached(QCoro::Task<T> task, const char *what)
{
    runDetached(detail::dropValue(std::move(task), what), what);
}

template <class T, class Done> void runDetached(QCoro::Task<T> task, const char *what, QObject *context, Done done)
{
    runDetached(detail::handValue(std::move(task), what, QPointer<QObject>(context), std::move(done)), what);
}

} // namespace tamsel
