#pragma once

#include "core/models/notification_action_button_model.h"
#include "core/platform/push/remote_message.h"

#include <functional>
#include <memory>
#include <optional>

namespace tamsel {

class ChallengeCupsCounter;
class OutsideLinks;

// What a tapped notification (push or local) opens, and the messages handled in place. Root
// wiring makes the one the notification listeners route through and hands it to them.
class NotificationTaps {
public:
    // Gives the outside links a tap opens a web link or a file with, when it does.
    using LinksSource = std::function<std::shared_ptr<const OutsideLinks>()>;

    // A won challenge's cups go to `cups`; links and files open through `links`.
    NotificationTaps(std::shared_ptr<ChallengeCupsCounter> cups, LinksSource links);

    // Routes a tapped notification by its `type`, `subtype` and `model_id`; a chosen action
    // button that opens a link is run instead. While the unlock page shows, the message is
    // held (as a launch message is) until the main layout routes it. Throws when the
    // message cannot be routed (nothing is opened then).
    void handleNotificationOnTap(const RemoteMessage &message,
                                 const std::optional<NotificationActionButtonModel> &actionModel = std::nullopt) const;
    // A foreground message handled in place (a won challenge, a rating request): true then.
    bool navigateWhenNotification(const RemoteMessage &message) const;
    // Runs a button whose `action` is "1": opens its web link (http or https) outside, or
    // its in-app path through the router. True when a button was run.
    bool handleNotificationAction(const std::optional<NotificationActionButtonModel> &actionModel) const;
    // For the main layout, after its first frame: routes the message that launched the
    // application (or was held), if any. Errors are printed.
    void handlePendingLaunchNotification() const;

private:
    std::shared_ptr<ChallengeCupsCounter> m_cups;
    LinksSource m_links;
};

} // namespace tamsel
