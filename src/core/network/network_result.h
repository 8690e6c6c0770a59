#pragma once

#include "core/network/network_exceptions.h"

#include <QCoroTask>

#include <optional>
#include <utility>
#include <variant>

namespace tamsel {

template <class T>
struct Success {
    T data;
    bool operator==(const Success &) const = default;
};

struct Failure {
    NetworkExceptions error;
    bool operator==(const Failure &) const = default;
};

// The result of every repository call: the parsed data, or why the call failed.
template <class T>
class NetworkResult {
public:
    NetworkResult(Success<T> success) : m_value(std::move(success)) {}
    NetworkResult(Failure failure) : m_value(std::move(failure)) {}

    bool isSuccess() const { return std::holds_alternative<Success<T>>(m_value); }
    bool isFailure() const { return !isSuccess(); }
    // Only on a success / a failure.
    const T &data() const { return std::get<Success<T>>(m_value).data; }
    const NetworkExceptions &error() const { return std::get<Failure>(m_value).error; }

    // Runs exactly one of the two: `success(data)` or `failure(error)`.
    template <class OnSuccess, class OnFailure>
    decltype(auto) when(OnSuccess &&success, OnFailure &&failure) const
    {
        if (const auto *s = std::get_if<Success<T>>(&m_value))
            return std::forward<OnSuccess>(success)(s->data);
        return std::forward<OnFailure>(failure)(std::get<Failure>(m_value).error);
    }

    bool operator==(const NetworkResult &) const = default;

private:
    std::variant<Success<T>, Failure> m_value;
};

// The repository guard: awaits a REST call and turns whatever it throws into a Failure.
template <class T>
QCoro::Task<NetworkResult<T>> guardNetworkCall(QCoro::Task<T> call)
{
    // Kept to plain statements: GCC mishandles temporaries around a co_await inside larger
    // expressions.
    std::optional<T> value;
    std::exception_ptr thrown;
    try {
        T answer = co_await std::move(call);
        value.emplace(std::move(answer));
    } catch (...) {
        thrown = std::current_exception();
    }
    if (!value)
        co_return NetworkResult<T>(Failure{NetworkExceptions::getDioException(thrown)});
    co_return NetworkResult<T>(Success<T>{std::move(*value)});
}

} // namespace tamsel
