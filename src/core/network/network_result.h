#pragma once

#include "core/network/network_exceptions.h"

#include <QCoroTask>

#include <exception>
#include <memory>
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
    const T &data() const & { return std::get<Success<T>>(m_value).data; }
    T &data() & { return std::get<Success<T>>(m_value).data; }
    // The data moved out of a result that is read once (std::move(result).data()).
    T &&data() && { return std::move(std::get<Success<T>>(m_value).data); }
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

namespace detail {
template <class Keep, class T>
QCoro::Task<NetworkResult<T>> guardKeeping([[maybe_unused]] Keep keep, QCoro::Task<T> call)
{
    // `keep` (the REST client) lives in this frame until the call has ended.
    auto result = co_await guardNetworkCall(std::move(call));
    co_return result;
}

template <class T>
QCoro::Task<NetworkResult<T>> failedCall(std::exception_ptr thrown)
{
    co_return NetworkResult<T>(Failure{NetworkExceptions::getDioException(thrown)});
}
} // namespace detail

// A repository method in one line: calls `method` of the REST client `service` with `args`,
// keeps the client alive while the call runs (the repository may go meanwhile) and turns
// whatever the call throws into a Failure.
//
//     QCoro::Task<NetworkResult<LoginResponse>> LoginRepository::loginUser(LoginDto body)
//     {
//         return guardCall(m_service, &LoginService::loginUser, std::move(body));
//     }
template <class Service, class Owner, class T, class... Params, class... Args>
QCoro::Task<NetworkResult<T>> guardCall(std::shared_ptr<Service> service, QCoro::Task<T> (Owner::*method)(Params...),
                                        Args &&...args)
{
    std::optional<QCoro::Task<T>> call;
    try {
        call.emplace(((*service).*method)(std::forward<Args>(args)...));
    } catch (...) {
        return detail::failedCall<T>(std::current_exception());
    }
    return detail::guardKeeping(std::move(service), std::move(*call));
}

} // namespace tamsel
