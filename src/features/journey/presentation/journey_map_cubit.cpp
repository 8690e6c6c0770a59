/*
 * Finds or creates the journey's start date and turns it into the number of opened days.
 * calculateOpenedDays() drives the work: it reads the stored date, falls back to the current
 * moment, and publishes the count through both a signal and a state. Until it has run, the count
 * is -1 and no day is open.
 */
#include "features/journey/presentation/journey_map_cubit.h"

#include "core/helpers/shared_pref_helper.h"
#include "core/logging/app_log.h"
#include "core/utilities/clock.h"
#include "features/journey/data/repo/journey_repo.h"
#include "features/journey/domain/journey_calendar.h"

namespace tamsel {

using namespace journey;

namespace {

// Owns the repository for the whole call, so the report finishes after the map is gone.
QCoro::Task<void> reportJourneyStart(std::shared_ptr<JourneyRepo> repo, StartJourneyRequest request)
{
    // The request is moved into the call, while repo stays in this coroutine's frame until the
    // awaited answer arrives.
    auto call = repo->startJourney(std::move(request));
    const auto result = co_await std::move(call);
    if (result.isFailure())
        qCInfo(lcNet) << "journey start not reported:" << NetworkExceptions::getErrorMessage(result.error());
}

QString startKey() { return QString::fromLatin1(SharedPrefKeys::journeyStartDate); }

} // namespace

JourneyMapCubit::JourneyMapCubit(std::shared_ptr<JourneyRepo> repo, std::shared_ptr<SharedPrefHelper> prefs, QObject *parent)
    : Cubit(std::make_shared<const JourneyMapInitial>(), parent), m_repo(std::move(repo)), m_prefs(std::move(prefs))
{
}

int JourneyMapCubit::totalLevels() const { return JourneyCalendar::totalDays; }

QDate JourneyMapCubit::getJourneyStartDate()
{
    if (const auto stored = m_prefs->getString(startKey())) {
        if (const auto date = JourneyCalendar::startDateOf(*stored))
            return *date;
        // A text no reader understands would keep the map locked for good: the journey
        // starts again today, like on a first opening.
        qCWarning(lcStorage) << "unreadable journey start date, starting again today:" << *stored;
    }
    // One clock reading serves the report, the stored text and the returned date, so they cannot
    // fall on different sides of midnight.
    const QDateTime now = clockNow();
    const QString text = JourneyCalendar::startText(now);
    syncJourneyStartDate(text);
    try {
        m_prefs->setString(startKey(), text);
    } catch (const std::exception &e) {
        // A failed write does not stop the map from opening today; with nothing readable stored,
        // the next call picks a new start and reports that one too.
        qCWarning(lcStorage) << "journey start date not stored:" << e.what();
    }
    return now.date();
}

void JourneyMapCubit::syncJourneyStartDate(const QString &date)
{
    auto task = reportJourneyStart(m_repo, StartJourneyRequest{date});
    runDetached(std::move(task), "journey start report");
}

void JourneyMapCubit::calculateOpenedDays()
{
    const QDate start = getJourneyStartDate();
    // A start on 1 June seen on 3 June gives 2, which opens indexes 0 to 2.
    m_openedDays = JourneyCalendar::openedDays(start, clockNow().date());
    emit openedDaysChanged();
    emitNew<CalculateOpenedDays>(m_openedDays);
}

bool JourneyMapCubit::isDayOpen(int index) const
{
    return ready() && JourneyCalendar::isDayOpen(index, m_openedDays);
}

} // namespace tamsel
