#include "core/bloc/run_detached.h"

#include "core/logging/app_log.h"

namespace tamsel {

namespace detail {

void logDetachedFailure(const char *what, const std::exception_ptr &error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        qCWarning(lcBloc) << what << "failed:" << e.what();
    } catch (...) {
        qCWarning(lcBloc) << what << "failed";
    }
}

} // namespace detail

namespace {

QCoro::Task<void> logged(QCoro::Task<void> task, const char *what)
{
    try {
        co_await std::move(task);
    } catch (...) {
        detail::logDetachedFailure(what, std::current_exception());
    }
}

} // namespace

void runDetached(QCoro::Task<void> task, const char *what)
{
    // The task is eager: it has run up to its first suspension already. Dropping the handle
    // of the logging coroutine leaves it to finish and free itself.
    QCoro::Task<void> running = logged(std::move(task), what);
    (void)running;
}

} // namespace tamsel
