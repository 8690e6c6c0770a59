#pragma once

#include "core/di/injection.h"
#include "core/utilities/app_session.h"
#include "core/utilities/clock.h"
#include "support/test_doubles.h"

#include <QDateTime>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

// Readable failure messages for texts (QString lives in the global namespace).
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

// Base fixture of the utilities tests: the registry with its test doubles, a fresh session
// cache and a clock that stands at `fixedNow()` (local time of the zone set for this test
// program, Europe/Berlin).
class UtilsTestBase : public ::testing::Test {
protected:
    void SetUp() override
    {
        tamsel::configureDependencies(tamsel::PlatformEnvironment::Test);
        tamsel::session() = tamsel::AppSession{};
        clock = std::make_shared<tamsel::FakeClock>(fixedNow());
        tamsel::Clock::install(clock);
    }
    void TearDown() override { tamsel::Clock::install(nullptr); }

    static QDateTime local(int y, int mo, int d, int h, int mi, int s = 0)
    {
        return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::LocalTime);
    }
    static QDateTime fixedNow() { return local(2024, 5, 15, 12, 0); }
    void setEnglish(bool english) { tamsel::session().appLanguage = english ? "en" : "ar"; }

    std::shared_ptr<tamsel::FakeClock> clock;
};
