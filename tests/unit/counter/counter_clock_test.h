#pragma once

#include "core/utilities/clock.h"
#include "support/test_doubles.h"
#include "unit/accounts/accounts_test.h"

#include <QDateTime>
#include <QJsonObject>

#include <memory>

namespace tamsel::test {

inline QDateTime at(const char *text)
{
    return QDateTime::fromString(QString::fromLatin1(text), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

inline const QJsonObject kOk{{"success", true}, {"message", "ok"}};

// A signed-in session whose clock stands at 2024-05-10 12:00 and whose counter mirror is
// answered; the clock goes back to the system's after each test.
class CounterClockTest : public AccountsTest {
protected:
    void SetUp() override
    {
        AccountsTest::SetUp();
        clock = std::make_shared<FakeClock>(at("2024-05-10 12:00:00"));
        Clock::install(clock);
        network().on("GET", "/api/v2/user/recovery_counter").reply(200, kOk);
    }
    void TearDown() override
    {
        network().waitUntilIdle();
        Clock::install(nullptr);
        AccountsTest::TearDown();
    }

    std::shared_ptr<FakeClock> clock;
};

} // namespace tamsel::test
