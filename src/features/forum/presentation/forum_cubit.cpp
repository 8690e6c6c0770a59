/*
 * Runs the forum: it loads categories, rules and pages of posts, and carries out the actions on a
 * post. The views call plain methods that start coroutines detached; those call the repository and
 * report each outcome as an emitted state. Posts sit in a store read by the list model, so likes
 * and deletions are written there by id. The chosen category and hashtag decide what a page
 * request asks for, so they are set before the feed restarts. Marks for running requests keep a
 * repeated tap from sending a second one.
 */
#include "features/forum/presentation/forum_cubit.h"

#include "core/config/app_config.h"
#include "core/logging/app_log.h"
#include "core/platform/clipboard/clipboard_copy.h"
#include "core/network/network_exceptions.h"
#include "core/network/network_info.h"
#include "core/utilities/app_session.h"
#include "core/utilities/toast_service.h"
#include "core/utilities/utils.h"
#include "features/forum/data/repo/forum_repository.h"
#include "shared/account/current_user.h"
#include "shared/community/post_rules.h"


namespace tamsel {

using namespace forum;

namespace {

HttpFormData singleField(const char *name, bool value)
{
    HttpFormData form;
    form.addField(QString::fromLatin1(name), value ? QStringLiteral("1") : QStringLiteral("0"));
    return form;
}

// Call this only on a failed result, since it reads the error and never the data.
template <class T>
QString failureText(const NetworkResult<T> &result)
{
    return NetworkExceptions::getErrorMessage(result.error());
}

} // namespace

// A store passed in is shared with whoever else holds it, so a change made by one shows for the
// others; without one the cubit makes a store of its own. The feed gets two callbacks, one to open
// an operation and one to fetch a page by number.
ForumCubit::ForumCubit(std::shared_ptr<ForumRepository> repository, std::shared_ptr<NetworkInfo> networkInfo,
                       std::shared_ptr<CurrentUser> currentUser, std::shared_ptr<ToastService> toasts,
                       std::shared_ptr<ClipboardCopy> clipboard, std::shared_ptr<PostStore> posts)
    : Cubit(std::make_shared<const ForumInitial>())
    , m_repository(std::move(repository))
    , m_networkInfo(std::move(networkInfo))
    , m_currentUser(std::move(currentUser))
    , m_store(posts ? std::move(posts) : makePostStore())
    , m_toasts(std::move(toasts))
    , m_clipboard(std::move(clipboard))
    , m_posts(new PostListModel(m_store, postRoles(), this))
    , m_feed(
          m_posts, [this] { return begin(); }, [this](int page) { return fetchPosts(page); }, "forum page")
{
    connect(m_posts, &PagedListModelBase::statusChanged, this, &ForumCubit::postsStatusChanged);
    // Success is announced once the feed reports a landed page. fetchPosts only hands the page
    // back, so it announces loading and failure but not success.
    m_feed.onLanded([this] { emitNew<GetPostsSuccess>(); });
}

ForumCubit::~ForumCubit() = default;

// ---- the posts of every forum list ----

const PostModel *ForumCubit::findPost(int id) const
{
    // Null when the store has no such post, which the callers have to check before reading a
    // field.
    return m_store->find(id);
}

void ForumCubit::removePost(int id)
{
    m_store->remove(id);
}

// ---- categories ----

QCoro::Task<void> ForumCubit::getPostCategories()
{
    if (!m_categories.isEmpty())
        co_return; // loaded once per run; a failed load leaves the list empty for the next try
    // The failure branch below sets no status itself: Failed is handed over here for that. A path
    // that succeeds therefore has to set Loaded before it returns.
    const auto op = beginLoad(m_categoriesStatus, &ForumCubit::categoriesStatusChanged, LoadStatus::Loading, LoadStatus::Failed);
    emitNew<GetPostCategoriesLoading>();
    const bool online = co_await m_networkInfo->checkConnectivity();
    if (!online) {
        // Categories kept on the device count as a successful load, so the tabs work offline too.
        setCategories(m_repository->getOfflineCategories());
        setStatus(m_categoriesStatus, LoadStatus::Loaded, &ForumCubit::categoriesStatusChanged);
        emitNew<GetPostCategoriesSuccess>();
        co_return;
    }
    const auto result = co_await m_repository->getPostCategories();
    // The order matters: the data may be read only after the failure check, and each optional only
    // after the one that holds it. An answer lacking any of these layers is an error, even with
    // its success flag set.
    if (result.isFailure() || !result.data().success || !result.data().data || !result.data().data->categories) {
        emitNew<GetPostCategoriesError>();
        co_return;
    }
    // The list is filled before the status and the state go out, so whoever reacts to them already
    // finds the new tabs.
    setCategories(*result.data().data->categories);
    setStatus(m_categoriesStatus, LoadStatus::Loaded, &ForumCubit::categoriesStatusChanged);
    emitNew<GetPostCategoriesSuccess>();
}

void ForumCubit::setCategories(QList<PostCategory> categories)
{
    m_categories = std::move(categories);
    emit tabsChanged();
}

QVariantList ForumCubit::tabs() const
{
    // The built-in tabs come first, then the loaded categories in the order they arrived. Before
    // any load the built-in ones stand alone.
    QList<PostCategory> all = forumTabs();
    all.append(m_categories);
    QVariantList list;
    for (const PostCategory &c : all) {
        const int id = c.id.value_or(PostCategory::kAllId);
        // Missing fields become an empty text or 0, so the view never meets an undefined value.
        // With a negative id the icon is a bundled file and gets the resource prefix (all.svg
        // becomes qrc:/all.svg); any other icon is passed on as it came.
        list << QVariantMap{
            {QStringLiteral("id"), id},
            {QStringLiteral("name"), c.name.value_or(QString())},
            {QStringLiteral("icon"), id < 0 ? QStringLiteral("qrc:/") + c.icon.value_or(QString()) : c.icon.value_or(QString())},
            {QStringLiteral("color"), Utils::getColorFromHex(c.textColor)},
            {QStringLiteral("background"), Utils::getColorFromHex(c.backgroundColor)},
            {QStringLiteral("postsCount"), c.postsCount.value_or(0)},
        };
    }
    return list;
}

void ForumCubit::getOfflinePosts()
{
    // Read ahead of need: selectCategory shows this list when the connection check fails. Having
    // nothing stored gives an empty list.
    m_offlinePosts = m_repository->getOfflinePosts().value_or(QList<PostModel>{});
}

// ---- the feed ----

bool ForumCubit::showsGrid() const
{
    // A hashtag wins over the grid: with no category chosen but a hashtag open, posts are shown.
    return m_selectedCategoryId == PostCategory::kNoneId && !m_selectedHashtag;
}

QCoro::Task<void> ForumCubit::selectCategory(int id)
{
    const auto op = begin();
    // Both parts of the choice are set before the first wait. The hashtag has to go, because
    // fetchPosts would otherwise go on asking for its posts instead of the category's.
    m_selectedCategoryId = id;
    m_selectedHashtag.reset();
    emit selectionChanged();
    emitNew<SelectCategory>();
    if (id == PostCategory::kNoneId)
        co_return; // the categories grid: nothing to load
    // Emptied before the connection check, so the former category's posts do not stand under the
    // new selection while it runs.
    m_feed.clear();
    const bool online = co_await m_networkInfo->checkConnectivity();
    if (m_selectedCategoryId != id || m_selectedHashtag)
        co_return; // another choice came meanwhile and loads its own feed
    if (!online) {
        // Whatever the device keeps, in one page that is the last.
        m_feed.showOnly(m_offlinePosts);
        co_return;
    }
    QCoro::Task<void> loading = m_feed.restart();
    co_await std::move(loading);
}

QCoro::Task<void> ForumCubit::selectHashtag(QString tag)
{
    // The tag is taken by value because the coroutine goes on after chooseHashtag, whose local
    // string it came from, has returned.
    const auto op = begin();
    if (m_selectedHashtag == tag)
        co_return;
    // The category underneath stays as it was, so that closeHashtag can return to it.
    m_selectedHashtag = tag;
    emit selectionChanged();
    emitNew<SelectHashtag>();
    QCoro::Task<void> loading = m_feed.restart();
    co_await std::move(loading);
}

QCoro::Task<void> ForumCubit::getPosts()
{
    const auto op = begin();
    if (showsGrid())
        co_return; // the grid is shown
    QCoro::Task<void> loading = m_feed.load();
    co_await std::move(loading);
}

QCoro::Task<void> ForumCubit::refreshPosts()
{
    const auto op = begin();
    // The grid has no feed to reload, so a refresh there only drops posts left from an earlier
    // choice.
    if (showsGrid()) {
        m_feed.clear();
        co_return;
    }
    QCoro::Task<void> loading = m_feed.restart();
    co_await std::move(loading);
}

// One page of the chosen hashtag's or category's feed ("All" sends no category).
QCoro::Task<FetchedPage<PostModel>> ForumCubit::fetchPosts(int page)
{
    const auto op = begin();
    // chooseTab looks for this very state to hold back a change of tab while a page loads.
    emitNew<GetPostsLoading>();
    // Category 7 is sent as the text "7", a negative id as no category at all. With a hashtag
    // chosen this value goes unused.
    const std::optional<QString> category =
        m_selectedCategoryId < 0 ? std::nullopt : std::optional<QString>(QString::number(m_selectedCategoryId));
    QCoro::Task<NetworkResult<PostsResponse>> call =
        m_selectedHashtag ? m_repository->getHashtagPosts(*m_selectedHashtag, page) : m_repository->getPosts(category, page);
    NetworkResult<PostsResponse> result = co_await std::move(call);
    // A failed request has only an error to take the text from; an answer that refuses brings the
    // server's own message. Both end in postsFailed.
    if (result.isFailure())
        co_return postsFailed(failureText(result));
    PostsResponse &response = result.data();
    if (!response.success || !response.data)
        co_return postsFailed(response.message);
    // Without a paginate block the server says nothing of the end: the next page is asked for.
    const bool hasMore = !response.data->paginate || response.data->paginate->hasMore;
    // The items are moved out of the response here, so anything else needed from it, like hasMore
    // above, has to be read first.
    co_return FetchedPage<PostModel>{std::move(*response.data).itemsOrEmpty(), hasMore, {}};
}

FetchedPage<PostModel> ForumCubit::postsFailed(const QString &message)
{
    // A failure is told twice: as a state for those who follow the cubit, and as a failed page for
    // the feed that asked.
    emitNew<GetPostsError>(message);
    return FetchedPage<PostModel>::failed(message);
}

// ---- a post's actions ----

QCoro::Task<void> ForumCubit::likePost(int id)
{
    const auto op = begin();
    if (m_liking.contains(id))
        co_return; // the first tap's request is still on its way
    m_liking.insert(id);
    emitNew<LikePostLoading>(id);
    const auto result = co_await m_repository->likePost(id);
    // The mark is lifted before any outcome is emitted, so whoever reacts to the outcome can
    // already like the post again.
    m_liking.remove(id);
    // Taking the snapshot also removes it, whatever the outcome, so a later failure cannot bring
    // back old values. There is none when the post was not in the store at the tap, and then
    // nothing is restored.
    const std::optional<LikeShown> before = m_likeBefore.contains(id) ? std::optional(m_likeBefore.take(id)) : std::nullopt;
    if (result.isSuccess() && result.data().success && result.data().data) {
        // The server's word on the like, in the one copy every card reads.
        const LikePostData server = *result.data().data;
        // The server's count replaces the one guessed at the tap, which may differ when others
        // liked the post meanwhile.
        m_store->update(id, [&server](PostModel &p) {
            p.liked = server.liked;
            p.likesCount = server.likesCount;
        });
        emitNew<LikePostSuccess>(id);
        co_return;
    }
    // The tap's change goes back: the post shows what it showed before it.
    if (before) {
        m_store->update(id, [&before](PostModel &p) {
            p.liked = before->liked;
            p.likesCount = before->likesCount;
        });
    }
    emitNew<LikePostError>(id, result.isFailure() ? failureText(result) : result.data().message);
}

QCoro::Task<void> ForumCubit::bookmarkPost(int id)
{
    const auto op = begin();
    // The mark is kept per post, so saving two different posts can overlap while a second tap on
    // the same one is dropped.
    if (m_bookmarking.contains(id))
        co_return;
    m_bookmarking.insert(id);
    emitNew<BookmarkPostLoading>(id);
    const auto result = co_await m_repository->bookmarkPost(id);
    m_bookmarking.remove(id);
    // The post keeps its saved flag as loaded: the menu's label follows the next load.
    if (result.isSuccess() && result.data().success && result.data().data) {
        emitNew<BookmarkPostSuccess>(id, result.data().message);
        co_return;
    }
    emitNew<BookmarkPostError>(id, result.isFailure() ? failureText(result) : result.data().message);
}

QCoro::Task<void> ForumCubit::pinPost(int id, bool currentlyPinned)
{
    // One guard serves all posts, unlike the per-post marks for likes: while one pin request runs,
    // a call for another post ends here too.
    const auto op = begin(m_pinning, &ForumCubit::pinningChanged);
    if (!op)
        co_return;
    emitNew<PinPostLoading>();
    // The request carries the wanted value, not the current one: an unpinned post (false) sends
    // pinned=1, a pinned one sends pinned=0.
    const auto result = co_await m_repository->editPost(singleField("pinned", !currentlyPinned), id);
    if (result.isFailure()) {
        emitNew<PinPostError>(failureText(result));
    } else if (!result.data().status) {
        emitNew<PinPostError>(result.data().message);
    } else {
        emitNew<PinPostSuccess>(result.data().message);
    }
}

QCoro::Task<void> ForumCubit::disablePostComments(int id, bool commentsOpen)
{
    const auto op = begin(m_switchingComments, &ForumCubit::switchingCommentsChanged);
    if (!op)
        co_return;
    emitNew<DisablePostCommentsLoading>();
    // No negation here, as the field already means the opposite of the flag: open comments (true)
    // send 1 and get closed, closed ones (false) send 0 and get opened.
    const auto result = co_await m_repository->editPost(singleField("deactivate_comments", commentsOpen), id);
    if (result.isFailure()) {
        emitNew<DisablePostCommentsError>(failureText(result));
    } else if (!result.data().status) {
        emitNew<DisablePostCommentsError>(result.data().message);
    } else {
        emitNew<DisablePostCommentsSuccess>(result.data().message);
    }
}

QCoro::Task<void> ForumCubit::deletePost(int id)
{
    const auto op = begin(m_deleting, &ForumCubit::deletingChanged);
    if (!op)
        co_return;
    emitNew<DeletePostLoading>();
    const auto result = co_await m_repository->deletePost(id);
    if (result.isFailure()) {
        emitNew<DeletePostError>(failureText(result));
    } else if (!result.data().status) {
        emitNew<DeletePostError>(result.data().message);
    } else {
        // The post leaves the store only after the server has confirmed, so a failed deletion
        // needs no undoing. It goes before the state is emitted, so listeners no longer find it.
        removePost(id);
        emitNew<DeletePostSuccess>(id, result.data().message);
    }
}

void ForumCubit::selectReportReason(const QString &reason)
{
    // An empty text clears the choice (the sheet opens with none).
    m_reportReason = reason.isEmpty() ? std::nullopt : std::optional<QString>(reason);
    emit reportReasonChanged();
    emitNew<SelectReportReason>();
}

QStringList ForumCubit::reportReasons() const
{
    return post_rules::reportReasons();
}

QCoro::Task<void> ForumCubit::reportPost(int id)
{
    const auto op = begin(m_reporting, &ForumCubit::reportingChanged);
    if (!op)
        co_return;
    emitNew<ReportPostLoading>();
    // Built before the wait, so a reason changed later does not alter this report. Without a
    // choice the reason is sent as null; report() stops that case earlier.
    const QJsonObject body{{QStringLiteral("reason"), m_reportReason ? QJsonValue(*m_reportReason) : QJsonValue()}};
    const auto result = co_await m_repository->reportPost(body, id);
    if (result.isFailure()) {
        emitNew<ReportPostError>(failureText(result));
    } else if (!result.data().status) {
        emitNew<ReportPostError>(result.data().message);
    } else {
        emitNew<ReportPostSuccess>(result.data().message);
    }
}

// The texts are taken by value: the author's id comes from a post in the store, and that post may
// be gone before the answer arrives.
QCoro::Task<void> ForumCubit::takeActionOnPost(QString userId, int postId, QString action)
{
    const auto op = begin(m_actingOnMember, &ForumCubit::actingOnMemberChanged);
    if (!op)
        co_return;
    emitNew<TakeActionOnPostLoading>();
    const QJsonObject body{{QStringLiteral("user_id"), userId}, {QStringLiteral("post_id"), postId}, {QStringLiteral("action"), action}};
    const auto result = co_await m_repository->takeActionOnPost(body);
    if (result.isFailure())
        emitNew<TakeActionOnPostError>(failureText(result));
    else if (!result.data().status)
        emitNew<TakeActionOnPostError>(result.data().message);
    else
        emitNew<TakeActionOnPostSuccess>(result.data().message);
}

QCoro::Task<void> ForumCubit::downloadMedia(QString url, QString mimeType)
{
    const auto op = begin();
    // The mark is the address of the file, not the post's id, so two posts with the same file do
    // not fetch it at the same time.
    if (m_downloading.contains(url))
        co_return; // this file is on its way already
    m_downloading.insert(url);
    emitNew<DownloadMediaLoading>(url);
    const auto result = co_await m_repository->downloadMedia(url, mimeType);
    m_downloading.remove(url);
    if (result.isSuccess())
        emitNew<DownloadMediaSuccess>();
    else
        emitNew<DownloadImageFailure>();
}

QCoro::Task<void> ForumCubit::getForumRules()
{
    // Rules once loaded are kept. An empty list, whether from a failure or from the server, leaves
    // the next call free to ask again.
    if (!m_rules.isEmpty())
        co_return;
    const auto op = beginLoad(m_rulesStatus, &ForumCubit::rulesChanged, LoadStatus::Loading, LoadStatus::Failed);
    emitNew<GetForumRulesLoading>();
    const auto result = co_await m_repository->getForumRules();
    if (result.isFailure() || !result.data().success) {
        emitNew<GetForumRulesError>();
        co_return;
    }
    // Stored before the status changes, because rulesChanged announces both, and a view that reads
    // on that signal must find the rules in place.
    m_rules = result.data().rules;
    setStatus(m_rulesStatus, LoadStatus::Loaded, &ForumCubit::rulesChanged);
    emit rulesChanged();
    emitNew<GetForumRulesSuccess>();
}

// ---- the views' calls ----

void ForumCubit::open()
{
    // Read first and without waiting, so the stored posts are at hand by the time a category is
    // chosen offline.
    getOfflinePosts();
    runDetached(getPostCategories(), "forum categories");
}

void ForumCubit::chooseCategory(int id)
{
    // Unlike chooseTab this does not wait for a page on its way.
    runDetached(selectCategory(id), "forum category");
}

void ForumCubit::chooseTab(int id)
{
    if (isIn<GetPostsLoading>())
        return; // a page of posts is on its way: the tabs wait for it
    chooseCategory(id);
}

void ForumCubit::chooseHashtag(const QString &tag)
{
    QString plain = tag;
    // Every # is taken out, so "#news" asks for "news", and a lone "#" leaves nothing and is
    // ignored.
    plain.remove(QLatin1Char('#'));
    if (!plain.isEmpty())
        runDetached(selectHashtag(plain), "forum hashtag");
}

void ForumCubit::closeHashtag()
{
    // Choosing the same category again clears the hashtag and reloads that category's feed, or
    // returns to the grid if none was chosen.
    runDetached(selectCategory(m_selectedCategoryId), "forum hashtag closed");
}

void ForumCubit::refresh()
{
    runDetached(refreshPosts(), "forum refresh");
}

void ForumCubit::pull(qreal position)
{
    if (isPulledToRefresh(position))
        refresh();
}

void ForumCubit::toggleLike(int id)
{
    // likePost has the same check, but it comes too late for the change below: a second tap would
    // flip the card again and overwrite the snapshot, while no request went out for it.
    if (m_liking.contains(id))
        return; // the button waits for the like on its way
    if (const PostModel *post = findPost(id)) {
        // The values are copied before the update changes them; likePost puts them back if the
        // request fails.
        m_likeBefore.insert(id, LikeShown{post->liked, post->likesCount});
        // The card changes at once, ahead of the answer. A liked post with 5 likes goes to not
        // liked and 4; one with neither value known goes to liked and 1. The floor of 0 keeps a
        // stale count from turning negative.
        m_store->update(id, [](PostModel &p) {
            const bool liked = !p.liked.value_or(false);
            p.liked = liked;
            p.likesCount = qMax(0, p.likesCount.value_or(0) + (liked ? 1 : -1));
        });
    }
    runDetached(likePost(id), "forum like");
}

void ForumCubit::toggleBookmark(int id)
{
    runDetached(bookmarkPost(id), "forum save");
}

void ForumCubit::togglePin(int id)
{
    // A post that is not in the store, or whose flag is missing, counts as not pinned, so the
    // request asks for it to be pinned.
    const PostModel *post = findPost(id);
    runDetached(pinPost(id, post && post->pinned.value_or(false)), "forum pin");
}

void ForumCubit::toggleComments(int id)
{
    // An unknown post or a missing flag counts as closed comments, so the request asks to open
    // them.
    const PostModel *post = findPost(id);
    runDetached(disablePostComments(id, post && post->allowComments.value_or(false)), "forum comments switch");
}

void ForumCubit::remove(int id)
{
    runDetached(deletePost(id), "forum delete");
}

void ForumCubit::report(int id)
{
    // selectReportReason has to be called before this; without a reason the user gets a warning
    // and nothing is sent.
    if (!m_reportReason) {
        m_toasts->show(tr("Please select a report reason"),
                       ToastStates::warning);
        return;
    }
    runDetached(reportPost(id), "forum report");
}

void ForumCubit::actOnAuthor(int postId, const QString &action)
{
    const PostModel *post = findPost(postId);
    if (!post)
        return;
    runDetached(takeActionOnPost(post->userId, postId, action), "forum member action");
}

void ForumCubit::download(int postId)
{
    // Without a stored post or an attachment there is nothing to fetch. A missing media type does
    // not stop the download and is passed as an empty text.
    const PostModel *post = findPost(postId);
    if (!post || !post->attachement)
        return;
    runDetached(downloadMedia(*post->attachement, post->attachementMime.value_or(QString())), "forum download");
}

void ForumCubit::loadRules()
{
    runDetached(getForumRules(), "forum rules");
}

QVariantList ForumCubit::menu(int postId) const
{
    const PostModel *post = findPost(postId);
    const std::shared_ptr<CurrentUser> &user = m_currentUser;
    // Signed-out users get no menu at all, not even the copy entries.
    if (!post || !user->signedIn())
        return {};
    const bool author = ownsPost(postId);
    const bool admin = user->isAdmin();
    // Moderators act only on members known not to be administrators.
    const bool member = post->user && post->user->isAdmin == false;
    QVariantList entries;
    auto add = [&](const char *action, const QString &label, const char *icon) {
        entries << QVariantMap{{QStringLiteral("action"), QString::fromLatin1(action)},
                               {QStringLiteral("label"), label},
                               {QStringLiteral("icon"), QStringLiteral("qrc:/assets/icons/") + QString::fromLatin1(icon)}};
    };
    // Pinning hangs on the permission alone: an author without it cannot pin even their own post.
    if (user->can(QStringLiteral("community.post"), QStringLiteral("edit"))) {
        if (post->pinned.value_or(false))
            add("pin", tr("Unpin"), "pin_post.svg");
        else
            add("pin", tr("Pin"), "pin_post.svg");
    }
    if (author)
        add("edit", tr("Edit"), "edit_post.svg");
    // Authors have no reason to report themselves, and administrators get the stronger entries
    // below instead.
    if (!author && !admin)
        add("report", tr("Report"), "report_post.svg");
    if (admin && !post->attachement.value_or(QString()).isEmpty())
        add("download", tr("Save File"), "save_file.svg");
    if (post->bookmarked.value_or(false))
        add("bookmark", tr("Remove From Favourites"), "add_to_favourites.svg");
    else
        add("bookmark", tr("Add To Favourites"), "add_to_favourites.svg");
    add("copyLink", tr("Copy Link"), "copy_post.svg");
    add("copy", tr("Copy"), "copy_post.svg");
    // Two gates: the reader is an administrator acting on an ordinary member, and each action also
    // needs its own permission. An administrator may therefore see only some of the three.
    if (admin && member) {
        if (user->can(QStringLiteral("user"), QStringLiteral("mute")))
            add("mute", tr("Mute"), "mute.svg");
        if (user->can(QStringLiteral("user"), QStringLiteral("ban")))
            add("ban", tr("Permanent Ban"), "person_block.svg");
        if (user->can(QStringLiteral("user"), QStringLiteral("partial-ban")))
            add("partialBan", tr("Partial Ban"), "base_block.svg");
    }
    // The author may switch comments as well as those who may edit posts, but a post that came
    // without its category gets no switch.
    if ((author || user->can(QStringLiteral("community.post"), QStringLiteral("edit"))) && post->category
        && post->category->allowComments) {
        if (post->allowComments.value_or(false))
            add("comments", tr("Disable Comments"), "disable_comments.svg");
        else
            add("comments", tr("Enable Comments"), "disable_comments.svg");
    }
    if (author || user->can(QStringLiteral("community.post"), QStringLiteral("delete")))
        add("delete", tr("Delete"), "delete_post.svg");
    return entries;
}

void ForumCubit::copyLink(int postId)
{
    QString base = AppConfig::instance().webBase;
    // The base may be set with or without its closing slash: both /forum and /forum/ lead to
    // /forum/12 for post 12.
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    m_clipboard->copyLink(base + QString::number(postId));
}

void ForumCubit::copyText(int postId)
{
    const PostModel *post = findPost(postId);
    // If the post has left the store or has no text, an empty text is passed on.
    m_clipboard->copyText(post ? post->content.value_or(QString()) : QString());
}

bool ForumCubit::ownsPost(int postId) const
{
    const PostModel *post = findPost(postId);
    const QString me = m_currentUser->id();
    // An empty id is ruled out first, or a user without one would own any post whose author id is
    // empty too.
    return post && !me.isEmpty() && post->userId == me;
}

bool ForumCubit::opensAuthorAnonymously(int postId) const
{
    const PostModel *post = findPost(postId);
    // Administrators are exempt, so this is false for them even on an anonymous post. An unknown
    // post or a missing flag also gives false.
    return post && post->anonymous.value_or(false) && !m_currentUser->isAdmin();
}

} // namespace tamsel
