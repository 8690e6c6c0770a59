/*
 * Serves inbox entries to the list view by role name, with the id as the key of a row. Absent
 * texts are given as empty strings, so the view has no missing value to handle.
 */
#include "features/notifications/presentation/notifications_list_model.h"

namespace tamsel {

NotificationsListModel::NotificationsListModel(QObject *parent)
    : PagedListModel<NotificationModel>(
          [](const NotificationModel &n) { return n.id; },
          {{"notificationId", [](const NotificationModel &n) { return QVariant(n.id); }},
           {"title", [](const NotificationModel &n) { return QVariant(n.title.value_or(QString())); }},
           {"body", [](const NotificationModel &n) { return QVariant(n.data && n.data->body ? *n.data->body : QString()); }},
           {"createdAt", [](const NotificationModel &n) { return QVariant(n.createdAt.value_or(QString())); }},
           {"read", [](const NotificationModel &n) { return QVariant(n.read); }}},
          parent)
{
}

// Looks the row up by position but changes it by id through update(), whose result is returned.
bool NotificationsListModel::markRead(int row)
{
    // The bounds come first, so at(row) is not reached for -1 or for a row equal to count().
    if (row < 0 || row >= count() || at(row).read)
        return false;
    return update(at(row).id, [](NotificationModel &n) { n.read = true; });
}

} // namespace tamsel
