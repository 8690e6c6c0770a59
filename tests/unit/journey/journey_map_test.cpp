/*
 * Drives the journey from its first opening to the capped last day, through the registry's own
 * objects over a fake network and a settable clock. Each opening builds a new map holder, which
 * reads the stored start date or, when there is none it can read, stores the current time and
 * posts it once. Openings within a test share the preferences and the recorded requests, so a
 * later one shows what an earlier one left behind. The clock and the stored text therefore have to
 * be set before the map is opened.
 */
#include "features/journey/data/repo/journey_repo.h"
#include "features/journey/domain/journey_calendar.h"
#include "features/journey/domain/journey_service.h"
#include "features/journey/presentation/journey_map_cubit.h"
#include "journey_fixture.h"
#include "support/state_recorder.h"

#include "core/di/service_locator.h"

#include <optional>

using namespace tamsel;
using namespace tamsel::journey;
using namespace tamsel::test;

namespace {

constexpr char kStartKey[] = "journey_start_date";

class JourneyMapTest : public JourneyTest {
protected:
    // A fresh holder, as every opening of the map gets, with its opened days calculated.
    std::shared_ptr<JourneyMapCubit> openMap()
    {
        // Settling lets the report finish, so a caller can count posts straight after opening.
        auto cubit = getIt().get<JourneyMapCubit>();
        cubit->calculateOpenedDays();
        settle();
        return cubit;
    }
    QList<RecordedRequest> posts() { return network().requestsTo("POST", "/api/v2/journey-start"); }
    static std::optional<QString> stored() { return getIt().get<SharedPrefHelper>()->getString(kStartKey); }
    static int lastOpenDay(const JourneyMapCubit &map)
    {
        // Gives the highest open day counted from 1, or 0 when no day is open. It scans all 90
        // indexes and does not notice a closed day in between.
        int last = 0;
        for (int i = 0; i < 90; ++i) {
            if (map.isDayOpen(i))
                last = i + 1;
        }
        return last;
    }
};

TEST_F(JourneyMapTest, FirstOpeningAtMidnightEdgeStoresStartOnceAndOpensDayTwoAfterMidnight)
{
    clock->setNow(local(2024, 6, 1, 23, 59, 30));
    auto first = openMap();
    EXPECT_EQ(first->openedDays(), 0);
    EXPECT_EQ(lastOpenDay(*first), 1);
    EXPECT_TRUE(first->isDayOpen(0));
    EXPECT_FALSE(first->isDayOpen(1));
    EXPECT_EQ(stored(), QStringLiteral("2024-06-01T23:59:30.000"));
    ASSERT_EQ(posts().size(), 1);
    EXPECT_EQ(posts().first().json(), (QJsonObject{{"date", "2024-06-01T23:59:30.000"}}));

    // Only thirty seconds have passed, yet a new day opens: the count goes by calendar dates, not
    // by elapsed 24-hour spans.
    clock->setNow(local(2024, 6, 2, 0, 0));
    auto second = openMap();
    EXPECT_EQ(second->openedDays(), 1);
    EXPECT_EQ(lastOpenDay(*second), 2);
    EXPECT_EQ(posts().size(), 1) << "the start is reported once";
    EXPECT_EQ(stored(), QStringLiteral("2024-06-01T23:59:30.000"));
}

TEST_F(JourneyMapTest, StoredStartDatesOpenDaysByCalendarDate)
{
    // The opened count is the number of dates passed and is not capped, while the last open day is
    // one more than that, held between 1 and 90. So 89 gives day 90, and 200 still gives 90.
    struct Case {
        const char *name;
        const char *stored;
        QDateTime now;
        int opened;
        int lastOpenDay;
    };
    // Berlin is two hours ahead of UTC in these summer cases. 23:30Z is therefore 01:30 on June 1,
    // the same day as the clock, giving 0; 23:30+05:00 is 20:30 on May 31, giving 1.
    const Case cases[] = {
        {"the profile's date alone", "2024-05-30", local(2024, 6, 1, 8, 0), 2, 3},
        {"200 days ago", "2023-11-14T09:15:00.000", local(2024, 6, 1, 12, 0), 200, 90},
        {"day 90 opens on the 89th day", "2024-03-04T20:00:00.000", local(2024, 6, 1, 0, 5), 89, 90},
        {"day 89 the day before", "2024-03-04T20:00:00.000", local(2024, 5, 31, 23, 59), 88, 89},
        {"a space for the T and microseconds", "2024-05-31 22:10:05.123456", local(2024, 6, 1, 1, 0), 1, 2},
        {"a UTC time is read in the local zone", "2024-05-31T23:30:00Z", local(2024, 6, 1, 12, 0), 0, 1},
        {"an offset is read in the local zone", "2024-05-31T23:30:00+05:00", local(2024, 6, 1, 12, 0), 1, 2},
        {"a start after today keeps day 1 open", "2024-06-05T10:00:00.000", local(2024, 6, 1, 12, 0), 0, 1},
        // Midnight to midnight across the spring-forward change is only 23 hours.
        {"the 23-hour day still opens the next day", "2024-03-31T10:00:00.000", local(2024, 4, 1, 0, 0, 30), 1, 2},
        {"a start the evening before the change", "2024-03-30T23:30:00.000", local(2024, 3, 31, 23, 0), 1, 2},
        // 02:30 does not exist on 2024-03-31 in Berlin.
        {"a start inside the gap, same day", "2024-03-31T02:30:00.000", local(2024, 3, 31, 12, 0), 0, 1},
        {"a start inside the gap, next day", "2024-03-31T02:30:00.000", local(2024, 4, 1, 0, 0), 1, 2},
        {"the 25-hour autumn day", "2024-10-26T23:30:00.000", local(2024, 10, 27, 23, 59), 1, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        getIt().get<SharedPrefHelper>()->setString(kStartKey, QString::fromLatin1(c.stored));
        clock->setNow(c.now);
        auto map = openMap();
        EXPECT_EQ(map->openedDays(), c.opened);
        EXPECT_EQ(lastOpenDay(*map), c.lastOpenDay);
        EXPECT_EQ(stored(), QString::fromLatin1(c.stored)) << "a readable start is used unchanged";
    }
    // Checked after the loop, so it covers the openings of all the cases together.
    EXPECT_TRUE(posts().isEmpty()) << "a stored start is never reported again";
}

TEST_F(JourneyMapTest, FirstOpeningInsideTheSpringForwardGapStoresTheWallTime)
{
    // The wall time must reach both the preferences and the request as 02:30; moving it to an hour
    // that exists would change the text.
    clock->setNow(local(2024, 3, 31, 2, 30));
    auto map = openMap();
    EXPECT_EQ(map->openedDays(), 0);
    EXPECT_EQ(stored(), QStringLiteral("2024-03-31T02:30:00.000"));
    ASSERT_EQ(posts().size(), 1);
    EXPECT_EQ(posts().first().json().value("date").toString(), QStringLiteral("2024-03-31T02:30:00.000"));

    clock->setNow(local(2024, 4, 1, 0, 1));
    EXPECT_EQ(openMap()->openedDays(), 1);
}

TEST_F(JourneyMapTest, UnreadableStoredDateStartsTheJourneyAgainToday)
{
    // The last text has a valid date but an impossible hour, and that alone is enough to make the
    // whole value unreadable.
    for (const char *text : {"", "yesterday", "2024-13-40", "2024-02-30T10:00:00", "2024-06-01T25:00:00"}) {
        SCOPED_TRACE(text);
        // Cleared for each text, so that the count of one below belongs to this restart alone.
        network().clearRequests();
        getIt().get<SharedPrefHelper>()->setString(kStartKey, QString::fromLatin1(text));
        clock->setNow(local(2024, 6, 1, 9, 45));
        auto map = openMap();
        EXPECT_TRUE(map->ready());
        EXPECT_EQ(map->openedDays(), 0);
        EXPECT_EQ(stored(), QStringLiteral("2024-06-01T09:45:00.000"));
        EXPECT_EQ(posts().size(), 1);
    }
}

TEST_F(JourneyMapTest, FailedReportIsIgnoredAndNotRepeated)
{
    // Takes the place of the success answer that the fixture set up for the same path.
    network().on("POST", "/api/v2/journey-start").reply(500, QJsonObject{{"message", "down"}});
    auto map = openMap();
    EXPECT_EQ(map->openedDays(), 0);
    EXPECT_EQ(stored(), QStringLiteral("2024-06-01T12:00:00.000"));
    // The start was stored although the report failed, so the second opening finds it and has no
    // reason to post again.
    clock->advanceSecs(3600);
    openMap();
    EXPECT_EQ(posts().size(), 1);
}

TEST_F(JourneyMapTest, ReportOutlivesTheMap)
{
    // The delay keeps the request under way while the inner block ends and drops the test's only
    // pointer to the map.
    network().on("POST", "/api/v2/journey-start").reply(200, QJsonObject{{"success", true}}).after(std::chrono::milliseconds(50));
    {
        auto map = getIt().get<JourneyMapCubit>();
        map->calculateOpenedDays();
    }
    settle();
    EXPECT_EQ(posts().size(), 1);
}

TEST_F(JourneyMapTest, EmitsTheOpenedDaysOnce)
{
    // Taken from the registry directly, because openMap would calculate before a recorder could be
    // attached.
    auto map = getIt().get<JourneyMapCubit>();
    EXPECT_FALSE(map->ready());
    EXPECT_EQ(map->stateName(), "JourneyMapInitial");
    StateRecorder recorder(*map);
    map->calculateOpenedDays();
    // Read without settling first: the state comes out during the call and does not wait for the
    // server's answer to the report.
    EXPECT_EQ(recorder.names, QStringList{"CalculateOpenedDays"});
    EXPECT_EQ(map->stateData().value("openedDays").toInt(), 0);
    EXPECT_TRUE(map->ready());
}

TEST(JourneyCalendarTest, ReadsStartDates)
{
    EXPECT_EQ(JourneyCalendar::startDateOf("2024-02-20"), QDate(2024, 2, 20));
    EXPECT_EQ(JourneyCalendar::startDateOf(" 2024-02-20T08:00 "), QDate(2024, 2, 20));
    // Day-first order is refused rather than guessed at.
    EXPECT_EQ(JourneyCalendar::startDateOf("20-02-2024"), std::nullopt);
    // Milliseconds are padded to three digits, so 7 becomes 007.
    EXPECT_EQ(JourneyCalendar::startText(QDateTime(QDate(2024, 2, 20), QTime(8, 5, 6, 7))), "2024-02-20T08:05:06.007");
}

} // namespace
