/*
 * Loads the history of victories and slips from the repository and shapes it into rows for the
 * list. load() starts getWarTitles(), which moves the status from Loading to Loaded or Failed, and
 * each emitted state also fires `changed`, on which the views read the rows again.
 */
#include "features/counter/presentation/war_events_cubit.h"

#include "core/logging/app_log.h"
#include "features/counter/data/repo/counter_repo.h"

#include <QLocale>

namespace tamsel {

using namespace counter;

WarEventsCubit::WarEventsCubit(std::shared_ptr<CounterRepo> repo)
    : Cubit(std::make_shared<const WarEventsInitial>()), m_repo(std::move(repo))
{
    connect(this, &Cubit::stateChanged, this, &WarEventsCubit::changed);
}

QVariantList WarEventsCubit::eventsList() const
{
    // The dates are written in Arabic whatever the interface language is.
    const QLocale arabic(QLocale::Arabic);
    QVariantList rows;
    for (int i = 0; i < m_warEvents.size(); ++i) {
        const WarTitleModel &e = m_warEvents[i];
        const bool victory = e.isVictory();
        // The date, then a victory's time; a slip's time is left blank.
        const QString when = arabic.toString(e.date, QStringLiteral("yyyy/MM/dd")) + QStringLiteral(" - ")
                             + (victory ? arabic.toString(e.date, QStringLiteral("hh:mm AP")) : QStringLiteral(" "));
        // The first row gets the swords whatever its outcome; the check or cross starts with the
        // second row.
        QString status = i == 0 ? QStringLiteral("qrc:/assets/icons/swords.png")
                                : (victory ? QStringLiteral("qrc:/assets/icons/check_ok.png")
                                           : QStringLiteral("qrc:/assets/icons/cross.png"));
        rows.append(QVariantMap{{QStringLiteral("name"), e.name},
                                {QStringLiteral("days"), e.days},
                                {QStringLiteral("victory"), victory},
                                {QStringLiteral("achieved"), e.achieved},
                                {QStringLiteral("dateLine"), when},
                                {QStringLiteral("statusImage"), status}});
    }
    return rows;
}

QCoro::Task<void> WarEventsCubit::getWarTitles()
{
    const auto op = begin(); // the holder lives until this operation ends
    // The fields are set before the state is emitted, because `changed` makes bindings read them
    // at once.
    m_status = LoadStatus::Loading;
    emitNew<GetWarTitlesLoading>();
    auto call = m_repo->getWarTitles();
    const NetworkResult<WarTitlesResponse> result = co_await std::move(call);
    // Success takes three things: the call went through, the body reports success and it carries
    // data. Otherwise the rows of an earlier load stay as they were.
    if (result.isSuccess() && result.data().success && result.data().data) {
        m_warEvents = *result.data().data;
        m_status = LoadStatus::Loaded;
        emitNew<GetWarTitlesSuccess>();
    } else {
        // A refusal in the body brings its own message; a failed call has no body, so its text
        // comes from the network error.
        m_errorMessage = result.isSuccess() ? result.data().message : NetworkExceptions::getErrorMessage(result.error());
        m_status = LoadStatus::Failed;
        emitNew<GetWarTitlesError>(m_errorMessage);
    }
}

void WarEventsCubit::load()
{
    runDetached(getWarTitles(), "war titles");
}

} // namespace tamsel
