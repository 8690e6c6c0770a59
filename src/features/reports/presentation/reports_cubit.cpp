/*
 * Keeps two separately paged lists of reports and carries a moderator's action from the tap to the
 * removed row. A page load runs through the list's feed into fetchReports, which announces loading
 * and failure, while the feed's landing callback announces success. An action goes from tap, or
 * from confirm after a dialog, to act, which holds back a second action on the same report, sends
 * the request and then updates list, counter, toast and signal. Rights are checked in tap and
 * confirm; act itself does not look at them.
 */
#include "features/reports/presentation/reports_cubit.h"

#include "core/network/network_exceptions.h"
#include "core/utilities/app_date_formatter.h"
#include "core/platform/url_launcher/outside_links.h"
#include "core/utilities/app_session.h"
#include "core/utilities/html_filter.h"
#include "core/utilities/toast_service.h"
#include "shared/account/current_user.h"
#include "shared/account/pending_counters.h"

namespace tamsel {

using namespace reports;

namespace {

// Absent text becomes an empty string, so the roles give the view a string in either case.
QString text(const std::optional<QString> &value)
{
    return value.value_or(QString());
}

// Empty both when there is no user and when the user has no name.
QString userName(const std::optional<PostUserModel> &user)
{
    return user ? text(user->name) : QString();
}

QString userPicture(const std::optional<PostUserModel> &user)
{
    return user ? text(user->picture) : QString();
}

// Checks a number coming from the view before it is cast. The range test relies on ignore being
// the first enumerator and partialBan the last: 0 to 4 pass, -1 and 5 give nullopt. An action
// added after partialBan needs the upper bound moved.
std::optional<ReportAction> actionOf(int action)
{
    if (action < int(ReportAction::ignore) || action > int(ReportAction::partialBan))
        return std::nullopt;
    return ReportAction(action);
}

} // namespace

// Rows are keyed by report id, with -1 standing in for an absent one. Each role reads through the
// optional parts, so a report without a post or comment yields empty strings and false. A post
// without content gives a single space, which tells it apart from no post. The link and its title
// appear only when the post has both.
ReportsListModel::ReportsListModel(QObject *parent)
    : PagedListModel<ReportModel, int>(
          [](const ReportModel &r) { return r.id.value_or(-1); },
          {{"reportId", [](const ReportModel &r) { return QVariant(r.id.value_or(-1)); }},
           {"reason", [](const ReportModel &r) { return QVariant(text(r.reason)); }},
           {"createdAt", [](const ReportModel &r) { return QVariant(text(r.createdAt)); }},
           {"createdDate",
            [](const ReportModel &r) {
                return QVariant(r.createdAt ? AppDateFormatter::getPostDateString(*r.createdAt) : QString());
            }},
           {"isPost", [](const ReportModel &r) { return QVariant(r.post.has_value()); }},
           {"ownerName", [](const ReportModel &r) { return QVariant(userName(r.owner())); }},
           {"ownerPicture", [](const ReportModel &r) { return QVariant(userPicture(r.owner())); }},
           {"reporterName", [](const ReportModel &r) { return QVariant(userName(r.reporter)); }},
           {"reporterPicture", [](const ReportModel &r) { return QVariant(userPicture(r.reporter)); }},
           {"hasPost", [](const ReportModel &r) { return QVariant(r.post.has_value()); }},
           {"postContent", [](const ReportModel &r) { return QVariant(r.post ? r.post->content.value_or(QStringLiteral(" ")) : QString()); }},
           {"postAttachment", [](const ReportModel &r) { return QVariant(r.post ? text(r.post->attachement) : QString()); }},
           {"postAttachmentIsVideo",
            [](const ReportModel &r) { return QVariant(r.post && r.post->attachementType == QStringLiteral("video")); }},
           {"postLink", [](const ReportModel &r) { return QVariant(r.post && r.post->linkTitle ? text(r.post->link) : QString()); }},
           {"postLinkTitle", [](const ReportModel &r) { return QVariant(r.post && r.post->link ? text(r.post->linkTitle) : QString()); }},
           {"hasComment", [](const ReportModel &r) { return QVariant(r.comment.has_value()); }},
           {"commentText", [](const ReportModel &r) { return QVariant(r.comment ? text(r.comment->comment) : QString()); }},
           {"commentAttachment", [](const ReportModel &r) { return QVariant(r.comment ? text(r.comment->attachement) : QString()); }},
           // A comment's attachment is a picture when its type says so; any other is a voice note.
           {"commentAttachmentIsImage",
            [](const ReportModel &r) {
                // An absent type compares as empty text, so it counts as not an image.
                return QVariant(r.comment && r.comment->attachementType.value_or(QString()) == QLatin1String("image"));
            }}},
          parent)
{
}

ReportsCubit::ReportsCubit(std::shared_ptr<ReportsRepository> repository,
                           std::shared_ptr<CurrentUser> user,
                           std::shared_ptr<PendingCounters> counters,
                           std::shared_ptr<ToastService> toasts,
                           std::shared_ptr<OutsideLinks> links)
    : Cubit(std::make_shared<const ReportsInitial>())
    , m_repository(std::move(repository))
    , m_user(std::move(user))
    , m_counters(std::move(counters))
    , m_toasts(std::move(toasts))
    , m_links(std::move(links))
{
    // Index 0 is the forum's list and 1 the tribes'; the other methods pick a list with the same
    // mapping.
    for (int i = 0; i < 2; ++i) {
        const bool tribe = i == 1;
        // The cubit is the model's QObject parent and deletes it. The feed, a member, is destroyed
        // before the QObject children, so it goes before the model it was given.
        auto *model = new ReportsListModel(this);
        auto feed = std::make_unique<PagedFeed<ReportModel, int>>(
            model, [this] { return begin(); }, [this, tribe](int page) { return fetchReports(tribe, page); }, "reports page");
        // Success is announced from here and not from fetchReports, which returns its page to the
        // feed without a success state.
        feed->onLanded([this, tribe] {
            if (tribe)
                emitNew<GetTribesReportsSuccess>();
            else
                emitNew<GetForumReportsSuccess>();
        });
        m_lists[i] = List{model, new PagedListTab(i, model, this), std::move(feed)};
    }
}

ReportsCubit::~ReportsCubit() = default;

// Fetches one page for a feed. A failure is both emitted as a state for the page and returned to
// the feed as a failed page.
QCoro::Task<FetchedPage<ReportModel>> ReportsCubit::fetchReports(bool tribe, int page)
{
    const auto op = begin();
    if (tribe)
        emitNew<GetTribesReportsLoading>();
    else
        emitNew<GetForumReportsLoading>();
    auto result = co_await m_repository->getReports(page, tribe);
    QString failure;
    // An error result has no response to read, so it is ruled out first. A response that arrived
    // but reports no success, or carries no data, also fails, with the server's message as the
    // text.
    if (result.isFailure())
        failure = NetworkExceptions::getErrorMessage(result.error());
    else if (!result.data().success || !result.data().data)
        failure = result.data().message;
    else
        co_return FetchedPage<ReportModel>{std::move(*result.data().data).itemsOrEmpty(), result.data().data->hasMore(), {}};
    if (tribe)
        emitNew<GetTribesReportsError>(failure);
    else
        emitNew<GetForumReportsError>(failure);
    co_return FetchedPage<ReportModel>::failed(failure);
}

// Names of the rights as CurrentUser knows them, kept apart from the URL segments in the service:
// partialBan is "partial-ban" here and "partialBanUser" there.
QString ReportsCubit::rightOf(ReportAction action)
{
    switch (action) {
    case ReportAction::ignore: return QStringLiteral("ignore");
    case ReportAction::remove: return QStringLiteral("delete");
    case ReportAction::mute: return QStringLiteral("mute");
    case ReportAction::ban: return QStringLiteral("ban");
    case ReportAction::partialBan: return QStringLiteral("partial-ban");
    }
    return {};
}

bool ReportsCubit::allowed(ReportAction action) const
{
    // Without a user no action is allowed.
    return m_user && m_user->can(QStringLiteral("report"), rightOf(action));
}

// Picks the state type from action and phase, as each pair has its own: mute with Phase::success
// emits MuteReportSuccess. A new action needs a case here with its three states.
void ReportsCubit::emitAction(Phase phase, ReportAction action, int id, const QString &message)
{
    switch (action) {
    case ReportAction::ignore:
        phase == Phase::loading   ? emitNew<IgnoreReportLoading>(action, id, message)
        : phase == Phase::success ? emitNew<IgnoreReportSuccess>(action, id, message)
                                  : emitNew<IgnoreReportError>(action, id, message);
        break;
    case ReportAction::remove:
        phase == Phase::loading   ? emitNew<DeleteReportLoading>(action, id, message)
        : phase == Phase::success ? emitNew<DeleteReportSuccess>(action, id, message)
                                  : emitNew<DeleteReportError>(action, id, message);
        break;
    case ReportAction::mute:
        phase == Phase::loading   ? emitNew<MuteReportLoading>(action, id, message)
        : phase == Phase::success ? emitNew<MuteReportSuccess>(action, id, message)
                                  : emitNew<MuteReportError>(action, id, message);
        break;
    case ReportAction::ban:
        phase == Phase::loading   ? emitNew<BanReportLoading>(action, id, message)
        : phase == Phase::success ? emitNew<BanReportSuccess>(action, id, message)
                                  : emitNew<BanReportError>(action, id, message);
        break;
    case ReportAction::partialBan:
        phase == Phase::loading   ? emitNew<PartialBanReportLoading>(action, id, message)
        : phase == Phase::success ? emitNew<PartialBanReportSuccess>(action, id, message)
                                  : emitNew<PartialBanReportError>(action, id, message);
        break;
    }
}

// Runs one action to its end. The row and the counter change only after the server has accepted,
// so a refusal needs nothing rolled back.
QCoro::Task<void> ReportsCubit::act(ReportAction action, int id, bool tribe)
{
    const auto op = begin();
    const QString key = QString::number(id);
    // The block is per report, whatever the action: while report 42 is being muted, a ban on 42 is
    // dropped, but one on 43 goes ahead.
    if (m_busy.contains(key))
        co_return; // this report's action is on its way
    // Marked before the await, so a second call arriving during the request finds the entry.
    m_busy.insert(key, int(action));
    emit busyChanged();
    emitAction(Phase::loading, action, id, QString());
    const auto result = co_await m_repository->act(action, id);
    // Cleared before the outcome is examined, so a refused report can be acted on again.
    m_busy.remove(key);
    emit busyChanged();
    QString message;
    bool accepted = false;
    if (result.isFailure()) {
        message = NetworkExceptions::getErrorMessage(result.error());
    } else {
        message = result.data().message;
        // A request that went through can still be refused by the server; status decides.
        accepted = result.data().status;
    }
    if (!accepted) {
        // Refused or failed: the report stays.
        emitAction(Phase::error, action, id, message);
        if (!isClosed())
            m_toasts->show(message, ToastStates::error);
        co_return;
    }
    // The tribe flag must name the list that holds the report, since only that list is touched.
    m_lists[tribe ? 1 : 0].model->removeByKey(id);
    // The counter is optional; the module passes null when none is registered.
    if (m_counters)
        m_counters->decreasePendingReports();
    emitAction(Phase::success, action, id, message);
    // The cubit may have been closed during the request; then neither toast nor signal goes out.
    if (!isClosed()) {
        m_toasts->show(message, ToastStates::success);
        emit settled(int(action), id);
    }
}

void ReportsCubit::load(int tab)
{
    // Tab 0 loads the forum's list and 1 the tribes'; other numbers are ignored.
    if (tab == 0 || tab == 1)
        runDetached(getReports(tab == 1), "reports page");
}

void ReportsCubit::tap(int action, int id, bool tribe)
{
    const std::optional<ReportAction> a = actionOf(action);
    if (!a)
        return;
    if (!allowed(*a)) {
        m_toasts->show(tr("You do not have the permission to take this action"),
                       ToastStates::error);
        return;
    }
    // Muting and both bans wait for an answer: action 2 emits confirmRequested, and nothing is
    // sent until confirm is called.
    if (*a == ReportAction::ignore || *a == ReportAction::remove)
        runDetached(act(*a, id, tribe), "report action");
    else
        emit confirmRequested(action, id, tribe);
}

void ReportsCubit::openLink(const QString &url)
{
    // A link that does not pass is dropped without a message.
    if (HtmlFilter::isSafeLink(url))
        m_links->openOutsideLink(url);
}

void ReportsCubit::confirm(int action, int id, bool tribe)
{
    const std::optional<ReportAction> a = actionOf(action);
    // The right is checked again, as confirm can be called without a preceding tap. Here a missing
    // right ends the call without a toast.
    if (a && allowed(*a))
        runDetached(act(*a, id, tribe), "report action");
}

} // namespace tamsel
