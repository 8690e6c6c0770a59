/*
 * Loads one forum member's profile and then the lists the viewer may see, and tells the page which
 * tabs to show. A page is opened by loading the profile, and the lists are asked for once that
 * load has ended as Loaded. The profile load stores the user id, the anonymous flag and whether
 * the viewer is that member; the list requests and tab rules read those fields, so they must be
 * set first. Posts and saved posts share one post store, while comments have a thread model of
 * their own. Progress goes out twice: as property signals for bindings and as emitted states for
 * listeners.
 */
#include "features/forum/presentation/forum_user_cubit.h"

#include "core/utilities/app_session.h"
#include "features/forum/data/repo/forum_repository.h"
#include "core/logging/app_log.h"
#include "core/network/network_exceptions.h"
#include "core/utilities/app_date_formatter.h"
#include "shared/community/post_roles.h"
#include "l10n/localization_helper.h"
#include "shared/account/current_user.h"

namespace tamsel {

using namespace forum;

// Both post lists are built on m_store, so m_store must stay declared before m_posts and m_saved
// in the class: members are initialised in declaration order. The three models are children of the
// cubit and are deleted with it.
ForumUserCubit::ForumUserCubit(std::shared_ptr<ForumRepository> repository, std::shared_ptr<CurrentUser> currentUser,
                               std::shared_ptr<PostStore> posts, QObject *parent)
    : Cubit(std::make_shared<const ForumUserInitial>(), parent)
    , m_repository(std::move(repository))
    , m_currentUser(std::move(currentUser))
    , m_store(posts ? std::move(posts) : makePostStore())
    , m_posts(new PostListModel(m_store, postRoles(), this))
    , m_comments(new CommentThreadModel(this))
    , m_saved(new PostListModel(m_store, postRoles(), this))
{
    // Both post lists arrive in one answer and are replaced whole, so there is no further page to
    // ask for.
    m_posts->setHasMore(false);
    m_saved->setHasMore(false);
}

ForumUserCubit::~ForumUserCubit() = default;

// Starts the load and returns at once. A caller that must know when it has ended awaits
// getUserDataTask instead, as openMemberTask does.
void ForumUserCubit::getUserData(const QString &userId, bool isAnonymous)
{
    runDetached(getUserDataTask(userId, isAnonymous), "getUserDataTask");
}

// The id is taken by value because the coroutine goes on after the caller's string may be gone.
QCoro::Task<void> ForumUserCubit::getUserDataTask(QString userId, bool isAnonymous)
{
    const auto op = beginLoad(m_status, &ForumUserCubit::statusChanged, LoadStatus::Loading, LoadStatus::Failed);
    // With the old profile dropped, member() and tabs() return nothing until the new one has come,
    // so two members are not mixed on the page.
    m_userData.reset();
    // Kept for the posts and comments requests, which run later and take no id of their own. It
    // must be copied here, since the parameter is moved into the request below.
    m_userId = userId;
    m_isAnonymous = isAnonymous;
    const CurrentUser *viewer = m_currentUser.get();
    // Without a viewer this is false, and with it the saved posts are neither loaded nor given a
    // tab.
    m_isCurrentUser = viewer && userId == viewer->id();
    emitNew<GetUserDataLoading>();

    const auto result = co_await m_repository->getUserData(std::move(userId));
    // The page may have been closed while the answer was on its way; then the result is dropped
    // and no state is sent.
    if (isClosed())
        co_return;
    if (result.isFailure()) {
        // The message is set before the status, because errorMessage is announced by statusChanged
        // and a binding reads it at that moment.
        m_errorMessage = NetworkExceptions::getErrorMessage(result.error());
        setStatus(m_status, LoadStatus::Failed, &ForumUserCubit::statusChanged);
        emitNew<GetUserDataError>(m_errorMessage);
        co_return;
    }
    const ForumUserProfileResponse &answer = result.data();
    // An answer that claims success but brings no profile is treated as a failure, with the
    // server's message.
    if (answer.success && answer.data) {
        m_userData = answer.data;
        setStatus(m_status, LoadStatus::Loaded, &ForumUserCubit::statusChanged);
        // The tabs depend on m_userData, which has just been filled, and statusChanged does not
        // announce them.
        emit tabsChanged();
        emitNew<GetUserDataSuccess>();
    } else {
        m_errorMessage = answer.message;
        setStatus(m_status, LoadStatus::Failed, &ForumUserCubit::statusChanged);
        emitNew<GetUserDataError>(answer.message);
    }
}

// ---- the member page ----

QCoro::Task<void> ForumUserCubit::openMemberTask(QString userId, bool isAnonymous)
{
    const auto op = begin();
    // The profile is awaited to its end, as its outcome in m_status decides whether lists are
    // requested at all. A failed profile leaves them alone.
    co_await getUserDataTask(std::move(userId), isAnonymous);
    if (m_status == LoadStatus::Loaded)
        co_await getForumUserData();
}

void ForumUserCubit::openMember(const QString &userId, bool isAnonymous)
{
    runDetached(openMemberTask(userId, isAnonymous), "forum member page");
}

QCoro::Task<void> ForumUserCubit::getForumUserData()
{
    const auto op = begin();
    if (m_isAnonymous)
        co_return; // an anonymous page shows no lists, and asks for none
    emitNew<GetForumUserDataLoading>();
    // Side by side: each list has its own request and its own flag.
    QCoro::Task<void> posts = getUserPosts(false);
    // A QCoro task starts running when it is created, so a list the viewer may not see must not
    // have its task made; the optional stays empty then. The conditions match those in tabs().
    std::optional<QCoro::Task<void>> comments;
    if (m_isCurrentUser || viewerIsAdmin())
        comments.emplace(getComments());
    std::optional<QCoro::Task<void>> saved;
    if (m_isCurrentUser)
        saved.emplace(getUserBookmarkedPosts(false));
    // The requests are already running, so the order of these waits does not slow them. Waiting
    // for them all makes the success state below mean that no request started here is left open.
    // It does not mean that each list was filled: a failed list is logged and its task ends
    // normally.
    co_await std::move(posts);
    if (comments)
        co_await std::move(*comments);
    if (saved)
        co_await std::move(*saved);
    emitNew<GetForumUserDataSuccess>();
}

// With render set, a filled list is announced by RenderData. The first load passes false, because
// getForumUserData sends one state for the lists together; reloadPosts passes true.
QCoro::Task<void> ForumUserCubit::getUserPosts(bool render)
{
    const auto op = begin(m_postsLoading, &ForumUserCubit::listsLoadingChanged);
    // The posts are already being requested; the running request will fill the list.
    if (!op)
        co_return;
    const auto result = co_await m_repository->getUserPosts(m_userId);
    // On a failure or a refusal the rows shown before stay as they are.
    if (result.isFailure()) {
        qCWarning(lcNet) << "Get User Posts Error" << result.error().reason();
        co_return;
    }
    if (!result.data().success)
        co_return;
    // A successful answer without data empties the list.
    m_posts->resetItems(result.data().data ? result.data().data->itemsOrEmpty() : QList<PostModel>(), false);
    if (render)
        emitNew<RenderData>();
}

QCoro::Task<void> ForumUserCubit::getComments()
{
    const auto op = begin(m_commentsLoading, &ForumUserCubit::listsLoadingChanged);
    if (!op)
        co_return;
    const auto result = co_await m_repository->getUserComments(m_userId);
    if (result.isFailure()) {
        qCWarning(lcNet) << "Get User Comments Error" << result.error().reason();
        co_return;
    }
    // The comments are shown flat, without replies under them. A missing list counts as an empty
    // one.
    if (result.data().success)
        m_comments->setFlat(result.data().data ? result.data().data->items.value_or(QList<CommentModel>()) : QList<CommentModel>());
}

// The request carries no user id, unlike the one for posts, so both callers here first check that
// the page is the viewer's own.
QCoro::Task<void> ForumUserCubit::getUserBookmarkedPosts(bool render)
{
    const auto op = begin(m_savedLoading, &ForumUserCubit::listsLoadingChanged);
    if (!op)
        co_return;
    const auto result = co_await m_repository->getUserBookmarkedPosts();
    if (result.isFailure()) {
        qCWarning(lcNet) << "Get User Bookmarked Posts Error" << result.error().reason();
        co_return;
    }
    if (!result.data().success)
        co_return;
    m_saved->resetItems(result.data().data ? result.data().data->itemsOrEmpty() : QList<PostModel>(), false);
    if (render)
        emitNew<RenderData>();
}

void ForumUserCubit::reloadPosts()
{
    runDetached(getUserPosts(true), "member posts");
}

void ForumUserCubit::reloadSavedPosts()
{
    if (m_isCurrentUser)
        runDetached(getUserBookmarkedPosts(true), "saved posts");
}

bool ForumUserCubit::viewerIsAdmin() const
{
    const CurrentUser *viewer = m_currentUser.get();
    return viewer && viewer->isAdmin();
}

bool ForumUserCubit::canViewAnswers() const
{
    return viewerIsAdmin() && !m_isAnonymous;
}

// Members who are neither the member nor administrators still see the member's posts (they
// are public in the feed), under one tab.
ForumUserCubit::Tab ForumUserCubit::tabKind(int index) const
{
    // This order must match the names tabs() returns. Shorter tab sets are the beginning of it, so
    // one table serves them all: index 1 is the comments both for an administrator with two tabs
    // and for the member with three.
    static constexpr Tab kOrder[] = {PostsTab, CommentsTab, SavedTab};
    return index >= 0 && index < 3 ? kOrder[index] : PostsTab;
}

QStringList ForumUserCubit::tabs() const
{
    // The member on their own page gets three tabs, an administrator on another's page two, and
    // any other viewer one.
    if (m_isAnonymous || !m_userData)
        return {};
    if (!m_isCurrentUser && !viewerIsAdmin())
        return {tr("Latest Posts")};
    QStringList names{tr("Posts"), tr("Comments")};
    if (m_isCurrentUser)
        names << tr("Favourites");
    return names;
}

void ForumUserCubit::changeTab(int index)
{
    // The limit is the number of tabs this viewer has now. An administrator on another's page has
    // two, so index 2 is refused there although tabKind knows it.
    if (index < 0 || index >= tabs().size() || index == m_tab)
        return;
    m_tab = index;
    emit tabsChanged();
    emitNew<ChangeTab>();
}

// Null while there are no tabs, so a view must cope with having no model. The list returned stays
// owned by the cubit.
PagedListModelBase *ForumUserCubit::currentList() const
{
    if (tabs().isEmpty())
        return nullptr;
    switch (tabKind(m_tab)) {
    case CommentsTab:
        return m_comments;
    case SavedTab:
        return m_saved;
    case PostsTab:
        break;
    }
    return m_posts;
}

QVariantMap ForumUserCubit::member() const
{
    if (!m_userData)
        return {};
    const ForumUserProfileData &d = *m_userData;
    // A missing gender counts as male here, while a value other than "M" takes the female form.
    // The second argument of tr() below only tells translators the two forms apart.
    const bool male = d.gender.value_or(QStringLiteral("M")) == QLatin1String("M");
    const bool english = LocalizationHelper::instance()->isEnglish();
    QString role;
    if (d.isAdmin.value_or(false))
        role = male ? tr("Admin", "male") : tr("Admin", "female");
    else
        role = male ? tr("Member", "male") : tr("Member", "female");
    // The month's name in the language shown (without one the formatter writes English).
    const QString date = d.createdAt ? AppDateFormatter::dateStringToFormat(*d.createdAt, QStringLiteral("dd MMM yyyy"),
                                                                            english ? QStringLiteral("en") : QStringLiteral("ar"))
                                     : QString();
    // On an anonymous page the name is replaced and the picture left empty. Counts are strings in
    // the profile, so a missing one becomes the text "0".
    return {
        {QStringLiteral("anonymous"), m_isAnonymous},
        {QStringLiteral("name"), m_isAnonymous ? tr("Anonymous") : d.firstName.value_or(QString())},
        {QStringLiteral("picture"), m_isAnonymous ? QString() : d.picture.value_or(QString())},
        {QStringLiteral("roleSince"), role + QLatin1Char(' ') + tr("since") + QLatin1Char(' ') + date},
        {QStringLiteral("postsCount"), d.postsCount.value_or(QStringLiteral("0"))},
        {QStringLiteral("commentsCount"), d.commentsCount.value_or(QStringLiteral("0"))},
        {QStringLiteral("likesGiven"), d.likesGiven.value_or(QStringLiteral("0"))},
        {QStringLiteral("likesReceived"), d.likesReceived.value_or(QStringLiteral("0"))},
    };
}

} // namespace tamsel
