/*
 * Pages through the champions and splits them in two: the top rows go to m_podium, the rest to
 * m_list. start stores the round's end and asks for a page, scroll asks for the next, and pull
 * starts over through refresh. Page bookkeeping sits in m_loader, whose tickets decide whether a
 * request may start and whether its answer still counts. After each good page checkRoundEnded
 * compares the round's end with the clock and sets m_available, which scroll needs before it loads
 * more.
 */
#include "features/challenges/presentation/challenge_champions_cubit.h"

#include "core/bloc/run_detached.h"
#include "core/utilities/clock.h"
#include "features/challenges/data/repo/challenges_repo.h"

#include <QVariantMap>

namespace tamsel {

using namespace challenges;

namespace {

// The ranking alone when there is one, else name and picture. The newline between them keeps "ab"
// + "c" and "a" + "bc" apart.
QString keyOf(const ChallengeUserModel &u)
{
    if (u.ranking)
        return *u.ranking;
    return u.name.value_or(QString()) + QLatin1Char('\n') + u.picture.value_or(QString());
}

// Uses the same names as the roles of ChampionsListModel, so podium and list rows read alike;
// change both together.
QVariantMap rowOf(const ChallengeUserModel &u)
{
    return {{QStringLiteral("ranking"), u.ranking.value_or(QString())},
            {QStringLiteral("name"), u.name.value_or(QString())},
            {QStringLiteral("picture"), u.picture.value_or(QString())},
            {QStringLiteral("cups"), u.challengeCups}};
}

constexpr int kPodium = 3;

} // namespace

ChampionsListModel::ChampionsListModel(QObject *parent)
    : PagedListModel<ChallengeUserModel>(keyOf,
                                         {{"ranking", [](const ChallengeUserModel &u) { return u.ranking.value_or(QString()); }},
                                          {"name", [](const ChallengeUserModel &u) { return u.name.value_or(QString()); }},
                                          {"picture", [](const ChallengeUserModel &u) { return u.picture.value_or(QString()); }},
                                          {"cups", [](const ChallengeUserModel &u) { return u.challengeCups; }}},
                                         parent)
{
}

// m_loader is built from m_list, so m_list has to be declared before it in the class.
ChallengeChampionsCubit::ChallengeChampionsCubit(std::shared_ptr<ChallengesRepo> repository)
    : Cubit(std::make_shared<const ChampionsInitial>())
    , m_repository(std::move(repository))
    , m_list(new ChampionsListModel(this))
    , m_loader(m_list)
{
    connect(m_list, &PagedListModelBase::countChanged, this, &ChallengeChampionsCubit::countChanged);
}

ChallengeChampionsCubit::~ChallengeChampionsCubit() = default;

QCoro::Task<void> ChallengeChampionsCubit::getChampions()
{
    const auto op = begin();
    // The ticket carries the page number and ties the answer to this request.
    const auto ticket = m_loader.start();
    if (!ticket)
        co_return; // a page is on its way, or the last one has come
    setStatus(m_status, LoadStatus::Loading, &ChallengeChampionsCubit::statusChanged);
    emitNew<GetChampionsLoad>();
    const auto result = co_await m_repository->getChampions(ticket.page());
    // A refresh during the await disowns the ticket. Its late answer is dropped without touching
    // status, podium or list.
    if (!m_loader.owns(ticket))
        co_return; // refreshed meanwhile
    QString failure;
    if (result.isFailure())
        failure = NetworkExceptions::getErrorMessage(result.error());
    else if (!result.data().success || !result.data().data)
        failure = result.data().message;
    // A successful answer without data counts as a failure too, with the server's message.
    if (result.isFailure() || !result.data().success || !result.data().data) {
        // Message and status are both stored before statusChanged, so a slot never sees the new
        // status with the old message.
        m_errorMessage = failure;
        m_status = LoadStatus::Failed;
        emit statusChanged();
        emitNew<GetChampionsError>(failure);
        co_return;
    }
    const Page<ChallengeUserModel> &page = *result.data().data;
    QList<ChallengeUserModel> items = page.itemsOrEmpty();
    // The first page's first three stand on the podium; the list starts with the fourth.
    if (ticket.page() == 1 && !items.isEmpty()) {
        // With 20 members on page one, 3 go to the podium and 17 to the list; with 2, both go to
        // the podium and the list gets none. The cut uses the podium's real size.
        m_podium = items.mid(0, kPodium);
        items = items.mid(m_podium.size());
        emit topRankedChanged();
    }
    // Rows go in before the status turns Loaded, so whoever reacts to Loaded finds them there.
    m_loader.take(ticket, items, page.hasMore());
    setStatus(m_status, LoadStatus::Loaded, &ChallengeChampionsCubit::statusChanged);
    emitNew<GetChampionsSuccess>();
    // False comes back only when an end is known, so m_roundEndAt holds a value here.
    if (!checkRoundEnded())
        emit roundRunning(*m_roundEndAt);
}

QCoro::Task<void> ChallengeChampionsCubit::refresh()
{
    const auto op = begin();
    // Has to precede getChampions, which would otherwise get no ticket while a page is on its way
    // or after the last one.
    m_loader.reset();
    m_podium.clear();
    emit topRankedChanged();
    QCoro::Task<void> loading = getChampions();
    co_await std::move(loading);
}

// Also sets the availability. With 60 seconds left the round still runs; with 59, or an end
// already past, it counts as over. An unknown end counts as over but leaves m_available as it was.
bool ChallengeChampionsCubit::checkRoundEnded()
{
    if (!m_roundEndAt)
        return true;
    const bool ended = clockNow().secsTo(*m_roundEndAt) < 60;
    setAvailable(ended);
    return ended;
}

void ChallengeChampionsCubit::start(const ChampionsArgs &args)
{
    m_args = args;
    // Set before loading, because getChampions judges the round by it once the page is in.
    m_roundEndAt = args.roundEnd();
    emit argsChanged();
    if (!m_loader.isEnd())
        loadChampions();
}

void ChallengeChampionsCubit::loadChampions()
{
    runDetached(getChampions(), "challenge champions page");
}

void ChallengeChampionsCubit::scroll(qreal position, qreal maxExtent)
{
    // The podium counts as content because a first page of three or fewer leaves the list empty.
    // Repeated scroll events do no harm: getChampions stops without a ticket.
    if ((count() > 0 || !m_podium.isEmpty()) && m_available && paging::isAtEnd(position, maxExtent))
        loadChampions();
}

void ChallengeChampionsCubit::pull(qreal position)
{
    if (paging::isPulledToRefresh(position))
        runDetached(refresh(), "challenge champions refresh");
}

// Opens the page without asking the clock, and emits the state even if it was open already.
void ChallengeChampionsCubit::changeChampionsAvailability()
{
    setAvailable(true);
    emitNew<ChangeChampionsAvailabilityState>();
}

void ChallengeChampionsCubit::setAvailable(bool available)
{
    if (m_available == available)
        return;
    m_available = available;
    emit availableChanged();
}

QVariantList ChallengeChampionsCubit::topRanked() const
{
    QVariantList list;
    for (const ChallengeUserModel &u : m_podium)
        list << rowOf(u);
    return list;
}

} // namespace tamsel
