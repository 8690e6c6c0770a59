/*
 * Runs the battle tours of a session: loads them from the table or the built-in list, adopts the
 * server's list, starts, wins and slips tours, and shapes them for QML. The coroutines share three
 * lists: m_all holds the loaded tours, and extractLists copies them into m_available and
 * m_completed, so a change to a tour has to be made in each list that holds it. The local load
 * comes first and the server refresh follows detached, which gives the page tours to show before
 * the network answers.
 */
#include "features/battle/presentation/battle_cubit.h"

#include "core/extension/date_extensions.h"
#include "core/logging/app_log.h"
#include "core/network/network_info.h"
#include "core/utilities/app_session.h"
#include "core/utilities/clock.h"
#include "core/utilities/toast_service.h"
#include "features/battle/data/repo/battle_local_service.h"
#include "features/battle/data/repo/battle_repo.h"
#include "features/battle/domain/battle_rules.h"

#include <QColor>

#include <algorithm>
#include <stdexcept>

namespace tamsel {

using namespace battle;

namespace {

// Gives #AARRGGBB text: 0xFF008CF7 becomes #ff008cf7. The cast to quint32 keeps the low 32 bits,
// where the colour is.
QString colorText(qint64 argb)
{
    return QColor::fromRgba(QRgb(quint32(argb))).name(QColor::HexArgb);
}

// Compares calendar dates, not a 24-hour span: at 01:00, a moment at 23:00 the evening before is
// no longer "Today".
QString dayText(const QDateTime &moment, const QDateTime &now)
{
    if (moment.date() == now.date())
        return BattleCubit::tr("Today");
    return DateExtensions::dateDayMonthYearFormat(moment);
}

} // namespace

BattleCubit::BattleCubit(std::shared_ptr<BattleRepo> repo,
                         std::shared_ptr<NetworkInfo> networkInfo,
                         std::shared_ptr<ToastService> toasts)
    : Cubit(std::make_shared<const BattleInitial>()), m_repo(std::move(repo)), m_networkInfo(std::move(networkInfo)),
      m_toasts(std::move(toasts))
{
    // Views are told of changes through the state, so fields such as m_status and m_updating have
    // to be set before the emitNew that announces them.
    connect(this, &Cubit::stateChanged, this, &BattleCubit::changed);
}

// Must run again whenever m_all is replaced. "Available" here means not completed, unlocked or
// not. With tours 0 and 1 completed, tour 2 heads m_available and, if still locked, is unlocked in
// both lists and in the table.
void BattleCubit::extractLists()
{
    m_available.clear();
    m_completed.clear();
    for (const BattleChallengeModel &tour : std::as_const(m_all))
        (tour.completed ? m_completed : m_available).append(tour);
    // The first tour not completed is the one the user may start.
    if (!m_available.isEmpty() && !m_available.first().available) {
        m_available.first().available = true;
        for (BattleChallengeModel &tour : m_all)
            if (tour.challengeId == m_available.first().challengeId)
                tour.available = true;
        m_repo->local().setChallengeAvailable(m_available.first().challengeId);
    }
}

QCoro::Task<void> BattleCubit::initChallenges()
{
    const auto op = begin(); // the holder lives until this operation ends
    m_status = LoadStatus::Loading;
    emitNew<GetChallengesLoading>();
    try {
        m_all = m_repo->local().getChallenges();
        if (m_all.isEmpty()) {
            // An empty table means there is nothing stored yet, so the built-in tours are saved
            // for later loads to read. They have no start dates, so none can be due and the
            // completion check is skipped.
            m_all = getAllChallenges();
            m_repo->local().saveAllChallenges(m_all);
            extractLists();
            m_status = LoadStatus::Loaded;
            emitNew<GetChallengesSuccess>();
            runDetached(getRemoteChallenges(), "getRemoteChallenges");
            co_return;
        }
        const QDateTime now = clockNow();
        for (const BattleChallengeModel &tour : std::as_const(m_all)) {
            // The loop is left at the first due tour, because completeChallenge changes m_all,
            // which is being walked here. The new initChallenges reads the table afresh, so
            // several due tours are won one per pass.
            if (BattleRules::isChallengeCompleted(tour, now)) {
                auto complete = completeChallenge(tour);
                co_await std::move(complete);
                runDetached(initChallenges(), "initChallenges");
                co_return;
            }
        }
        extractLists();
        m_status = LoadStatus::Loaded;
        emitNew<GetChallengesSuccess>();
        runDetached(getRemoteChallenges(), "getRemoteChallenges");
    } catch (const std::exception &e) {
        m_errorMessage = QString::fromUtf8(e.what());
        m_status = LoadStatus::Failed;
        emitNew<GetChallengesError>(m_errorMessage);
    }
}

QCoro::Task<void> BattleCubit::getRemoteChallenges()
{
    const auto op = begin(); // the holder lives until this operation ends
    m_updating = true;
    emitNew<GetRemoteChallengesLoading>();
    auto call = m_repo->getRemoteChallenges();
    const NetworkResult<BattleChallengesRemoteResponse> result = co_await std::move(call);
    // Cleared before either outcome is emitted, so a view that reacts to that state finds the
    // update over.
    m_updating = false;
    if (result.isFailure()) {
        emitNew<GetRemoteChallengesError>();
        co_return;
    }
    // A separate copy, since extractLists and completeChallenge change m_all while the loop below
    // walks this list.
    const BattleChallenges remote = result.data().data;
    // An empty answer counts as success but leaves the local tours alone; saving it would clear
    // the table.
    if (remote.isEmpty()) {
        emitNew<GetRemoteChallengesSuccess>();
        co_return;
    }
    // The back end's list is adopted first (one transaction), so that completing a due
    // tour posts the user's own progress, never the seeded tours of a fresh install.
    try {
        // The table is written before m_all is replaced, so when saving throws, memory still holds
        // the earlier list.
        m_repo->local().saveAllChallenges(remote);
        m_all = remote;
        extractLists();
    } catch (const std::exception &e) {
        qCWarning(lcStorage) << "battle tours not saved:" << e.what();
        emitNew<GetRemoteChallengesError>();
        co_return;
    }
    const QDateTime now = clockNow();
    for (const BattleChallengeModel &tour : remote) {
        if (BattleRules::isChallengeCompleted(tour, now)) {
            auto complete = completeChallenge(tour);
            co_await std::move(complete);
            extractLists(); // the adopted list, with the won tour among the completed ones
            // A refresh wins one tour at most; another due one is found by the next load.
            break;
        }
    }
    emitNew<GetRemoteChallengesSuccess>();
}

// The start date is set in memory first, because updateRemoteChallenges builds its upload from the
// lists held here. The table is written only after the server accepts, and a refusal takes the
// date back out of both lists.
QCoro::Task<void> BattleCubit::startChallenge()
{
    const auto op = begin(); // the holder lives until this operation ends
    m_startBusy = true;
    emitNew<StartChallengeLoading>();
    try {
        auto check = m_networkInfo->checkConnectivity();
        const bool online = co_await std::move(check);
        if (!online) {
            m_startBusy = false;
            m_toasts->show(tr("Connect to internet to start challenge"),
                           ToastStates::error);
            emitNew<InternetRequired>();
            co_return;
        }
        // With all tours completed m_available is empty, and first() on an empty list is undefined
        // behaviour. The throw leads to the catch below, which frees the button and reports the
        // failure.
        if (m_available.isEmpty())
            throw std::runtime_error("Bad state: No element");
        // Kept by value, as the lists can be rebuilt while this coroutine waits for the server.
        const int id = m_available.first().challengeId;
        const QDateTime now = clockNow();
        // Looks the tour up by id because its position differs between the lists: tour 2 may be
        // first in m_available and third in m_all.
        const auto setStart = [id](BattleChallenges &tours, const std::optional<QDateTime> &start) {
            for (BattleChallengeModel &tour : tours)
                if (tour.challengeId == id)
                    tour.challengeStartDate = start;
        };
        setStart(m_available, now);
        setStart(m_all, now);
        auto post = updateRemoteChallenges();
        const bool accepted = co_await std::move(post);
        m_startBusy = false;
        if (accepted) {
            m_repo->local().updateChallenge(m_available.first());
            emitNew<StartChallengeSuccess>();
            emit startSucceeded();
        } else {
            setStart(m_available, std::nullopt);
            setStart(m_all, std::nullopt);
            m_toasts->show(tr("Connect to internet to start challenge"),
                           ToastStates::error);
            emitNew<InternetRequired>();
        }
    } catch (const std::exception &e) {
        m_startBusy = false;
        const QString message = QString::fromUtf8(e.what());
        m_toasts->show(message, ToastStates::error);
        emitNew<StartChallengeError>(message);
        emit startFailed(message);
    }
}

// Takes the tour by value, as callers pass an element of a list that may change while this runs.
QCoro::Task<void> BattleCubit::completeChallenge(BattleChallengeModel tour)
{
    const auto op = begin(); // the holder lives until this operation ends
    try {
        tour.completed = true;
        // The end date is when the tour fell due, not when that was noticed: tour 0 lasts 3 days,
        // so if it started 5 days ago its end date lies 2 days back. It is computed from the start
        // date, which must be set.
        tour.endDate = BattleRules::calculateWinDate(tour);
        m_repo->local().completeChallenge(tour.challengeId, *tour.endDate);
        // The held tour is marked won where it is held; it moves to the completed tours with
        // the next load.
        for (BattleChallenges *list : {&m_all, &m_available, &m_completed})
            for (BattleChallengeModel &held : *list)
                if (held.challengeId == tour.challengeId) {
                    held.completed = true;
                    held.endDate = tour.endDate;
                }
        // self is a parameter and not a capture, because the lambda object is gone after this
        // statement while parameters live on in the coroutine's frame. The upload is not awaited,
        // so a win is announced without waiting for the network.
        runDetached([](BattleCubit *self) -> QCoro::Task<void> {
            auto post = self->updateRemoteChallenges();
            co_await std::move(post);
        }(this), "updateRemoteChallenges");
        emitState(std::make_shared<const CompleteChallengeSuccess>(tour));
        // toView works on lists, so the tour is wrapped in one and its single map taken out again.
        emit tourCompleted(toView({tour}).value(0).toMap());
    } catch (const std::exception &e) {
        qCDebug(lcBloc) << "completeChallenge error: " << e.what();
    }
    // This makes the function a coroutine, as its own body awaits nothing; the co_await above
    // belongs to the lambda.
    co_return;
}

QCoro::Task<void> BattleCubit::slipCurrentChallenge()
{
    const auto op = begin(); // the holder lives until this operation ends
    BattleChallenges tours = m_repo->local().getChallenges();
    if (tours.isEmpty()) {
        // The tours are read into the table when the battle page first opens after sign-in;
        // a slip before that finds the running tour on the server only.
        auto call = m_repo->getRemoteChallenges();
        const NetworkResult<BattleChallengesRemoteResponse> remote = co_await std::move(call);
        if (remote.isFailure() || remote.data().data.isEmpty()) {
            qCWarning(lcBloc) << "a slip found no battle tour to fail";
            co_return;
        }
        // Stored first, so that the slip below has a row to mark.
        m_repo->local().saveAllChallenges(remote.data().data);
    }
    m_repo->local().slipCurrentChallenge();
    // Read again because the slip is made in the table; the earlier list does not show it. The
    // fresh list is handed to the upload explicitly, since the lists held by the cubit are not
    // touched here.
    tours = m_repo->local().getChallenges();
    runDetached([](BattleCubit *self, BattleChallenges updated) -> QCoro::Task<void> {
        auto post = self->updateRemoteChallenges(updated);
        co_await std::move(post);
    }(this, tours), "updateRemoteChallenges");
}

// A list passed in takes precedence. Otherwise the two derived lists are joined, and m_all serves
// when both are empty. The result tells startChallenge whether to keep the new start date.
QCoro::Task<bool> BattleCubit::updateRemoteChallenges(std::optional<BattleChallenges> updated)
{
    const auto op = begin(); // the holder lives until this operation ends
    emitNew<UpdateRemoteChallengeLoading>();
    BattleChallenges tours;
    if (updated)
        tours = *updated;
    else if (!m_available.isEmpty() || !m_completed.isEmpty())
        tours = m_available + m_completed;
    else
        tours = m_all;
    // Joining the lists puts the completed tours last: with 0 and 1 won the order is 2 to 7, then
    // 0 and 1. Sorting by id restores 0 to 7.
    std::sort(tours.begin(), tours.end(),
              [](const BattleChallengeModel &a, const BattleChallengeModel &b) { return a.challengeId < b.challengeId; });
    auto call = m_repo->updateRemoteChallenges(tours);
    const NetworkResult<GeneralResponseModel> result = co_await std::move(call);
    if (result.isSuccess()) {
        emitNew<UpdateRemoteChallengeSuccess>();
        co_return true;
    }
    emitNew<UpdateRemoteChallengeError>();
    co_return false;
}

// Returns at once; the outcome reaches the view through states and signals, as with start and
// slip.
void BattleCubit::load()
{
    runDetached(initChallenges(), "initChallenges");
}

void BattleCubit::start()
{
    runDetached(startChallenge(), "startChallenge");
}

void BattleCubit::slip()
{
    runDetached(slipCurrentChallenge(), "slipCurrentChallenge");
}

// The language and the time are read once, so the entries of one list agree with each other. Texts
// are fixed when the list is built, so a change of language needs a new call.
QVariantList BattleCubit::toView(const BattleChallenges &tours) const
{
    const bool english = session().isEnglish();
    const QDateTime now = clockNow();
    QVariantList list;
    for (const BattleChallengeModel &t : tours) {
        const bool started = t.challengeStartDate.has_value();
        // A tour without a start date is treated as starting now, so its start and end texts
        // preview what starting today would give.
        const QDateTime start = t.challengeStartDate.value_or(now);
        // Stays empty for a slipped tour that is completed and has no start date, and then none of
        // the three show flags is set.
        QString state;
        if (t.slipped && !t.completed && !started)
            state = QStringLiteral("slipped");
        else if (!started && !t.slipped)
            state = QStringLiteral("start");
        else if (started)
            state = QStringLiteral("progress");
        // progressDay is not capped while progress is: four days into tour 0, which lasts 3, they
        // are 4 and 1.0.
        list.append(QVariantMap{
            {QStringLiteral("id"), t.challengeId},
            {QStringLiteral("name"), t.name(english)},
            {QStringLiteral("description"), t.description(english)},
            {QStringLiteral("badgeName"), t.badgeName(english)},
            {QStringLiteral("icon"), QStringLiteral("qrc:/") + t.iconPath},
            {QStringLiteral("mainColor"), colorText(t.mainColor)},
            {QStringLiteral("secondColor"), colorText(t.secondColor)},
            {QStringLiteral("days"), t.days},
            {QStringLiteral("available"), t.available},
            {QStringLiteral("completed"), t.completed},
            {QStringLiteral("showSlipped"), state == QLatin1String("slipped")},
            {QStringLiteral("showStart"), state == QLatin1String("start")},
            {QStringLiteral("showProgress"), state == QLatin1String("progress")},
            {QStringLiteral("progressDay"), BattleRules::shownProgress(t, now)},
            {QStringLiteral("progress"), BattleRules::progressFraction(t, now)},
            {QStringLiteral("startText"), dayText(start, now)},
            {QStringLiteral("endText"), DateExtensions::dateDayMonthYearFormat(BattleRules::endDate(t, start))},
            {QStringLiteral("acquiredOn"), t.endDate ? DateExtensions::dateDayMonthYearFormat(*t.endDate) : QString()},
        });
    }
    return list;
}


} // namespace tamsel
