#include "core/utilities/counter_date.h"

#include <QTimeZone>
#include <gtest/gtest.h>

#include <optional>

using namespace tamsel;

namespace {

QDateTime local(int hour, int minute, int second = 0, int msec = 0)
{
    return QDateTime(QDate(2024, 3, 1), QTime(hour, minute, second, msec));
}

QDateTime atOffset(int hour, int minute, int offsetSeconds)
{
    return QDateTime(QDate(2024, 3, 1), QTime(hour, minute), QTimeZone(offsetSeconds));
}

// The server's tracker, the secure store and the background task all read the counter's
// dates with this one reader, so each form reads to the same moment everywhere.
TEST(CounterDateTest, ReadsEachFormToOneMoment)
{
    struct Row {
        const char *text;
        std::optional<QDateTime> moment;
    };
    const Row rows[] = {
        {"2024-03-01T10:00:00", local(10, 0)},
        {"2024-03-01 10:00:00", local(10, 0)},
        {"2024-03-01T10:00", local(10, 0)},
        {"2024-03-01", local(0, 0)},
        {"  2024-03-01 10:00:00  ", local(10, 0)},
        // A "Z" is the server's mark on a local wall clock, not UTC.
        {"2024-03-01T10:00:00Z", local(10, 0)},
        {"2024-03-01T10:00:00.000000Z", local(10, 0)},
        {"2024-03-01 10:00:00 z", local(10, 0)},
        // Fractions to the millisecond, further digits dropped.
        {"2024-03-01 10:00:00.120", local(10, 0, 0, 120)},
        {"2024-03-01 10:00:00.120456", local(10, 0, 0, 120)},
        {"2024-03-01T10:00:00.5", local(10, 0, 0, 500)},
        {"2024-03-01T10:00:00,25", local(10, 0, 0, 250)},
        // An offset names its own moment.
        {"2024-03-01T10:00:00+03:00", atOffset(10, 0, 3 * 3600)},
        {"2024-03-01T10:00:00-0130", atOffset(10, 0, -(3600 + 1800))},
        {"2024-03-01T10:00:00+05", atOffset(10, 0, 5 * 3600)},
        // Not a date.
        {"", std::nullopt},
        {"yesterday", std::nullopt},
        {"2024-13-01T10:00:00", std::nullopt},
        {"2024-02-30", std::nullopt},
        {"2024-03-01T25:00:00", std::nullopt},
        {"2024-03-01T10:61:00", std::nullopt},
        {"2024-03-01T10:00:00 and more", std::nullopt},
        {"2024-03-01T10:00:00ZZ", std::nullopt},
        {"1/3/2024", std::nullopt},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.text);
        const std::optional<QDateTime> read = parseCounterDate(QString::fromLatin1(row.text));
        ASSERT_EQ(read.has_value(), row.moment.has_value());
        if (!read)
            continue;
        EXPECT_EQ(*read, *row.moment);
        EXPECT_EQ(read->timeSpec(), Qt::LocalTime); // the counter counts in local days
    }
}

} // namespace
