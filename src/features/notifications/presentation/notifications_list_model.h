#pragma once

#include "core/models/paged_list_model.h"
#include "features/notifications/data/models/notification_model.h"

namespace tamsel {

// The loaded inbox entries as the list view reads them, keyed by id, each with its local read
// mark. Roles: notificationId, title, body, createdAt, read.
class NotificationsListModel : public PagedListModel<NotificationModel> {
public:
    explicit NotificationsListModel(QObject *parent = nullptr);

    // Sets the local read mark; false when it was already set.
    bool markRead(int row);
};

} // namespace tamsel
