/*
 * Keeps five lists of promises, each with its own paged feed, over one shared store, so a like,
 * bookmark or pin written there shows in every list holding the promise. Views call the invokable
 * methods, which start coroutines with runDetached; these ask the repository, write the answer to
 * the store or a list, and emit a state. A page load goes from getPromises or refresh into the
 * feed, which calls fetchPromises back for the page. The Kind value indexes the lists, feeds and
 * shown flags, so its order must match the list getters.
 */
#include "features/promises/presentation/promises_cubit.h"

#include "core/bloc/run_detached.h"
#include "core/counter/counter_levels.h"
#include "core/utilities/app_date_formatter.h"
#include "core/utilities/app_session.h"
#include "core/utilities/clock.h"
#include "core/utilities/member_text.h"
#include "features/promises/data/repo/promises_repository.h"
#include "shared/account/current_user.h"

#include <QJSEngine>

namespace tamsel {

using namespace promises;

namespace {

// The type sent with a page request. Hashtag shares "default" with Latest: what narrows that list
// is the hashtag id that fetchPromises sends beside it.
const char *typeOf(PromisesCubit::Kind kind)
{
    switch (kind) {
    case PromisesCubit::Kind::MostLiked:
        return "top-liked";
    case PromisesCubit::Kind::Mine:
        return "mine";
    case PromisesCubit::Kind::Bookmarked:
        return "bookmarked";
    case PromisesCubit::Kind::Latest:
    case PromisesCubit::Kind::Hashtag:
        break;
    }
    return "default";
}

// The keys are the ones selectHashtagOf reads, so a view can hand a tapped entry straight back. A
// key renamed on one side only would arrive there as id 0 or an empty text.
QVariantList hashtagsOf(const PromiseModel &p)
{
    QVariantList list;
    for (const HashtagModel &h : p.hashtags)
        list << QVariantMap{{QStringLiteral("id"), h.id}, {QStringLiteral("hashtag"), h.hashtag}, {QStringLiteral("promisesNum"), h.promisesNum}};
    return list;
}

QString shieldPictureAt(int level)
{
    // An empty path must stay empty: with the prefix it would become "qrc:/", which a view testing
    // for an empty string would take for a picture.
    const QString path = QString::fromLatin1(CounterCatalog::achievementPicture(level));
    return path.isEmpty() ? QString() : QStringLiteral("qrc:/") + path;
}

// The last shield shown by a promise's author who is no administrator (an administrator shows
// the badge instead); nothing without an author or outside the achievements.
QString shieldPictureOf(const std::optional<PromisingUserModel> &user)
{
    if (!user || user->isAdmin)
        return {};
    return shieldPictureAt(user->lastShieldShown);
}

// The name a card shows under the author's picture: nothing for an anonymous promise (the card
// says "Anonymous"), "User Name" for an author without a name, in every language, as the
// forum's cards write it.
QString shownAuthorName(const PromiseModel &p)
{
    if (p.anonymous)
        return {};
    const QString name = p.authorName();
    return name.isEmpty() ? QStringLiteral("User Name") : member_text::paragraph(name);
}

// The admin, badge and shield roles test `anonymous` before they read the user, so an author
// attached to an anonymous promise does not reach the view through them. createdAt is a relative
// text worked out when the role is read, so it does not advance until the row is read again.
PromisesListModel::Roles promisesListRoles()
{
    return {{"promiseId", [](const PromiseModel &p) { return p.id; }},
            {"content", [](const PromiseModel &p) { return member_text::paragraph(p.content); }},
            // The text as written, without the marks that set its direction on screen (a copy).
            {"plainContent", [](const PromiseModel &p) { return p.content; }},
            {"likesCount", [](const PromiseModel &p) { return p.likesCount; }},
            {"liked", [](const PromiseModel &p) { return p.liked; }},
            {"bookmarked", [](const PromiseModel &p) { return p.bookmarked; }},
            {"pinned", [](const PromiseModel &p) { return p.pinned; }},
            {"anonymous", [](const PromiseModel &p) { return p.anonymous; }},
            {"authorName", [](const PromiseModel &p) { return shownAuthorName(p); }},
            {"authorPicture", [](const PromiseModel &p) { return p.authorPicture(); }},
            {"authorIsAdmin", [](const PromiseModel &p) { return !p.anonymous && p.user && p.user->isAdmin; }},
            {"authorIsMale", [](const PromiseModel &p) { return p.authorIsMale(); }},
            {"lastShieldShown", [](const PromiseModel &p) { return p.anonymous || !p.user ? -1 : p.user->lastShieldShown; }},
            {"shieldPicture", [](const PromiseModel &p) { return shieldPictureOf(p.anonymous ? std::nullopt : p.user); }},
            {"isBadged", [](const PromiseModel &p) { return !p.anonymous && p.user && p.user->isBadged; }},
            {"badgeName", [](const PromiseModel &p) { return p.anonymous || !p.user ? QString() : p.user->badgeName; }},
            {"hashtags", [](const PromiseModel &p) { return hashtagsOf(p); }},
            {"createdAt", [](const PromiseModel &p) { return AppDateFormatter::dateStringToTimeAgo(p.createdAt); }}};
}

// The identity of a promise in the store and in the lists; the store lookups by id in the cubit
// depend on it being this same id.
int promisesListKey(const PromiseModel &p)
{
    return p.id;
}

} // namespace

PromisesListModel::PromisesListModel(QObject *parent) : PagedListModel<PromiseModel, int>(promisesListKey, promisesListRoles(), parent)
{
}

// Takes no key function, unlike the constructor above: the store passed in was built with one.
PromisesListModel::PromisesListModel(std::shared_ptr<PromiseStore> store, QObject *parent)
    : PagedListModel<PromiseModel, int>(std::move(store), promisesListRoles(), parent)
{
}

PromisesCubit::PromisesCubit(std::shared_ptr<PromisesRepository> repository, std::shared_ptr<CurrentUser> currentUser)
    : Cubit(std::make_shared<const PromisesInitial>())
    , m_repository(std::move(repository))
    , m_currentUser(std::move(currentUser))
    , m_store(std::make_shared<PromisesListModel::PromiseStore>(promisesListKey))
{
    // `kind` is captured by value, since the callbacks run long after the loop. The lists are
    // children of the cubit and the feeds are its members, so on destruction the feeds go first
    // and their raw list pointers do not outlive the lists.
    for (int i = 0; i < kKinds; ++i) {
        const auto kind = Kind(i);
        m_lists[i] = new PromisesListModel(m_store, this);
        m_feeds[i] = std::make_unique<PagedFeed<PromiseModel, int>>(
            m_lists[i], [this] { return begin(); }, [this, kind](int page) { return fetchPromises(kind, page); },
            "promises page");
        // The success state comes from here and not from fetchPromises, which emits only loading
        // and error.
        m_feeds[i]->onLanded([this, kind] { emitPagerState(kind, PagerPhase::Success); });
    }
}

PromisesCubit::~PromisesCubit() = default;

// The caller fixes the three state types at compile time and the phase picks one at run time:
// Kind::Mine with PagerPhase::Error ends in GetMyPromisesError.
template <class Loading, class Success, class Error>
void PromisesCubit::emitPhase(PagerPhase phase)
{
    switch (phase) {
    case PagerPhase::Loading:
        emitNew<Loading>();
        break;
    case PagerPhase::Success:
        emitNew<Success>();
        break;
    case PagerPhase::Error:
        emitNew<Error>();
        break;
    }
}

void PromisesCubit::emitPagerState(Kind kind, PagerPhase phase)
{
    switch (kind) {
    case Kind::Latest:
        emitPhase<GetLatestPromisesLoading, GetLatestPromisesSuccess, GetLatestPromisesError>(phase);
        break;
    case Kind::MostLiked:
        emitPhase<GetMostLikedPromisesLoading, GetMostLikedPromisesSuccess, GetMostLikedPromisesError>(phase);
        break;
    case Kind::Mine:
        emitPhase<GetMyPromisesLoading, GetMyPromisesSuccess, GetMyPromisesError>(phase);
        break;
    case Kind::Bookmarked:
        emitPhase<GetBookmarkedPromisesLoading, GetBookmarkedPromisesSuccess, GetBookmarkedPromisesError>(phase);
        break;
    case Kind::Hashtag:
        emitPhase<GetHashtagPromisesLoading, GetHashtagPromisesSuccess, GetHashtagPromisesError>(phase);
        break;
    }
}

QCoro::Task<void> PromisesCubit::getPromises(Kind kind)
{
    if (kind == Kind::Hashtag && !m_selectedHashtag)
        co_return; // no hashtag is chosen: nothing to list
    QCoro::Task<void> loading = m_feeds[int(kind)]->load();
    co_await std::move(loading);
}

QCoro::Task<FetchedPage<PromiseModel>> PromisesCubit::fetchPromises(Kind kind, int page)
{
    const auto op = begin();
    emitPagerState(kind, PagerPhase::Loading);
    // Read before the request suspends, so a hashtag chosen while this page is under way does not
    // change what was asked for. For the other kinds it stays empty.
    std::optional<int> hashtag;
    if (kind == Kind::Hashtag && m_selectedHashtag)
        hashtag = m_selectedHashtag->id;
    auto result = co_await m_repository->getPromises(page, QString::fromLatin1(typeOf(kind)), std::nullopt, hashtag);
    FetchedPage<PromiseModel> fetched = fetchedPageOf<PromiseModel>(std::move(result));
    // The error travels two ways: as a state for listeners, and inside the returned page for the
    // feed.
    if (fetched.error)
        emitPagerState(kind, PagerPhase::Error);
    co_return fetched;
}

bool PromisesCubit::failed(int kind) const
{
    // The range is tested first because `kind` is a plain int from a view; an unknown kind answers
    // false instead of reading past the array.
    return kind >= 0 && kind < kKinds && m_lists[kind]->status() == LoadStatus::Failed;
}

QCoro::Task<void> PromisesCubit::likePromise(int id)
{
    const auto op = begin();
    const auto result = co_await m_repository->likePromise(id);
    if (result.isFailure()) {
        emitNew<LikePromiseError>(NetworkExceptions::getErrorMessage(result.error()));
        co_return;
    }
    // The request can succeed and still be refused. A refusal carries the server's own message,
    // and a success without a promise in it also counts as an error, since there would be nothing
    // to copy below.
    if (!result.data().success || !result.data().data) {
        emitNew<LikePromiseError>(result.data().message);
        co_return;
    }
    const PromiseModel server = *result.data().data;
    // Only the two fields a like changes are copied, so a bookmark or pin that changed in the
    // store during the request is kept.
    m_store->update(id, [&server](PromiseModel &p) {
        p.liked = server.liked;
        p.likesCount = server.likesCount;
    });
    emitNew<LikePromiseSuccess>(id, server.liked, server.likesCount);
}

QCoro::Task<void> PromisesCubit::bookMarkPromise(int id)
{
    const auto op = begin();
    const auto result = co_await m_repository->bookMarkPromise(id);
    if (result.isFailure()) {
        emitNew<BookMarkPromiseError>(NetworkExceptions::getErrorMessage(result.error()));
        co_return;
    }
    if (!result.data().success || !result.data().data) {
        emitNew<BookMarkPromiseError>(result.data().message);
        co_return;
    }
    const PromiseModel server = *result.data().data;
    m_store->update(id, [&server](PromiseModel &p) { p.bookmarked = server.bookmarked; });
    // The flag has already been flipped by toggleBookmark when the call came from a tap, but
    // membership of the saved list changes only here, once the server has answered.
    PromisesListModel &saved = *m_lists[int(Kind::Bookmarked)];
    if (server.bookmarked)
        saved.insertOrReplace(server); // at the end of the saved list (once: ids are unique there)
    else
        saved.removeByKey(id); // the other lists keep showing it
    emitNew<BookMarkPromiseSuccess>(id, server.bookmarked, result.data().message);
}

QCoro::Task<void> PromisesCubit::pinPromise(int id)
{
    const auto op = begin();
    PinPromiseRequest request;
    request.postsIds = {id};
    const auto result = co_await m_repository->pinPromise(std::move(request));
    // The order matters: data() is read only when the result is no failure, both in this test and
    // in the choice of message.
    if (result.isFailure() || !result.data().status) {
        emitNew<PinPromiseError>(result.isFailure() ? NetworkExceptions::getErrorMessage(result.error()) : result.data().message);
        co_return;
    }
    PromisesListModel &latest = *m_lists[int(Kind::Latest)];
    // The row is -1 when the latest list does not hold the promise, for example one pinned from
    // another tab. The store is still updated then, and only the move is left out.
    const int row = latest.indexOf(id);
    m_store->update(id, [](PromiseModel &p) { p.pinned = true; });
    if (row >= 0)
        latest.move(row, 0);
    emitNew<PinPromiseSuccess>();
}

QCoro::Task<void> PromisesCubit::unPinPromise(int id)
{
    const auto op = begin();
    PinPromiseRequest request;
    request.postsIds = {id};
    const auto result = co_await m_repository->unPinPromise(std::move(request));
    if (result.isFailure() || !result.data().status) {
        emitNew<PinPromiseError>(result.isFailure() ? NetworkExceptions::getErrorMessage(result.error()) : result.data().message);
        co_return;
    }
    PromisesListModel &latest = *m_lists[int(Kind::Latest)];
    const int row = latest.indexOf(id);
    if (row >= 0) {
        // Before the first other promise that is not pinned; at the end when all are.
        int target = -1;
        const QList<PromiseModel> &items = latest.items();
        for (int i = 0; i < items.size(); ++i) {
            if (i != row && !items.at(i).pinned) {
                target = i;
                break;
            }
        }
        // With A, B, C pinned, D not, and A (row 0) being unpinned, the loop stops at 3. Taking A
        // out shifts D to 2, so the target becomes 2 and the order is B, C, A, D. A target before
        // the row needs no such step. With A, B, C alone, all pinned, the target is 2, the last
        // row.
        if (target < 0)
            target = int(items.size()) - 1;
        else if (target > row)
            target -= 1; // counted without the moved row
        latest.move(row, target);
    }
    m_store->update(id, [](PromiseModel &p) { p.pinned = false; });
    emitNew<UnPinPromiseSuccess>();
}

QCoro::Task<void> PromisesCubit::getPromisesTimer()
{
    const auto op = begin(m_checkingTimer, &PromisesCubit::checkingTimerChanged);
    if (!op)
        co_return; // one check at a time
    emitNew<GetPromisesTimerLoading>();
    const auto result = co_await m_repository->getPromisesTimer();
    if (result.isFailure()) {
        emitNew<GetPromisesTimerError>(NetworkExceptions::getErrorMessage(result.error()));
        co_return;
    }
    if (!result.data().success || !result.data().data) {
        emitNew<GetPromisesTimerError>(result.data().message);
        co_return;
    }
    // The time is taken after the answer arrives, so a cool-down that ends during the request
    // counts as over. The dereference of nextPublish below relies on canCreatePromise refusing
    // only when that time is set.
    const PromisesTimerModel timer = *result.data().data;
    if (timer.canCreatePromise(clockNow())) {
        emitNew<PromisesCreationAvailable>();
        emit creationAvailable();
    } else {
        emitNew<PromisesCreationNotAvailable>(timer);
        emit creationNotAvailable(*timer.nextPublish);
    }
}

void PromisesCubit::selectHashtag(const HashtagModel &hashtag)
{
    // Must be set before the refresh: fetchPromises takes the id from here, and refresh does not
    // pass through the check in getPromises that stops a load without a hashtag.
    m_selectedHashtag = hashtag;
    emit selectedHashtagChanged();
    emitNew<SelectHashtagState>();
    runDetached(refresh(Kind::Hashtag), "hashtag promises");
}

PagedListModelBase *PromisesCubit::listOf(Kind kind) const
{
    const int at = int(kind);
    if (at < 0 || at >= kKinds)
        return nullptr;
    // Handed to a view: the holder keeps it.
    QJSEngine::setObjectOwnership(m_lists[at], QJSEngine::CppOwnership);
    return m_lists[at];
}

void PromisesCubit::showTab(int kind)
{
    if (kind < 0 || kind >= kKinds || m_shown[kind])
        return;
    // Marked before the load starts, so showing the tab again during the request does not start a
    // second one. The mark stays after a failure too; load and refreshList ignore it and can be
    // used to try again.
    m_shown[kind] = true;
    // bookMarkPromise can put rows into the saved list before its tab is first shown, so this list
    // restarts from its first page.
    if (Kind(kind) == Kind::Bookmarked)
        refreshList(kind);
    else
        load(kind);
}

void PromisesCubit::load(int kind)
{
    if (kind >= 0 && kind < kKinds)
        runDetached(getPromises(Kind(kind)), "promises page");
}

void PromisesCubit::refreshList(int kind)
{
    if (kind >= 0 && kind < kKinds)
        runDetached(refresh(Kind(kind)), "promises refresh");
}

void PromisesCubit::pull(int kind, qreal position)
{
    if (paging::isPulledToRefresh(position))
        refreshList(kind);
}

void PromisesCubit::toggleLike(int id)
{
    // `liked` flips first and the count follows its new value: 4 likes become 5 on a like and 4
    // again when it is taken back. A count of 0 stays 0 instead of going to -1. likePromise later
    // overwrites both with the server's values.
    m_store->update(id, [](PromiseModel &p) {
        p.liked = !p.liked;
        p.likesCount = qMax(0, p.likesCount + (p.liked ? 1 : -1));
    });
    runDetached(likePromise(id), "promise like");
}

void PromisesCubit::toggleBookmark(int id)
{
    m_store->update(id, [](PromiseModel &p) { p.bookmarked = !p.bookmarked; });
    runDetached(bookMarkPromise(id), "promise bookmark");
}

void PromisesCubit::togglePin(int id)
{
    // Unlike likes and bookmarks, a pin is not flipped ahead of the answer; the stored flag only
    // decides which request to send. A promise missing from the store is ignored.
    const PromiseModel *p = m_store->find(id);
    if (!p)
        return;
    if (p->pinned)
        runDetached(unPinPromise(id), "promise unpin");
    else
        runDetached(pinPromise(id), "promise pin");
}

void PromisesCubit::requestComposer()
{
    // The member's right to post is settled from the profile before the server is asked; a profile
    // not there yet counts as closed. Otherwise the outcome arrives through creationAvailable or
    // creationNotAvailable.
    const std::optional<ProfileModel> &profile = m_currentUser->profile();
    if (!profile || !profile->canSendStory) {
        emit postingClosed();
        return;
    }
    runDetached(getPromisesTimer(), "promises cool-down");
}

void PromisesCubit::selectHashtagOf(const QVariantMap &hashtag)
{
    HashtagModel h;
    h.id = hashtag.value(QStringLiteral("id")).toInt();
    h.hashtag = hashtag.value(QStringLiteral("hashtag")).toString();
    h.promisesNum = hashtag.value(QStringLiteral("promisesNum")).toInt();
    selectHashtag(h);
}

void PromisesCubit::removeSelectedHashtag()
{
    m_selectedHashtag.reset();
    emit selectedHashtagChanged();
}

QVariantMap PromisesCubit::selectedHashtag() const
{
    if (!m_selectedHashtag)
        return {};
    return {{QStringLiteral("id"), m_selectedHashtag->id},
            {QStringLiteral("hashtag"), m_selectedHashtag->hashtag},
            {QStringLiteral("promisesNum"), m_selectedHashtag->promisesNum}};
}

QString PromisesCubit::ownShieldPicture() const
{
    // One side of the choice is a temporary, so the expression yields a copy of the profile, which
    // the reference keeps alive to the end of the method. An unset isAdmin counts as no
    // administrator.
    const std::optional<ProfileModel> &profile = m_currentUser ? m_currentUser->profile() : std::optional<ProfileModel>();
    if (!profile || profile->isAdmin.value_or(false) || !profile->tracker || !profile->tracker->lastShieldShown)
        return {};
    return shieldPictureAt(*profile->tracker->lastShieldShown);
}

} // namespace tamsel
