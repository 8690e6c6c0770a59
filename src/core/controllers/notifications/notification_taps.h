#pragma once

#include "core/models/notification_action_button_model.h"
#include "core/platform/push/remote_message.h"

#include <optional>

namespace tamsel {

// What a tapped notification (push or local) opens, and the messages handled in place.
class NotificationTaps {
public:
    // Routes a tapped notification by its `type`, `subtype` and `model_id`; a chosen action
    // button that opens a link is run instead. While the unlock page shows, the message is
    // held (as a launch message is) until the main layout routes it. Throws when the
    // message cannot be routed (nothing is opened then).
    static void handleNotificationOnTap(const RemoteMessage &message,
                                        const std::optional<NotificationActionButtonModel> &actionModel = std::nullopt);
    // A foreground message handled in place (a won challenge, a rating request): true then.
    static bool navigateWhenNotification(const RemoteMessage &message);
    // Runs a button whose `action` is "1": opens its web link (http or https) outside, or
    // its in-app path through the router. True when a button was run.
    static bool handleNotificationAction(const std::optional<NotificationActionButtonModel> &actionModel);
    // For the main layout, after its first frame: routes the message that launched the
    // application (or was held), if any. Errors are printed.
    static void handlePendingLaunchNotification();
};

} // namespace tamsel
