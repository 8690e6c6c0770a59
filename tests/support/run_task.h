#pragma once

#include <QCoroTask>
#include <QEventLoop>

#include <exception>
#include <optional>
#include <type_traits>

namespace tamsel::test {

// Runs the event loop until `task` is done and gives its value, or rethrows what it threw.
// The one way tests wait for a coroutine: holders' operations (Task<void>), repository
// calls (Task<NetworkResult<T>>, whose T need not be default-constructible) and platform
// layers alike.
//
//     runTask(cubit->login());
//     const auto result = runTask(repository.getTips());
template <class T>
T runTask(QCoro::Task<T> task)
{
    using Slot = std::conditional_t<std::is_void_v<T>, bool, T>;
    std::optional<Slot> value;
    std::exception_ptr error;
    QEventLoop loop;
    bool done = false;
    auto runner = [&]() -> QCoro::Task<> {
        try {
            if constexpr (std::is_void_v<T>) {
                co_await std::move(task);
                value.emplace(true);
            } else {
                T answer = co_await std::move(task);
                value.emplace(std::move(answer));
            }
        } catch (...) {
            error = std::current_exception();
        }
        done = true;
        loop.quit();
    };
    auto running = runner();
    if (!done)
        loop.exec();
    if (error)
        std::rethrow_exception(error);
    if constexpr (!std::is_void_v<T>)
        return std::move(*value);
}

} // namespace tamsel::test
