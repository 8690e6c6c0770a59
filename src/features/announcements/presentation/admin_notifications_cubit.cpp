/*
 * Pages three announcement lists independently and sends one announcement on request. A load or
 * refresh names a list by its tab number and runs detached in that list's feed, which calls back
 * into the cubit to fetch a page. The repository's answer goes back to the feed as a page or a
 * failed page, and a state is emitted for the list at each stage. Enum value, array position and
 * tab number are the same number here, so their order must change together.
 */
#include "features/announcements/presentation/admin_notifications_cubit.h"

#include "core/logging/app_log.h"
#include "core/utilities/app_date_formatter.h"
#include "core/utilities/toast_service.h"
#include "core/network/network_exceptions.h"

namespace tamsel {

using namespace announcements;

AdminNotificationsListModel::AdminNotificationsListModel(QObject *parent)
    : PagedListModel<AdminNotificationModel, int>(
          [](const AdminNotificationModel &n) { return n.id; },
          {{"notificationId", [](const AdminNotificationModel &n) { return QVariant(n.id); }},
           {"title", [](const AdminNotificationModel &n) { return QVariant(n.title); }},
           {"createdAt", [](const AdminNotificationModel &n) { return QVariant(n.createdAt); }},
           {"createdAgo",
            [](const AdminNotificationModel &n) { return QVariant(AppDateFormatter::dateStringToTimeAgo(n.createdAt)); }},
           {"scheduled", [](const AdminNotificationModel &n) { return QVariant(n.isScheduled.value_or(false)); }},
           {"frequency", [](const AdminNotificationModel &n) { return QVariant(n.frequency); }}},
          parent)
{
}

AdminNotificationsCubit::AdminNotificationsCubit(std::shared_ptr<AdminNotificationsRepo> repository,
                                                 std::shared_ptr<ToastService> toasts)
    : Cubit(std::make_shared<const AdminNotificationsInitial>())
    , m_repository(std::move(repository))
    , m_toasts(std::move(toasts))
{
    for (int i = 0; i < 3; ++i) {
        // The feed's lambdas run long after this loop turn has ended, so they capture the list by
        // value; a reference would dangle.
        const auto which = AnnouncementList(i);
        auto *model = new AdminNotificationsListModel(this);
        auto feed = std::make_unique<PagedFeed<AdminNotificationModel, int>>(
            model, [this] { return begin(); }, [this, which](int page) { return fetchPage(which, page); },
            "announcements page");
        feed->onLanded([this, which] { loaded(which); });
        // The feed belongs to m_lists while the model is parented to this cubit. Members are
        // destroyed before QObject deletes its children, so a feed never outlives the model it was
        // given.
        m_lists[i] = List{model, new PagedListTab(i, model, this), std::move(feed)};
    }
}

AdminNotificationsCubit::~AdminNotificationsCubit() = default;

QList<QObject *> AdminNotificationsCubit::tabs() const
{
    return {m_lists[0].tab, m_lists[1].tab, m_lists[2].tab};
}

QCoro::Task<FetchedPage<AdminNotificationModel>> AdminNotificationsCubit::fetchPage(AnnouncementList which, int page)
{
    const auto op = begin();
    switch (which) {
    case AnnouncementList::all: emitNew<GetAllNotificationsLoading>(); break;
    case AnnouncementList::sent: emitNew<GetSentNotificationsLoading>(); break;
    case AnnouncementList::scheduled: emitNew<GetScheduledNotificationsLoading>(); break;
    }
    // At most one of the two fields is set: the sent list asks with sent = 1, the scheduled list
    // with scheduled = 1, and the full list sets neither.
    AdminNotificationsRepo::ListFilter filter;
    if (which == AnnouncementList::scheduled)
        filter.scheduled = 1;
    else if (which == AnnouncementList::sent)
        filter.sent = 1;
    auto result = co_await m_repository->getAdminNotifications(page, filter);
    // A request can fail in two ways: the call itself fails, or an answer arrives that reports no
    // success or has no data. Both end in failed(), so the feed sees one kind of failed page.
    if (result.isFailure())
        co_return failed(which, NetworkExceptions::getErrorMessage(result.error()));
    AdminNotificationsResponse &response = result.data();
    if (!response.success || !response.data)
        co_return failed(which, response.message);
    co_return FetchedPage<AdminNotificationModel>{std::move(*response.data).itemsOrEmpty(), response.data->hasMore(), {}};
}

// Called by the feed through onLanded, not by fetchPage(), so the success state follows the feed's
// own step.
void AdminNotificationsCubit::loaded(AnnouncementList which)
{
    switch (which) {
    case AnnouncementList::all: emitNew<GetAllNotificationsSuccess>(); break;
    case AnnouncementList::sent: emitNew<GetSentNotificationsSuccess>(); break;
    case AnnouncementList::scheduled: emitNew<GetScheduledNotificationsSuccess>(); break;
    }
}

// Emits the list's error state and returns the failed page in one go, so that fetchPage() can
// leave with a single co_return.
FetchedPage<AdminNotificationModel> AdminNotificationsCubit::failed(AnnouncementList which, const QString &message)
{
    switch (which) {
    case AnnouncementList::all: emitNew<GetAllNotificationsError>(message); break;
    case AnnouncementList::sent: emitNew<GetSentNotificationsError>(message); break;
    case AnnouncementList::scheduled: emitNew<GetScheduledNotificationsError>(message); break;
    }
    return FetchedPage<AdminNotificationModel>::failed(message);
}

QCoro::Task<void> AdminNotificationsCubit::sendNotification(int id)
{
    // The operation is tied to m_sending. The check stands before the first emit, so a second
    // request during a send changes no state and shows no toast.
    const auto op = begin(m_sending, &AdminNotificationsCubit::sendingChanged);
    if (!op)
        co_return; // one send at a time
    emitNew<SendNotificationLoading>();
    const auto result = co_await m_repository->sendNotification(id);
    // The lists stay as they are: a sent announcement shows under Sent after a refresh.
    const QString message =
        result.isFailure() ? NetworkExceptions::getErrorMessage(result.error()) : result.data().message;
    // The order of the conditions matters: data() is read only when the call did not fail.
    if (result.isFailure() || !result.data().status) {
        emitNew<SendNotificationError>(message);
        if (!isClosed())
            m_toasts->show(message, ToastStates::error);
        co_return;
    }
    emitNew<SendNotificationSuccess>(message);
    if (!isClosed())
        m_toasts->show(message, ToastStates::success);
}

namespace {
// Turns a tab number from the view into a list. 0 to 2 pass; -1 or 3 give nullopt, so the callers
// ignore them and m_lists is not indexed out of range.
std::optional<AnnouncementList> listOf(int tab)
{
    if (tab < 0 || tab > 2)
        return std::nullopt;
    return AnnouncementList(tab);
}
} // namespace

void AdminNotificationsCubit::load(int tab)
{
    if (const auto list = listOf(tab))
        runDetached(getNotifications(*list), "announcements page");
}

void AdminNotificationsCubit::refresh(int tab)
{
    if (const auto list = listOf(tab))
        runDetached(refreshList(*list), "announcements refresh");
}

void AdminNotificationsCubit::refreshAll()
{
    // Starts the three refreshes without waiting for one another; each list succeeds or fails on
    // its own.
    for (int tab = 0; tab < 3; ++tab)
        refresh(tab);
}

void AdminNotificationsCubit::pull(int tab, qreal position)
{
    if (paging::isPulledToRefresh(position))
        refresh(tab);
}

void AdminNotificationsCubit::send(int id)
{
    runDetached(sendNotification(id), "announcement send");
}

} // namespace tamsel
