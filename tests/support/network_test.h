#pragma once

#include "core/di/injection.h"
#include "core/utilities/app_session.h"
#include "support/fake_network.h"

#include <QCoroTask>
#include <QEventLoop>
#include <gtest/gtest.h>

#include <optional>

namespace tamsel::test {

// Runs the event loop until the task is done and gives its value (or throws its error).
// Unlike QCoro::waitFor, T need not be default-constructible (NetworkResult is not).
template <class T>
T await(QCoro::Task<T> task)
{
    std::optional<T> value;
    std::exception_ptr error;
    QEventLoop loop;
    bool done = false;
    auto runner = [&]() -> QCoro::Task<> {
        try {
            T answer = co_await std::move(task);
            value.emplace(std::move(answer));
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
    return std::move(*value);
}

// A test with the registry of the test environment, a fresh session and a fake network.
//
//     TEST_F(NetworkTest, Something) {
//         network().on("GET", "/api/v2/tips/app").replyFile(200, "network/tips.json");
//         auto result = await(repository.getTips());
//     }
class NetworkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        configureDependencies(PlatformEnvironment::Test);
        session() = AppSession{};
        m_network.emplace();
    }
    void TearDown() override
    {
        m_network->waitUntilIdle();
        m_network.reset();
    }

    FakeNetwork &network() { return *m_network; }

    // Runs the event loop until the task is done and gives its value (or throws its error).
    template <class T>
    static T await(QCoro::Task<T> task)
    {
        return test::await(std::move(task));
    }

private:
    std::optional<FakeNetwork> m_network;
};

} // namespace tamsel::test
