#pragma once

#include "core/di/injection.h"
#include "core/utilities/app_session.h"
#include "support/fake_network.h"
#include "support/run_task.h"

#include <QCoroTask>
#include <gtest/gtest.h>

#include <optional>

namespace tamsel::test {

// A test with the registry of the test environment, a fresh session and a fake network.
//
//     TEST_F(NetworkTest, Something) {
//         network().on("GET", "/api/v2/tips/app").replyFile(200, "network/tips.json");
//         auto result = runTask(repository.getTips());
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

private:
    std::optional<FakeNetwork> m_network;
};

} // namespace tamsel::test
