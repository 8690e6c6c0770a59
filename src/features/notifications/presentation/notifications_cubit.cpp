/*
 * Runs the inbox page: it loads entries page by page and acts on taps. m_feed calls fetchPage()
 * for the page it needs, and fetchPage() asks the repository and returns either entries or a
 * failure text. The entries and the load status live in m_model, whose signals are passed on so
 * that QML can bind to this cubit. Read marks are set in the model first and sent to the server
 * afterwards.
 */
#include "features/notifications/presentation/notifications_cubit.h"

#include "core/logging/app_log.h"
#include "core/utilities/app_session.h"
#include "core/router/post_links.h"
#include "core/widget/linkified_text.h"
#include "features/notifications/data/repo/notifications_repository.h"
#include "features/notifications/presentation/notification_tap_router.h"

namespace tamsel {

using namespace notifications;

// ---- NotificationsCubit ----

NotificationsCubit::NotificationsCubit(std::shared_ptr<NotificationsRepository> repository, std::shared_ptr<OutsideLinks> links)
    : Cubit(std::make_shared<const NotificationsInitial>())
    , m_repository(std::move(repository))
    , m_links(std::move(links))
    , m_model(new NotificationsListModel(this))
    , m_feed(
          m_model, [this] { return begin(); }, [this](int page) { return fetchPage(page); }, "notifications page")
{
    // count, status and errorMessage are read straight from the model, so without these two
    // connections their QML bindings would not update.
    connect(m_model, &PagedListModelBase::countChanged, this, &NotificationsCubit::countChanged);
    connect(m_model, &PagedListModelBase::statusChanged, this, &NotificationsCubit::statusChanged);
    // Success is announced from here and not from fetchPage(), which returns before the feed has
    // taken the page in.
    m_feed.onLanded([this] { emitNew<GetNotificationsSuccess>(); });
}

NotificationsCubit::~NotificationsCubit() = default;

QCoro::Task<FetchedPage<NotificationModel>> NotificationsCubit::fetchPage(int page)
{
    const auto op = begin();
    emitNew<GetNotificationsLoading>();
    auto result = co_await m_repository->getNotifications(page);
    if (result.isFailure()) {
        qCWarning(lcNet).noquote() << "Get Notifications Error: " << NetworkExceptions::caseName(result.error().kind());
        co_return failed(NetworkExceptions::getErrorMessage(result.error()));
    }
    NotificationsResponse &response = result.data();
    // An answer that arrived can still be a failure: success must be true and data present. The
    // server's message, possibly empty, becomes the error text.
    if (!response.success || !response.data)
        co_return failed(response.message);
    // Braces evaluate from left to right, so the entries may already have been moved out when
    // hasMore() runs; it must not depend on them.
    co_return FetchedPage<NotificationModel>{std::move(*response.data).itemsOrEmpty(), response.data->hasMore(), {}};
}

// Keeps the two reports of a failure together: the emitted state for listeners and the returned
// page for the feed, with the same text.
FetchedPage<NotificationModel> NotificationsCubit::failed(const QString &message)
{
    emitNew<GetNotificationsError>(message);
    return FetchedPage<NotificationModel>::failed(message);
}

// id refers to the caller's string, and openNotification() passes one that is gone once it
// returns, so code after the co_await must not use it.
QCoro::Task<void> NotificationsCubit::readNotification(const QString &id)
{
    const auto op = begin();
    const auto result = co_await m_repository->readNotification(id);
    if (result.isFailure())
        qCInfo(lcNet) << "a read mark did not reach the server; the entry stays read here";
}

void NotificationsCubit::loadNotifications()
{
    runDetached(getNotifications(), "notifications page");
}

void NotificationsCubit::refreshNotifications()
{
    runDetached(refresh(), "notifications refresh");
}

void NotificationsCubit::openNotification(int index)
{
    if (index < 0 || index >= count())
        return;
    // A copy, because markRead() changes the row and the id is still needed after it.
    const NotificationModel notification = m_model->items().at(index);
    if (notification.type == QStringLiteral("comment"))
        routeInboxTap(notification);
    // markRead() returns false for an entry already read, so tapping an unread entry twice sends
    // one request.
    if (m_model->markRead(index))
        runDetached(readNotification(notification.id), "notification read mark");
}

void NotificationsCubit::openLink(const QString &href)
{
    // Hashtags are not followed from the inbox; other links go on to PostLinks, which needs
    // m_links to be set.
    if (href.isEmpty() || !LinkifiedText::hashtagOf(href).isEmpty())
        return;
    PostLinks::launchPostUrl(href, *m_links);
}

void NotificationsCubit::pageOpened()
{
    // Set before the load starts. It is a plain flag and not a count, so each opening needs its
    // pageClosed().
    session().notificationsPageOpen = true;
    loadNotifications();
}

void NotificationsCubit::pageClosed()
{
    // Clears the flag only; a load under way is not stopped here.
    session().notificationsPageOpen = false;
}

} // namespace tamsel
