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

NotificationsCubit::NotificationsCubit(std::shared_ptr<NotificationsRepository> repository)
    : Cubit(std::make_shared<const NotificationsInitial>())
    , m_repository(std::move(repository))
    , m_model(new NotificationsListModel(this))
    , m_loader(m_model)
{
    connect(m_model, &PagedListModelBase::countChanged, this, &NotificationsCubit::countChanged);
}

NotificationsCubit::~NotificationsCubit() = default;

QCoro::Task<void> NotificationsCubit::getNotifications()
{
    const auto op = begin();
    const auto ticket = m_loader.start();
    if (!ticket)
        co_return; // a page is on its way, or the last one has come
    setStatus(m_status, LoadStatus::Loading, &NotificationsCubit::statusChanged);
    emitNew<GetNotificationsLoading>();
    const auto result = co_await m_repository->getNotifications(ticket.page());
    if (!m_loader.owns(ticket))
        co_return; // refreshed meanwhile: the newer load sets the status
    if (result.isFailure()) {
        qCWarning(lcNet).noquote() << "Get Notifications Error: " << NetworkExceptions::caseName(result.error().kind());
        failed(NetworkExceptions::getErrorMessage(result.error()));
        co_return;
    }
    const NotificationsResponse &response = result.data();
    if (!response.success || !response.data) {
        failed(response.message);
        co_return;
    }
    m_loader.take(ticket, response.data->itemsOrEmpty(), response.data->hasMore());
    setStatus(m_status, LoadStatus::Loaded, &NotificationsCubit::statusChanged);
    emitNew<GetNotificationsSuccess>();
}

QCoro::Task<void> NotificationsCubit::refresh()
{
    const auto op = begin();
    m_loader.reset();
    QCoro::Task<void> loading = getNotifications();
    co_await std::move(loading);
}

void NotificationsCubit::failed(const QString &message)
{
    m_errorMessage = message;
    m_status = LoadStatus::Failed;
    emit statusChanged();
    emitNew<GetNotificationsError>(message);
}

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

void NotificationsCubit::scroll(qreal position, qreal maxExtent)
{
    if (count() > 0 && paging::isAtEnd(position, maxExtent))
        loadNotifications();
}

void NotificationsCubit::pull(qreal position)
{
    if (isPulledToRefresh(position))
        refreshNotifications();
}

void NotificationsCubit::openNotification(int index)
{
    if (index < 0 || index >= count())
        return;
    const NotificationModel notification = m_model->items().at(index);
    if (notification.type == QStringLiteral("comment"))
        routeInboxTap(notification);
    if (m_model->markRead(index))
        runDetached(readNotification(notification.id), "notification read mark");
}

void NotificationsCubit::openLink(const QString &href)
{
    if (href.isEmpty() || !LinkifiedText::hashtagOf(href).isEmpty())
        return;
    PostLinks::launchPostUrl(href);
}

void NotificationsCubit::pageOpened()
{
    session().notificationsPageOpen = true;
    loadNotifications();
}

void NotificationsCubit::pageClosed()
{
    session().notificationsPageOpen = false;
}

} // namespace tamsel
