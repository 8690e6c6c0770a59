/*
 * Loads the round's champions page by page through a paged feed and splits them between a podium
 * of up to three and a list model. A load calls fetchChampions, which numbers the rows across
 * pages; the arriving hook moves the first rows of page 1 to the podium, and the landed hook
 * reports success and decides whether the results show. start records the round's end before it
 * loads, because the landed hook reads it.
 */
#include "features/challenges/presentation/champions/champions_cubit.h"

#include "core/bloc/run_detached.h"
#include "core/utilities/clock.h"
#include "features/challenges/data/repo/challenges_repo.h"

#include <QVariantMap>

#include <algorithm>

namespace tamsel {

using namespace challenges;

namespace {

// Absent optional texts become empty strings, so a row has the same four keys whatever the server
// left out.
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
    : PagedListModel<ListedChampion, int>([](const ListedChampion &u) { return u.place; },
                                         {{"ranking", [](const ListedChampion &u) { return u.ranking.value_or(QString()); }},
                                          {"name", [](const ListedChampion &u) { return u.name.value_or(QString()); }},
                                          {"picture", [](const ListedChampion &u) { return u.picture.value_or(QString()); }},
                                          {"cups", [](const ListedChampion &u) { return u.challengeCups; }}},
                                         parent)
{
}

// m_list must stay declared before m_feed in the class, as the feed is built with the pointer.
ChampionsCubit::ChampionsCubit(std::shared_ptr<ChallengesRepo> repository)
    : Cubit(std::make_shared<const ChampionsInitial>())
    , m_repository(std::move(repository))
    , m_list(new ChampionsListModel(this))
    , m_feed(
          m_list, [this] { return begin(); }, [this](int page) { return fetchChampions(page); },
          "challenge champions page")
{
    connect(m_list, &PagedListModelBase::countChanged, this, &ChampionsCubit::countChanged);
    connect(m_list, &PagedListModelBase::statusChanged, this, &ChampionsCubit::statusChanged);
    // shownRows is worked out from both the count and the status, so a change of either has to
    // announce it.
    connect(m_list, &PagedListModelBase::countChanged, this, &ChampionsCubit::shownRowsChanged);
    connect(m_list, &PagedListModelBase::statusChanged, this, &ChampionsCubit::shownRowsChanged);
    // Later pages come as the list's view reaches its end, once the results show; a first
    // page that stood all on the podium still asks for the next.
    m_feed.moreWhen([this] { return m_available && (count() > 0 || !m_podium.isEmpty()); });
    // The first page's first three stand on the podium; the list starts with the fourth.
    m_feed.onArriving([this](int page, QList<ListedChampion> &items) {
        // With five rows on page 1, three go to the podium and two stay for the list; with two
        // rows the list gets none. Later pages pass through whole.
        if (page != 1 || items.isEmpty())
            return;
        m_podium.clear();
        for (const ListedChampion &u : items.mid(0, kPodium))
            m_podium << u;
        items = items.mid(m_podium.size());
        emit topRankedChanged();
    });
    m_feed.onLanded([this] {
        emitNew<GetChampionsSuccess>();
        // checkRoundEnded gives false only when a round end is set, so m_roundEndAt holds a value
        // here.
        if (!checkRoundEnded())
            emit roundRunning(*m_roundEndAt);
    });
}

ChampionsCubit::~ChampionsCubit() = default;

QCoro::Task<void> ChampionsCubit::getChampions()
{
    return m_feed.load();
}

QCoro::Task<FetchedPage<ListedChampion>> ChampionsCubit::fetchChampions(int page)
{
    const auto op = begin();
    emitNew<GetChampionsLoad>();
    auto result = co_await m_repository->getChampions(page);
    FetchedPage<ChallengeUserModel> fetched = fetchedPageOf<ChallengeUserModel>(std::move(result));
    if (fetched.error) {
        emitNew<GetChampionsError>(*fetched.error);
        co_return FetchedPage<ListedChampion>::failed(*fetched.error);
    }
    FetchedPage<ListedChampion> listed{{}, fetched.hasMore, {}};
    listed.items.reserve(fetched.items.size());
    for (ChallengeUserModel &u : fetched.items) {
        ListedChampion row;
        static_cast<ChallengeUserModel &>(row) = std::move(u);
        // The counter runs on across pages: if page 1 brought 20 rows (places 0 to 19), page 2
        // starts at 20. A failed page returns earlier and uses up no places.
        row.place = m_listed++;
        listed.items << std::move(row);
    }
    co_return listed;
}

bool ChampionsCubit::checkRoundEnded()
{
    if (!m_roundEndAt)
        return true;
    // With the end at 21:00:00, 20:59:00 leaves 60 seconds and still counts as running, while
    // 20:59:01 leaves 59 and counts as ended. A past end gives a negative number, so it counts as
    // ended too.
    const bool ended = clockNow().secsTo(*m_roundEndAt) < 60;
    setAvailable(ended);
    return ended;
}

void ChampionsCubit::start(const ChampionsArgs &args)
{
    m_args = args;
    m_roundEndAt = args.roundEnd();
    emit argsChanged();
    if (!m_feed.isEnd())
        loadChampions();
}

void ChampionsCubit::loadChampions()
{
    runDetached(getChampions(), "challenge champions page");
}

void ChampionsCubit::changeChampionsAvailability()
{
    // Set before the state goes out, so whoever reacts to the state already reads the results as
    // available.
    setAvailable(true);
    emitNew<ChangeChampionsAvailabilityState>();
}

void ChampionsCubit::setAvailable(bool available)
{
    if (m_available == available)
        return;
    m_available = available;
    emit availableChanged();
}

int ChampionsCubit::shownRows() const
{
    if (count() == 0 && status() != LoadStatus::Loaded)
        return 0;
    // A first page of 20 gives 3 on the podium and 17 in the list, so 18 rows.
    return 1 + count();
}

QList<int> ChampionsCubit::podiumOrder(int standing)
{
    // The first in the middle: the second before it (when there is one), the third after it.
    switch (std::clamp(standing, 0, kPodium)) {
    case 1:
        return {0};
    case 2:
        return {1, 0};
    case 3:
        return {1, 0, 2};
    default:
        return {};
    }
}

QVariantList ChampionsCubit::topRanked() const
{
    QVariantList list;
    // The order holds only indexes below the podium's size. For three users it is 1, 0, 2, which
    // gives the places 2, 1, 3.
    for (const int at : podiumOrder(int(m_podium.size()))) {
        QVariantMap row = rowOf(m_podium.at(at));
        row.insert(QStringLiteral("place"), at + 1);
        list << row;
    }
    return list;
}

} // namespace tamsel
