/*
 * Lists the pending posts for a moderator and sends the verdict on each. m_feed asks fetchPosts()
 * for a page and gets a FetchedPage back, while m_posts carries the rows, status and error text
 * the page reads. The gender and category filters are plain members that fetchPosts() reads at
 * each request, so a selector stores its value first and then restarts the feed through refresh().
 * Approving and rejecting share decide(), where m_processing acts as the lock, and a decided post
 * is taken out of m_posts without a reload.
 */
#include "features/forum/presentation/admin_posts/admin_posts_cubit.h"

#include "core/logging/app_log.h"
#include "core/network/network_exceptions.h"
#include "core/utilities/utils.h"
#include "features/forum/data/repo/forum_repository.h"
#include "shared/community/post_roles.h"
#include "shared/account/current_user.h"

namespace tamsel {

using namespace admin_posts;

// Members initialise in declaration order, so m_posts must stay declared before m_feed, and
// m_currentUser before m_gender. The gender is read through m_currentUser because the parameter
// has been moved from by then; any value but "F" starts the filter at "M".
AdminPostsCubit::AdminPostsCubit(std::shared_ptr<ForumRepository> repository, std::shared_ptr<CurrentUser> currentUser,
                                 std::shared_ptr<PostStore> posts)
    : Cubit(std::make_shared<const AdminPostsInitial>())
    , m_repository(std::move(repository))
    , m_currentUser(std::move(currentUser))
    , m_posts(new PostListModel(posts ? std::move(posts) : makePostStore(), postRoles(), this))
    , m_feed(
          m_posts, [this] { return begin(); }, [this](int page) { return fetchPosts(page); }, "admin posts page")
    , m_gender(m_currentUser->gender() == QLatin1String("F") ? QStringLiteral("F") : QStringLiteral("M"))
{
    connect(m_posts, &PagedListModelBase::statusChanged, this, &AdminPostsCubit::statusChanged);
    // fetchPosts() emits only the loading and failure states; success comes from this callback.
    m_feed.onLanded([this] { emitNew<GetAdminPostsSuccess>(); });
    connect(m_currentUser.get(), &CurrentUser::profileChanged, this, &AdminPostsCubit::filtersChanged);
}

AdminPostsCubit::~AdminPostsCubit() = default;

void AdminPostsCubit::setCategories(QList<PostCategory> categories)
{
    m_categories = std::move(categories);
    emit filtersChanged();
}

QList<PostCategory> AdminPostsCubit::tabs() const
{
    QList<PostCategory> all = forumTabs();
    all.append(m_categories);
    return all;
}

QVariantList AdminPostsCubit::categories() const
{
    QVariantList list;
    for (const PostCategory &c : tabs())
        list.append(QVariantMap{{QStringLiteral("value"), c.id.value_or(kAllCategories)}, {QStringLiteral("label"), c.name.value_or(QString())}});
    return list;
}

// Tabs without an id fall back to kAllCategories, as in categories(), so both agree on which entry
// is selected. A negative id has its icon prefixed, "all.svg" becoming "qrc:/all.svg"; other icons
// pass unchanged.
QVariantMap AdminPostsCubit::selectedCategory() const
{
    for (const PostCategory &c : tabs()) {
        const int id = c.id.value_or(kAllCategories);
        if (id != m_categoryId)
            continue;
        const QString icon = c.icon.value_or(QString());
        return {
            {QStringLiteral("id"), id},
            {QStringLiteral("name"), c.name.value_or(QString())},
            {QStringLiteral("icon"), id < 0 ? QStringLiteral("qrc:/") + icon : icon},
            {QStringLiteral("textColor"), Utils::getColorFromHex(c.textColor)},
            {QStringLiteral("backgroundColor"), Utils::getColorFromHex(c.backgroundColor)},
        };
    }
    return {};
}

QCoro::Task<FetchedPage<PostModel>> AdminPostsCubit::fetchPosts(int page)
{
    const auto op = begin();
    emitNew<GetAdminPostsLoading>();
    // A negative id sends no category at all: -2 gives nullopt, 7 gives "7".
    const std::optional<QString> category = m_categoryId >= 0 ? std::optional<QString>(QString::number(m_categoryId)) : std::nullopt;
    const auto result = co_await m_repository->getAdminPosts(m_gender, category, page);
    if (result.isFailure()) {
        qCWarning(lcNet) << "Get Admin Posts Error" << result.error().reason();
        co_return failed(NetworkExceptions::getErrorMessage(result.error()));
    }
    // The call went through, but the server can still refuse in its answer, with its own message.
    const PostsResponse &answer = result.data();
    if (!answer.success)
        co_return failed(answer.message);
    const QList<PostModel> items = answer.data ? answer.data->items.value_or(QList<PostModel>()) : QList<PostModel>();
    // Only a pagination block that says hasMore is false ends the list; a missing block counts as
    // more to come.
    const bool hasMore = !(answer.data && answer.data->paginate && !answer.data->paginate->hasMore);
    co_return FetchedPage<PostModel>{items, hasMore, {}};
}

// Reports a failure twice: as a state for the cubit's listeners and as a failed page for m_feed.
FetchedPage<PostModel> AdminPostsCubit::failed(const QString &message)
{
    emitNew<GetAdminPostsFailure>(message);
    return FetchedPage<PostModel>::failed(message);
}

void AdminPostsCubit::load()
{
    runDetached(getPosts(), "admin posts page");
    // The loader is optional, and calling an empty std::function would throw.
    if (m_loadCategories)
        m_loadCategories();
}

void AdminPostsCubit::refresh()
{
    runDetached(refreshPosts(), "admin posts refresh");
}

void AdminPostsCubit::pull(qreal position)
{
    if (paging::isPulledToRefresh(position))
        refresh();
}

void AdminPostsCubit::selectCategory(int categoryId)
{
    m_categoryId = categoryId;
    emitNew<SelectCategory>();
    emit filtersChanged();
    refresh();
}

// Any value but "M" or "F" is dropped without a signal or a reload.
void AdminPostsCubit::selectGender(const QString &gender)
{
    if (gender != QLatin1String("M") && gender != QLatin1String("F"))
        return;
    m_gender = gender;
    emit filtersChanged();
    refresh();
}

QCoro::Task<void> AdminPostsCubit::decide(int postId, bool approve)
{
    const auto op = begin();
    // Nothing suspends between this test and the assignment below, so a second call made during
    // the request sees the lock and returns without a state.
    if (m_processing >= 0)
        co_return; // one decision at a time
    m_processing = postId;
    m_processingApproval = approve;
    emit processingChanged();
    if (approve)
        emitNew<ApprovePostLoading>(postId);
    else
        emitNew<RejectPostLoading>(postId);
    QCoro::Task<NetworkResult<GeneralResponseModel>> call =
        approve ? m_repository->adminApprovePost(postId) : m_repository->adminRejectPost(postId);
    const auto result = co_await std::move(call);
    // Released before the answer is examined, so each return below leaves the cubit ready for
    // another decision.
    m_processing = -1;
    emit processingChanged();
    if (result.isFailure()) {
        const QString message = NetworkExceptions::getErrorMessage(result.error());
        if (approve)
            emitNew<ApprovePostFailure>(postId, message);
        else
            emitNew<RejectPostFailure>(postId, message);
        co_return;
    }
    const GeneralResponseModel &answer = result.data();
    if (!answer.status) {
        if (approve)
            emitNew<ApprovePostFailure>(postId, answer.message);
        else
            emitNew<RejectPostFailure>(postId, answer.message);
        co_return;
    }
    // The post leaves only once the server has confirmed, so a failed decision keeps it in the
    // list for another try.
    m_posts->removeByKey(postId);
    if (approve)
        emitNew<ApprovePostSuccess>(postId, answer.message);
    else
        emitNew<RejectPostSuccess>(postId, answer.message);
}

QCoro::Task<void> AdminPostsCubit::approvePost(int postId)
{
    co_await decide(postId, true);
}

QCoro::Task<void> AdminPostsCubit::rejectPost(int postId)
{
    co_await decide(postId, false);
}

void AdminPostsCubit::approve(int postId)
{
    runDetached(approvePost(postId), "approve post");
}

void AdminPostsCubit::reject(int postId)
{
    runDetached(rejectPost(postId), "reject post");
}

} // namespace tamsel
