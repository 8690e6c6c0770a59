#pragma once

#include "core/bloc/cubit.h"
#include "core/models/paged_list_tab.h"
#include "core/models/paged_feed.h"
#include "features/announcements/data/models/announcement_models.h"
#include "features/announcements/data/repo/admin_notifications_repo.h"

#include <QCoroTask>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <memory>

namespace tamsel {

class ToastService;

namespace announcements {
TAMSEL_SIMPLE_STATE(AdminNotificationsInitial)
TAMSEL_SIMPLE_STATE(GetAllNotificationsLoading)
TAMSEL_SIMPLE_STATE(GetAllNotificationsSuccess)
TAMSEL_MESSAGE_STATE(GetAllNotificationsError)
TAMSEL_SIMPLE_STATE(GetSentNotificationsLoading)
TAMSEL_SIMPLE_STATE(GetSentNotificationsSuccess)
TAMSEL_MESSAGE_STATE(GetSentNotificationsError)
TAMSEL_SIMPLE_STATE(GetScheduledNotificationsLoading)
TAMSEL_SIMPLE_STATE(GetScheduledNotificationsSuccess)
TAMSEL_MESSAGE_STATE(GetScheduledNotificationsError)
TAMSEL_SIMPLE_STATE(SendNotificationLoading)
TAMSEL_MESSAGE_STATE(SendNotificationSuccess)
TAMSEL_MESSAGE_STATE(SendNotificationError)
} // namespace announcements

// The announcements, keyed by id. Roles: notificationId, title, createdAt, createdAgo, scheduled,
// frequency.
class AdminNotificationsListModel : public PagedListModel<AdminNotificationModel, int> {
public:
    explicit AdminNotificationsListModel(QObject *parent = nullptr);
};

// The administrators' announcements in three lists (all, sent, scheduled), each paged on its
// own; an announcement can be sent at once.
class AdminNotificationsCubit : public Cubit {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Taken from the registry")
    // The three lists in the tabs' order: all, sent, scheduled.
    Q_PROPERTY(QList<QObject *> tabs READ tabs CONSTANT)
    Q_PROPERTY(bool sending READ sending NOTIFY sendingChanged)

public:
    explicit AdminNotificationsCubit(std::shared_ptr<AdminNotificationsRepo> repository,
                                     std::shared_ptr<ToastService> toasts);
    ~AdminNotificationsCubit() override;

    // The next page of a list; nothing while one loads or after its last page.
    QCoro::Task<void> getNotifications(AnnouncementList list) { return m_lists[index(list)].feed->load(); }
    // A list from its first page again.
    QCoro::Task<void> refreshList(AnnouncementList list) { return m_lists[index(list)].feed->restart(); }
    QCoro::Task<void> sendNotification(int id);

    Q_INVOKABLE void load(int tab);
    Q_INVOKABLE void refresh(int tab);
    // The three lists again (after the composer saved).
    Q_INVOKABLE void refreshAll();
    // The list was let go at this position: a refresh when it was pulled far enough.
    Q_INVOKABLE void pull(int tab, qreal position);
    Q_INVOKABLE void send(int id);

    QList<QObject *> tabs() const;
    PagedListTab *tab(AnnouncementList list) const { return m_lists[index(list)].tab; }
    const AdminNotificationsListModel &items(AnnouncementList list) const { return *m_lists[index(list)].model; }
    bool sending() const { return m_sending; }

signals:
    void sendingChanged();

private:
    struct List {
        AdminNotificationsListModel *model;
        PagedListTab *tab;
        std::unique_ptr<PagedFeed<AdminNotificationModel, int>> feed;
    };
    static int index(AnnouncementList list) { return int(list); }
    QCoro::Task<FetchedPage<AdminNotificationModel>> fetchPage(AnnouncementList list, int page);
    void loaded(AnnouncementList list);
    FetchedPage<AdminNotificationModel> failed(AnnouncementList list, const QString &message);

    std::shared_ptr<AdminNotificationsRepo> m_repository;
    std::array<List, 3> m_lists;
    bool m_sending = false;
    std::shared_ptr<ToastService> m_toasts;
};

} // namespace tamsel
