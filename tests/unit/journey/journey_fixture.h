#pragma once

#include "core/helpers/shared_pref_helper.h"
#include "core/utilities/clock.h"
#include "support/network_test.h"
#include "support/test_doubles.h"

#include <QCoreApplication>

#include <cstdlib>
#include <ctime>
#include <memory>

namespace tamsel::test {

// The registry with the fake network and in-memory preferences, a clock that stands still,
// and the Europe/Berlin zone, whose clocks went forward on 2024-03-31 (02:00 -> 03:00, a
// 23-hour day) and back on 2024-10-27.
class JourneyTest : public NetworkTest {
protected:
    void SetUp() override
    {
        m_oldTz = qgetenv("TZ");
        m_hadTz = qEnvironmentVariableIsSet("TZ");
        qputenv("TZ", "Europe/Berlin");
        tzset();
        NetworkTest::SetUp();
        clock = std::make_shared<FakeClock>(local(2024, 6, 1, 12, 0));
        Clock::install(clock);
        network().on("POST", "/api/v2/journey-start").reply(200, QJsonObject{{"success", true}, {"message", "ok"}});
    }
    void TearDown() override
    {
        settle();
        Clock::install(nullptr);
        NetworkTest::TearDown();
        if (m_hadTz)
            qputenv("TZ", m_oldTz);
        else
            qunsetenv("TZ");
        tzset();
    }

    void settle()
    {
        network().waitUntilIdle();
        QCoreApplication::processEvents();
    }

    static QDateTime local(int y, int mo, int d, int h, int mi, int s = 0)
    {
        return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::LocalTime);
    }

    std::shared_ptr<FakeClock> clock;

private:
    QByteArray m_oldTz;
    bool m_hadTz = false;
};

} // namespace tamsel::test
