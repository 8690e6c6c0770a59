#pragma once

#include <QCoroTask>

#include <exception>
#include <optional>

namespace tamsel::test {

// Runs a task to its end in a nested event loop and rethrows what it threw
// (QCoro::waitFor alone never returns when the task throws).
template <class T> T runTask(QCoro::Task<T> task)
{
    std::exception_ptr error;
    auto guarded = [](QCoro::Task<T> inner, std::exception_ptr &caught) -> QCoro::Task<std::optional<T>> {
        try {
            co_return co_await std::move(inner);
        } catch (...) {
            caught = std::current_exception();
            co_return std::nullopt;
        }
    };
    std::optional<T> result = QCoro::waitFor(guarded(std::move(task), error));
    if (error)
        std::rethrow_exception(error);
    return std::move(*result);
}

} // namespace tamsel::test
