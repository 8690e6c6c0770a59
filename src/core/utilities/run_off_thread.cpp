/*
 * Carries a failure across threads as the future's value: the worker catches whatever the function
 * throws, and the coroutine rethrows it after the await, a null pointer meaning success.
 */
#include "core/utilities/run_off_thread.h"

#include <QCoroFuture>
#include <QtConcurrent/QtConcurrentRun>

#include <exception>

namespace tamsel {

QCoro::Task<> runOffThread(std::function<void()> work)
{
    QFuture<std::exception_ptr> done = QtConcurrent::run([work = std::move(work)]() -> std::exception_ptr {
        try {
            work();
        } catch (...) {
            return std::current_exception();
        }
        return nullptr;
    });
    const std::exception_ptr error = co_await done;
    if (error)
        std::rethrow_exception(error);
}

} // namespace tamsel
