/*
 * Keeps the challenges page's data and runs each change to it against the repository. Calls from
 * the view start coroutines detached; their outcome comes back as property signals and as one-off
 * states. Completing a task is optimistic: pressTask marks the card first and complete takes the
 * mark back on failure, while add, edit and delete touch the list only after the server agrees.
 * The season gate reads a flag in the shared account store, and setUpcomingRoundAt has to supply
 * the start before checkActivation can open it by the clock.
 */
#include "features/challenges/presentation/challenges_cubit.h"

#include "core/bloc/run_detached.h"
#include "core/logging/app_log.h"
#include "core/utilities/app_session.h"
#include "core/utilities/clock.h"
#include "core/utilities/toast_service.h"
#include "core/utilities/web_address.h"
#include "features/challenges/data/repo/challenges_repo.h"
#include "features/challenges/presentation/champions/champions_args.h"
#include "shared/account/account_store.h"

namespace tamsel {


using namespace challenges;

namespace {

// A link opens only with http or https; anything else is not shown at all.
QString safeLink(const std::optional<QString> &link)
{
    if (!link)
        return {};
    // StrictMode does not repair malformed input, so outer spaces are cut off first.
    const QUrl url(link->trimmed(), QUrl::StrictMode);
    return isWebAddress(url) ? url.toString() : QString();
}

} // namespace

// The link role runs safeLink on each read; the TaskModel itself keeps the link as it came.
TaskListModel::TaskListModel(QObject *parent)
    : PagedListModel<TaskModel, int>([](const TaskModel &t) { return t.id; },
                                     {{"taskId", [](const TaskModel &t) { return t.id; }},
                                      {"text", [](const TaskModel &t) { return t.text; }},
                                      {"link", [](const TaskModel &t) { return safeLink(t.link); }},
                                      {"cups", [](const TaskModel &t) { return t.cups; }},
                                      {"difficult", [](const TaskModel &t) { return t.isDifficult; }},
                                      {"completed", [](const TaskModel &t) { return t.completed; }}},
                                     parent)
{
}

ChallengesCubit::ChallengesCubit(std::shared_ptr<ChallengesRepo> repository,
                                 std::shared_ptr<AccountStore> accountStore,
                                 std::shared_ptr<ToastService> toasts)
    : Cubit(std::make_shared<const ChallengesInitial>())
    , m_repository(std::move(repository))
    , m_accountStore(std::move(accountStore))
    , m_basic(new TaskListModel(this))
    , m_additional(new TaskListModel(this))
    , m_toasts(std::move(toasts))
{
    // Neither list is paged: getChallenges brings both whole. This holds before the first load as
    // well.
    m_basic->setHasMore(false);
    m_additional->setHasMore(false);
}

ChallengesCubit::~ChallengesCubit() = default;

// Whether the season is open for the signed-in user: the profile says so, or its round has
// begun while the application runs.
bool ChallengesCubit::seasonOpen() const
{
    return m_accountStore->challengesActivated();
}

void ChallengesCubit::openSeason()
{
    // The flag is set on the account store's profile, not on m_profile, because seasonOpen asks
    // the store.
    m_accountStore->change([](ProfileModel &p) { p.challengesActivated = true; });
}

QCoro::Task<void> ChallengesCubit::getChallenges()
{
    // Tested before beginLoad moves the status to Loading; afterwards a load would take itself for
    // another one and stop.
    if (m_status == LoadStatus::Loading)
        co_return; // one load at a time
    const auto op = beginLoad(m_status, &ChallengesCubit::statusChanged, LoadStatus::Loading, LoadStatus::Failed);
    emitNew<GetChallengesLoad>();
    const NetworkResult<ChallengesResponse> result = co_await m_repository->getChallenges();
    if (result.isFailure()) {
        // Message and offline flag are set before the status, because their readers are notified
        // by statusChanged.
        m_errorMessage = NetworkExceptions::getErrorMessage(result.error());
        m_noInternet = result.error().is(NetworkExceptions::Case::noInternetConnection);
        setStatus(m_status, LoadStatus::Failed, &ChallengesCubit::statusChanged);
        emit statusChanged();
        emitNew<GetChallengesError>(m_errorMessage, m_noInternet);
        co_return;
    }
    const ChallengesResponse &response = result.data();
    if (!response.success || !response.data) {
        m_errorMessage = response.message;
        // An answer did arrive, so the offline flag of an earlier attempt must not linger.
        m_noInternet = false;
        setStatus(m_status, LoadStatus::Failed, &ChallengesCubit::statusChanged);
        emit statusChanged();
        emitNew<GetChallengesError>(m_errorMessage, false);
        co_return;
    }
    // Content changes only from here on, so a failed load leaves the last good standing and lists
    // in place. Everything is stored before GetChallengesSuccess goes out, as listeners act on it
    // at once.
    const ChallengesData &data = *response.data;
    m_profile = data.profile;
    m_roundEndAt = data.roundEndAt;
    m_challenge = data.challenge;
    m_basic->resetItems(data.challenge.tasks, false);
    m_additional->resetItems(data.additionalTasks, false);
    emit contentChanged();
    setStatus(m_status, LoadStatus::Loaded, &ChallengesCubit::statusChanged);
    emitNew<GetChallengesSuccess>();
}

// More than a query: it may open the season. With 60 whole seconds left it stays closed; with 59,
// or a start already past (a negative count), it opens.
bool ChallengesCubit::checkActivation()
{
    if (seasonOpen())
        return true;
    // Needed before the clock test: secsTo gives 0 for an invalid time, which would pass as less
    // than a minute and open the season.
    if (!m_upcomingRoundAt.isValid())
        return false;
    // Whole minutes left, as an instant against the process clock.
    if (clockNow().secsTo(m_upcomingRoundAt) >= 60)
        return false;
    openSeason();
    return true;
}

// Takes the caller's word that the countdown is over; the clock is not asked.
void ChallengesCubit::activateSeason()
{
    openSeason();
}

void ChallengesCubit::setUpcomingRoundAt(const QDateTime &start)
{
    // QDateTime compares instants, so the same start written in another zone counts as no change.
    if (m_upcomingRoundAt == start)
        return;
    m_upcomingRoundAt = start;
    emit contentChanged();
}

QString ChallengesCubit::ranking() const
{
    return m_profile && m_profile->ranking ? *m_profile->ranking : QString();
}

int ChallengesCubit::cups() const
{
    return m_profile ? m_profile->challengeCups : 0;
}

// Needs no hint about the list: the member's own tasks are tried only when the basic list has no
// such id.
void ChallengesCubit::setCompleted(int taskId, bool completed)
{
    const auto mark = [completed](TaskModel &t) { t.completed = completed; };
    if (!m_basic->update(taskId, mark))
        m_additional->update(taskId, mark);
}

// Sends the completion only. The season check and the card's mark belong to pressTask.
QCoro::Task<void> ChallengesCubit::completeTask(int taskId)
{
    QCoro::Task<void> completing = complete(taskId, false);
    co_await std::move(completing);
}

QCoro::Task<void> ChallengesCubit::completeAdditionalChallenge(int taskId)
{
    QCoro::Task<void> completing = complete(taskId, true);
    co_await std::move(completing);
}

// Success does not set the mark; it relies on pressTask having done so. No busy flag is claimed,
// so completions of different tasks may overlap.
QCoro::Task<void> ChallengesCubit::complete(int taskId, bool additional)
{
    const auto op = begin();
    // A basic task is addressed through its challenge's id, 0 while none is loaded; the member's
    // own task needs only its own id.
    QCoro::Task<NetworkResult<CompleteChallengeResponse>> call =
        additional ? m_repository->completeAdditionalChallenge(taskId)
                   : m_repository->completeChallenge(m_challenge ? m_challenge->id : 0, taskId);
    const NetworkResult<CompleteChallengeResponse> result = co_await std::move(call);
    if (result.isFailure()) {
        // Undone by id rather than through a kept pointer, since a reload may have replaced the
        // rows during the await.
        setCompleted(taskId, false);
        emitNew<CompleteTasksError>(NetworkExceptions::getErrorMessage(result.error()), taskId);
        co_return;
    }
    const CompleteChallengeResponse &response = result.data();
    if (!response.success) {
        setCompleted(taskId, false);
        emitNew<CompleteTasksError>(response.message, taskId);
        co_return;
    }
    // Success without data still counts as success and goes on with default values.
    const CompleteChallengeData data = response.data.value_or(CompleteChallengeData{});
    // Only this page's copy of the standing changes; a total that is no number keeps the
    // one shown.
    bool ok = false;
    // "120" gives 120 and updates the standing; "12a" leaves ok false and the old total stays.
    const int total = data.userCups.toInt(&ok);
    if (ok && m_profile) {
        m_profile->challengeCups = total;
        emit contentChanged();
    }
    emitNew<CompleteTaskSuccess>(data.cups);
}

// The text is taken by value: the coroutine keeps its own copy across the await, after the
// caller's string may be gone.
QCoro::Task<void> ChallengesCubit::addChallenge(QString text)
{
    // The flag is shared with editChallenge. A call that finds it taken ends silently, with no
    // state emitted.
    const auto op = begin(m_adding, &ChallengesCubit::addingChanged);
    if (!op)
        co_return; // one add or edit at a time
    emitNew<AddChallengeLoad>();
    const auto result = co_await m_repository->addAdditionalChallenge(text);
    if (result.isFailure()) {
        emitNew<AddChallengeError>(NetworkExceptions::getErrorMessage(result.error()));
        co_return;
    }
    const AddChallengeResponse &response = result.data();
    if (!response.success || !response.data) {
        // A refusal ends the operation with its message instead of loading for ever.
        emitNew<AddChallengeError>(response.message);
        co_return;
    }
    // The server's copy goes in, because it carries the id that later edits and deletes need.
    m_additional->insertOrReplace(*response.data);
    emitNew<AddChallengeSuccess>();
}

QCoro::Task<void> ChallengesCubit::editChallenge(QString text, int taskId)
{
    const auto op = begin(m_adding, &ChallengesCubit::addingChanged);
    if (!op)
        co_return;
    emitNew<AddChallengeLoad>();
    const auto result = co_await m_repository->editAdditionalChallenges(text, taskId);
    if (result.isFailure()) {
        emitNew<AddChallengeError>(NetworkExceptions::getErrorMessage(result.error()));
        co_return;
    }
    const AddChallengeResponse &response = result.data();
    // Unlike an add, an edit does not need data in the answer: id and text are already known.
    if (!response.success) {
        emitNew<AddChallengeError>(response.message);
        co_return;
    }
    // The text as the member typed it, whatever the answer's copy says.
    m_additional->update(taskId, [&text](TaskModel &t) { t.text = text; });
    emitNew<AddChallengeSuccess>();
}

// Has a flag of its own, so a delete may run beside an add or edit.
QCoro::Task<void> ChallengesCubit::deleteChallenge(int taskId)
{
    const auto op = begin(m_deleting, &ChallengesCubit::deletingChanged);
    if (!op)
        co_return;
    emitNew<DeleteChallengeLoad>();
    const auto result = co_await m_repository->deleteChallenge(taskId);
    if (result.isFailure()) {
        emitNew<DeleteChallengeError>(NetworkExceptions::getErrorMessage(result.error()));
        co_return;
    }
    // This response model reports success through status, not success.
    if (!result.data().status) {
        emitNew<DeleteChallengeError>(result.data().message);
        co_return;
    }
    m_additional->removeByKey(taskId);
    emitNew<DeleteChallengeSuccess>();
}

void ChallengesCubit::load()
{
    runDetached(getChallenges(), "challenges page");
}

void ChallengesCubit::pressTask(int taskId, bool additional)
{
    if (!checkActivation()) {
        emit seasonClosed(m_upcomingRoundAt);
        return;
    }
    const TaskListModel &list = additional ? *m_additional : *m_basic;
    const TaskModel *task = list.find(taskId);
    // Covers completions still on their way as well, since their cards are already marked.
    if (!task || task->completed)
        return; // a completed task cannot be undone
    // Marked before sending: a second press then stops at the test above, and a failure, even an
    // immediate one, takes the mark back last.
    setCompleted(taskId, true);
    runDetached(complete(taskId, additional), "challenge task completion");
}

void ChallengesCubit::saveTask(const QString &text, int taskId)
{
    // Trimming serves the test only; the text is sent with its spaces.
    if (text.trimmed().isEmpty()) {
        m_toasts->show(tr("Enter Challenge Title"),
                       ToastStates::error);
        return;
    }
    if (taskId < 0)
        runDetached(addChallenge(text), "challenge add");
    else
        runDetached(editChallenge(text, taskId), "challenge edit");
}

void ChallengesCubit::removeTask(int taskId)
{
    runDetached(deleteChallenge(taskId), "challenge delete");
}

QVariant ChallengesCubit::championsArgs() const
{
    return QVariant::fromValue(ChampionsArgs::of(m_profile, m_roundEndAt));
}

} // namespace tamsel
