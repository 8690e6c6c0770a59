/*
 * Compares and formats date-times by their local calendar date. The overloads without a language
 * take the session's and pass on to the others, where localeFor picks the names and isEnglish the
 * word order. isToday compares with the single value in TodayState, which today() fills on first
 * use and the testing methods clear.
 */
#include "core/extension/date_extensions.h"

#include "core/utilities/app_session.h"

#include <QLocale>
#include <QMutex>
#include <optional>

namespace tamsel {

namespace {

// The mutex guards both other fields; an empty `today` means that the next today() call reads the
// clock.
struct TodayState {
    QMutex mutex;
    std::function<QDateTime()> clock;
    std::optional<QDateTime> today;
};

TodayState &todayState()
{
    static TodayState state;
    return state;
}

// Only the exact text "en" counts: "EN" or "en_US" gets the Arabic form.
bool isEnglish(const QString &language)
{
    return language == QLatin1String("en");
}

// Month and day names come from the locale; the numbers stay in Latin digits in both languages.
QLocale localeFor(const QString &language)
{
    return isEnglish(language) ? QLocale(QLocale::English, QLocale::UnitedStates)
                               : QLocale(QLocale::Arabic, QLocale::Egypt);
}

} // namespace

int DateExtensions::differenceInDays(const QDateTime &self, const QDateTime &other)
{
    // Positive when `self` is later: 3 March against 1 March gives 2, and swapped -2. Qt gives 0
    // when either date is invalid.
    return int(other.toLocalTime().date().daysTo(self.toLocalTime().date()));
}

QDateTime DateExtensions::today()
{
    TodayState &state = todayState();
    QMutexLocker lock(&state.mutex);
    // The clock runs with the mutex held, so it must not call today() or the testing methods:
    // QMutex is not recursive and would deadlock.
    if (!state.today)
        state.today = state.clock ? state.clock() : QDateTime::currentDateTime();
    return *state.today;
}

bool DateExtensions::isToday(const QDateTime &self)
{
    // Both sides become local first: at UTC+2, 23:30 UTC on 4 January belongs to 5 January.
    return self.toLocalTime().date() == today().toLocalTime().date();
}

QString DateExtensions::dateDayMonthYearFormat(const QDateTime &self, const QString &language)
{
    const QDate d = self.toLocalTime().date();
    const QLocale locale = localeFor(language);
    if (isEnglish(language))
        return QStringLiteral("%1 %2, %3").arg(locale.monthName(d.month(), QLocale::ShortFormat)).arg(d.day()).arg(d.year());
    // A plain %3 ignores the locale, which keeps the digits Latin beside the Arabic month name.
    return QStringLiteral("%1 %2 %3").arg(d.day()).arg(locale.monthName(d.month(), QLocale::LongFormat)).arg(d.year());
}

QString DateExtensions::dateMonthFormat(const QDateTime &self, const QString &language)
{
    const QDate d = self.toLocalTime().date();
    const QLocale locale = localeFor(language);
    if (isEnglish(language))
        return QStringLiteral("%1 %2").arg(locale.monthName(d.month(), QLocale::LongFormat)).arg(d.day());
    return QStringLiteral("%1 %2").arg(d.day()).arg(locale.monthName(d.month(), QLocale::LongFormat));
}

QString DateExtensions::dayName(const QDateTime &self, const QString &language)
{
    // QDate and QLocale both number the days from 1 for Monday to 7 for Sunday, so no shift is
    // needed.
    return localeFor(language).dayName(self.toLocalTime().date().dayOfWeek(), QLocale::LongFormat);
}

QString DateExtensions::dateDayMonthYearFormat(const QDateTime &self)
{
    return dateDayMonthYearFormat(self, session().appLanguage);
}

QString DateExtensions::dateMonthFormat(const QDateTime &self)
{
    return dateMonthFormat(self, session().appLanguage);
}

QString DateExtensions::dayName(const QDateTime &self)
{
    return dayName(self, session().appLanguage);
}

void DateExtensions::setClockForTesting(std::function<QDateTime()> clock)
{
    TodayState &state = todayState();
    QMutexLocker lock(&state.mutex);
    state.clock = std::move(clock);
    // Without this a value already taken would hide the new clock.
    state.today.reset();
}

void DateExtensions::resetTodayForTesting()
{
    TodayState &state = todayState();
    QMutexLocker lock(&state.mutex);
    // The clock set for testing stays and is read again by the next today().
    state.today.reset();
}

} // namespace tamsel
