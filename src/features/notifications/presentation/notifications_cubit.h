#pragma once

#include "core/bloc/load_status.h"
#include "core/bloc/cubit.h"
#include "core/models/paged_feed.h"
#include "features/notifications/data/models/notification_model.h"
#include "features/notifications/presentation/notifications_list_model.h"

#include <QCoroTask>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tamsel {

class NotificationsRepository;
class OutsideLinks;

namespace notifications {
TAMSEL_SIMPLE_STATE(NotificationsInitial)
TAMSEL_SIMPLE_STATE(GetNotificationsLoading)
TAMSEL_SIMPLE_STATE(GetNotificationsSuccess)
TAMSEL_MESSAGE_STATE(GetNotificationsError)
} // namespace notifications

// The notifications inbox: pages of ten, loaded one after the other as the list is scrolled
// to its end; an entry opened while unread is marked read on the server.
class NotificationsCubit : public Cubit {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Taken from the registry")
    Q_PROPERTY(PagedListModelBase *notifications READ notificationsList CONSTANT)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    // Where the load of the latest page stands, and the text its failure shows.
    Q_PROPERTY(tamsel::LoadStatusQml::Value status READ status NOTIFY statusChanged)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY statusChanged)

public:
    static constexpr int kPageSize = 10;

    NotificationsCubit(std::shared_ptr<NotificationsRepository> repository, std::shared_ptr<OutsideLinks> links);
    ~NotificationsCubit() override;

    // Asks for the current page; nothing while a page loads or after the last one.
    QCoro::Task<void> getNotifications() { return m_feed.load(); }
    // Starts over from the first page.
    QCoro::Task<void> refresh() { return m_feed.restart(); }
    // Sends the read request; its result is not looked at.
    QCoro::Task<void> readNotification(const QString &id);

    // For the view.
    Q_INVOKABLE void loadNotifications();
    Q_INVOKABLE void refreshNotifications();
    // A tap on an entry: a comment opens its post; an unread entry gets its read mark.
    Q_INVOKABLE void openNotification(int index);
    // A link in an entry's text: a post link opens the post, a web address the browser.
    Q_INVOKABLE void openLink(const QString &href);
    // The page is shown / gone: the notification-tap router reads this.
    Q_INVOKABLE void pageOpened();
    Q_INVOKABLE void pageClosed();

    int page() const { return m_feed.page(); }
    bool isEnd() const { return m_feed.isEnd(); }
    const QList<NotificationModel> &notifications() const { return m_model->items(); }
    NotificationsListModel *notificationsModel() const { return m_model; }
    PagedListModelBase *notificationsList() const { return m_model; }
    int count() const { return m_model->rowCount(); }
    LoadStatus status() const { return m_model->status(); }
    QString errorMessage() const { return m_model->errorMessage(); }

signals:
    void countChanged();
    void statusChanged();

private:
    QCoro::Task<FetchedPage<NotificationModel>> fetchPage(int page);
    FetchedPage<NotificationModel> failed(const QString &message);

    std::shared_ptr<NotificationsRepository> m_repository;
    std::shared_ptr<OutsideLinks> m_links;
    NotificationsListModel *m_model;
    PagedFeed<NotificationModel> m_feed;
};

} // namespace tamsel
