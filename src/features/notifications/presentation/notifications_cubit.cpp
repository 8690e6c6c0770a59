#include "features/notifications/presentation/notifications_cubit.h"

#include "core/logging/app_log.h"
#include "core/utilities/app_session.h"
#include "core/utilities/utils.h"
#include "core/widget/linkified_text.h"
#include "features/notifications/data/repo/notifications_repository.h"
#include "features/notifications/presentation/notification_tap_router.h"

#include <QScopeGuard>

namespace tamsel {

using namespace notifications;

// ---- NotificationsCubit ----

NotificationsCubit::NotificationsCubit(std::shared_ptr<NotificationsRepository> repository)
    : Cubit(std::make_shared<const NotificationsInitial>())
    , m_repository(std::move(repository))
    , m_model(new NotificationsListModel(this))
{
    connect(m_model, &PagedListModelBase::countChanged, this, &NotificationsCubit::countChanged);
}

NotificationsCubit::~NotificationsCubit() = default;

QCoro::Task<void> NotificationsCubit::getNotifications()
{
    if (m_status == LoadStatus::Loading || m_end)
        co_return;
    co_await loadPage();
}

QCoro::Task<void> NotificationsCubit::refresh()
{
    // An answer still on its way belongs to the old list and is dropped.
    ++m_generation;
    m_page = 1;
    m_end = false;
    m_model->clear();
    co_await loadPage();
}

QCoro::Task<void> NotificationsCubit::loadPage()
{
    const quint64 generation = m_generation;
    const auto op = begin();
    // Not beginLoad(): a page dropped by a refresh must leave the newer load's status alone.
    setStatus(m_status, LoadStatus::Loading, &NotificationsCubit::statusChanged);
    emitNew<GetNotificationsLoading>();
    m_model->setLoading(true);
    const auto finished = qScopeGuard([this, generation] {
        if (generation == m_generation)
            m_model->setLoading(false);
    });
    const auto result = co_await m_repository->getNotifications(m_page);
    if (generation != m_generation)
        co_return;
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
    const bool hasMore = response.data->paginate && response.data->paginate->hasMore;
    m_model->appendPage(response.data->items.value_or(QList<NotificationModel>{}), hasMore);
    if (hasMore)
        ++m_page;
    else
        m_end = true;
    setStatus(m_status, LoadStatus::Loaded, &NotificationsCubit::statusChanged);
    emitNew<GetNotificationsSuccess>();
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
    QCoro::connect(getNotifications(), this, [] {});
}

void NotificationsCubit::refreshNotifications()
{
    QCoro::connect(refresh(), this, [] {});
}

void NotificationsCubit::scroll(qreal position, qreal maxExtent)
{
    if (maxExtent > 0 && position >= maxExtent - 0.5)
        loadNotifications();
}

void NotificationsCubit::openNotification(int index)
{
    if (index < 0 || index >= count())
        return;
    const NotificationModel notification = m_model->items().at(index);
    if (notification.type == QStringLiteral("comment"))
        routeInboxTap(notification);
    if (m_model->markRead(index))
        QCoro::connect(readNotification(notification.id), this, [] {});
}

void NotificationsCubit::openLink(const QString &href)
{
    if (href.isEmpty() || !LinkifiedText::hashtagOf(href).isEmpty())
        return;
    try {
        Utils::launchPostUrl(href);
    } catch (const UrlLaunchError &e) {
        Utils::showToast(QString::fromUtf8(e.what()), ToastStates::error);
    }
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
