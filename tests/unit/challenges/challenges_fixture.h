/*
 * Base for the challenges tests: a fixture with English texts, a fake network and a fixed clock,
 * builders for the server's JSON answers, and a guard that changes the process's time zone for a
 * scope.
 */
#pragma once

#include "core/di/injection.h"
#include "core/utilities/app_session.h"
#include "core/utilities/clock.h"
#include "core/utilities/toast_service.h"
#include "support/doubles/clock_double.h"
#include "support/network_test.h"
#include "support/toast_texts.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>

#include <cstdlib>
#include <ctime>

namespace tamsel::test {

// Runs its scope in another local time zone.
class ZoneScope {
public:
    // The old value is read in the initialiser, before the body replaces it.
    explicit ZoneScope(const char *zone) : m_old(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        // Makes the C library read TZ again; without it the old zone could stay in use.
        tzset();
    }
    ~ZoneScope()
    {
        // Null means that TZ was not set at all, which differs from an empty value.
        if (m_old.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", m_old);
        tzset();
    }

private:
    QByteArray m_old;
};

// The registry of the test environment, English texts, a fake network and a clock that
// stands still at 2025-03-01 12:00 UTC.
class ChallengesTest : public NetworkTest {
protected:
    void SetUp() override
    {
        NetworkTest::SetUp();
        session().appLanguage = QStringLiteral("en");
        clock = std::make_shared<FakeClock>(kNow);
        Clock::install(clock);
    }
    void TearDown() override
    {
        Clock::install(nullptr);
        NetworkTest::TearDown();
    }

    // `type` 2 makes a difficult task; the link is an explicit JSON null.
    static QJsonObject task(int id, int type = 1, bool completed = false)
    {
        return {{"id", id}, {"type", type}, {"completed", completed}, {"text", QStringLiteral("task %1").arg(id)}, {"link", QJsonValue()}};
    }

    // The standing is 7 cups and rank 12; challenge 41 holds task 101 and the difficult 102.
    static QJsonObject challengesAnswer(QJsonArray additional = {})
    {
        return {{"success", true},
                {"message", "ok"},
                {"data", QJsonObject{{"profile", QJsonObject{{"name", "Ahmad"}, {"challenge_cups", 7}, {"ranking", 12}}},
                                     {"challenge", QJsonObject{{"id", 41}, {"day", 3}, {"tasks", QJsonArray{task(101), task(102, 2)}}}},
                                     {"additional_tasks", additional},
                                     {"round_end_at", "2025-03-04T21:00:00.000000Z"}}}};
    }

    // Fixed in UTC, so a ZoneScope changes its local reading but not the instant.
    inline static const QDateTime kNow{QDate(2025, 3, 1), QTime(12, 0), Qt::UTC};
    std::shared_ptr<FakeClock> clock;
};

} // namespace tamsel::test
