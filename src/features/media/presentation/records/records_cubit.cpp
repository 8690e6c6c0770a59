/*
 * Loads the categories of sessions into a list model and keeps each session's liked and watched
 * flags in step with the server. The same session can exist in several copies, one in the shared
 * store and one in each category that lists it, so flag changes go through changeSession, which
 * reaches them all. A flag changes after the server has accepted the request, not before. The
 * calls for the views start the matching coroutine detached, and results come back to them as
 * model changes, signals and states.
 */
#include "features/media/presentation/records/records_cubit.h"

#include "core/logging/app_log.h"
#include "core/network/network_exceptions.h"
#include "features/media/data/repo/media_repos.h"

namespace tamsel {

using namespace media;

namespace {

RecordsCubit::CategoryList::Roles sessionCategoryRoles()
{
    using C = SessionsCategoryModel;
    // Missing texts become empty strings, so a view gets a string in either case.
    return {{"categoryId", [](const C &c) { return QVariant(c.id); }},
            {"title", [](const C &c) { return QVariant(c.title.value_or(QString())); }},
            {"description", [](const C &c) { return QVariant(c.description.value_or(QString())); }},
            {"image", [](const C &c) { return QVariant(c.image.value_or(QString())); }},
            {"sessions", [](const C &c) { return QVariant(c.sessionsVariant()); }},
            {"sessionCount", [](const C &c) { return QVariant(int(c.sessions.size())); }}};
}

} // namespace

std::shared_ptr<SessionStore> makeSessionStore()
{
    // Sessions are keyed by their id. A like made here shows in the player when both holders are
    // given the same store.
    return std::make_shared<SessionStore>([](const SessionModel &s) { return s.id; });
}

RecordsCubit::RecordsCubit(std::shared_ptr<SessionsRepo> repository, std::shared_ptr<SessionStore> sessions)
    : Cubit(std::make_shared<RecordsInitial>())
    , m_repository(std::move(repository))
    , m_sessions(std::move(sessions))
    , m_categories([](const SessionsCategoryModel &c) { return c.id; }, sessionCategoryRoles())
{
    // The titles and ids are computed from the rows, so both signals are needed: a reset may
    // replace the rows without changing their count.
    connect(&m_categories, &PagedListModelBase::countChanged, this, &RecordsCubit::categoriesListed);
    connect(&m_categories, &QAbstractItemModel::modelReset, this, &RecordsCubit::categoriesListed);
    // One response brings the whole list, so there is no further page to ask for.
    m_categories.setHasMore(false);
}

RecordsCubit::~RecordsCubit() = default;

QCoro::Task<void> RecordsCubit::getSessionsCategories()
{
    const auto op = beginLoad(m_status, &RecordsCubit::statusChanged, LoadStatus::Loading, LoadStatus::Failed);
    m_categories.setLoading(true);
    emitNew<GetSessionsCategoriesLoading>();
    const auto result = co_await m_repository->getSessionsCategories();
    // Cleared before the result is looked at, so both failure exits below leave the list not
    // loading.
    m_categories.setLoading(false);
    if (result.isFailure()) {
        m_errorMessage = NetworkExceptions::getErrorMessage(result.error());
        emitNew<GetSessionsCategoriesError>(m_errorMessage);
        co_return; // leaves Failed
    }
    const SessionsCategoriesResponse &response = result.data();
    // A request that got through can still be refused in its body; the message shown is then the
    // server's own.
    if (!response.success) {
        m_errorMessage = response.message;
        emitNew<GetSessionsCategoriesError>(m_errorMessage);
        co_return;
    }
    m_categories.appendPage(response.data, false);
    m_errorMessage.clear();
    // Set after the rows are in, so whoever hears statusChanged already finds the categories.
    setStatus(m_status, LoadStatus::Loaded, &RecordsCubit::statusChanged);
    emitNew<GetSessionsCategoriesSuccess>();
}

// `change` can run several times for one call, on the stored copy and on each listed row, so it
// must set a fixed value; a toggle would be wrong for callers that share state between runs.
void RecordsCubit::changeSession(int sessionId, const std::function<void(SessionModel &)> &change)
{
    // The store's copy (the player's session) and every category's row of it: each row of
    // the session follows.
    m_sessions->update(sessionId, change);
    bool changed = false;
    for (const SessionsCategoryModel &category : m_categories.items()) {
        const auto it = std::find_if(category.sessions.cbegin(), category.sessions.cend(),
                                     [sessionId](const SessionModel &s) { return s.id == sessionId; });
        if (it == category.sessions.cend())
            continue;
        // An index is kept rather than the iterator, because the update works on a mutable
        // category whose session list may detach from the one searched.
        const auto row = it - category.sessions.cbegin();
        m_categories.update(category.id, [&](SessionsCategoryModel &c) { change(c.sessions[row]); });
        changed = true;
    }
    // Told once however many categories list the session, and not at all when the store alone
    // holds it.
    if (changed)
        emit sessionChanged(sessionId);
}

QCoro::Task<void> RecordsCubit::likeSession(int sessionId)
{
    const auto op = begin();
    const auto result = co_await m_repository->likeSession(sessionId);
    if (result.isFailure()) {
        qCDebug(lcNet).noquote() << "Like Session Error: " << NetworkExceptions::caseName(result.error().kind());
        co_return;
    }
    // Read after the answer, so the flip starts from the state at that moment. The stored copy
    // goes before the listed one; with neither, the value comes out as liked and there is nothing
    // to write it to.
    const SessionModel *held = m_sessions->find(sessionId);
    const std::optional<SessionModel> listed = findSession(sessionId);
    const bool liked = !(held ? held->isLiked : listed && listed->isLiked);
    changeSession(sessionId, [liked](SessionModel &s) { s.isLiked = liked; });
    emitNew<LikeSessionSuccess>(sessionId);
}

QCoro::Task<void> RecordsCubit::completeSession(int sessionId, int categoryId)
{
    const auto op = begin();
    const auto result = co_await m_repository->finishSession(sessionId);
    if (result.isSuccess()) {
        // Marked before the move below, so the row already carries the flag when it changes place.
        changeSession(sessionId, [](SessionModel &s) { s.isWatched = true; });
        emitNew<CompleteSessionState>(sessionId, true);
    } else {
        qCDebug(lcNet).noquote() << "Complete Watch Video Error: " << NetworkExceptions::caseName(result.error().kind());
    }
    moveWatchedSessionToBottom(categoryId, sessionId);
}

QCoro::Task<void> RecordsCubit::unCompleteSession(int sessionId)
{
    const auto op = begin();
    const auto result = co_await m_repository->unFinishSession(sessionId);
    if (result.isFailure()) {
        qCDebug(lcNet).noquote() << "Complete Watch Video Error: " << NetworkExceptions::caseName(result.error().kind());
        co_return;
    }
    // Clears the flag in place: the session stays where completing it had moved it.
    changeSession(sessionId, [](SessionModel &s) { s.isWatched = false; });
    emitNew<CompleteSessionState>(sessionId, false);
}

// Reorders the given category alone; an unknown category, or one without the session, is left as
// it is and nothing is told.
void RecordsCubit::moveWatchedSessionToBottom(int categoryId, int sessionId)
{
    const SessionsCategoryModel *category = m_categories.find(categoryId);
    if (!category)
        return;
    const auto it = std::find_if(category->sessions.cbegin(), category->sessions.cend(),
                                 [sessionId](const SessionModel &s) { return s.id == sessionId; });
    if (it == category->sessions.cend())
        return;
    const auto row = it - category->sessions.cbegin();
    // Taking row 0 out of A, B, C and appending it gives B, C, A.
    m_categories.update(categoryId, [row](SessionsCategoryModel &c) { c.sessions.append(c.sessions.takeAt(row)); });
    emit sessionChanged(sessionId);
    emitNew<MoveSessionState>();
}

// Returns a copy of the first match, so the caller holds nothing that a later row update could
// invalidate.
std::optional<SessionModel> RecordsCubit::findSession(int sessionId) const
{
    for (const SessionsCategoryModel &category : m_categories.items())
        for (const SessionModel &session : category.sessions)
            if (session.id == sessionId)
                return session;
    return std::nullopt;
}

void RecordsCubit::load()
{
    // Repeated calls do nothing while a load runs or once there are rows; after a failed first
    // load the list is still empty, so the next call tries again.
    if (m_categories.count() > 0 || m_status == LoadStatus::Loading)
        return;
    runDetached(getSessionsCategories(), "sessions load");
}

void RecordsCubit::like(int sessionId)
{
    runDetached(likeSession(sessionId), "session like");
}

void RecordsCubit::complete(int sessionId, int categoryId)
{
    runDetached(completeSession(sessionId, categoryId), "session finish");
}

void RecordsCubit::unComplete(int sessionId)
{
    runDetached(unCompleteSession(sessionId), "session unfinish");
}

QVariantMap RecordsCubit::category(int categoryId) const
{
    const SessionsCategoryModel *category = m_categories.find(categoryId);
    // An unknown id gives an empty map. Otherwise the keys match the model's role names, without
    // the session count.
    if (!category)
        return {};
    return {{QStringLiteral("categoryId"), category->id},
            {QStringLiteral("title"), category->title.value_or(QString())},
            {QStringLiteral("description"), category->description.value_or(QString())},
            {QStringLiteral("image"), category->image.value_or(QString())},
            {QStringLiteral("sessions"), category->sessionsVariant()}};
}

bool RecordsCubit::isLiked(int sessionId) const
{
    // Looks at the listed rows and not at the store; an unlisted session counts as not liked.
    const auto session = findSession(sessionId);
    return session && session->isLiked;
}

QStringList RecordsCubit::categoryTitles() const
{
    QStringList titles;
    // An untitled category still adds an empty string, so a title and the id at the same position
    // in categoryIds belong together.
    for (const auto &c : m_categories.items())
        titles << c.title.value_or(QString());
    return titles;
}

QVariantList RecordsCubit::categoryIds() const
{
    QVariantList ids;
    for (const auto &c : m_categories.items())
        ids << c.id;
    return ids;
}

} // namespace tamsel
