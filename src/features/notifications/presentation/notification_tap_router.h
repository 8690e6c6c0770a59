#pragma once

#include <QVariantMap>

#include <functional>

namespace tamsel {

struct NotificationModel;

// Where a tapped inbox entry leads. The inbox hands the entry as a push-style payload
// ("type", "subtype", "model_id", "title", "body"); the application installs the shared
// notification-tap router here. Until one is installed, a comment's post opens.
using InboxTapRouter = std::function<void(const QVariantMap &payload)>;

void setInboxTapRouter(InboxTapRouter router);
// Hands the entry to the installed router (or the built-in one).
void routeInboxTap(const NotificationModel &notification);
// The payload of an entry.
QVariantMap inboxTapPayload(const NotificationModel &notification);

} // namespace tamsel
