#pragma once

#include "core/platform/push/push_messaging_client.h"

#include <QCoroTask>
#include <QString>

#include <memory>

namespace tamsel {

class NotificationTaps;

// Push notifications: permission, the device token and the message listeners. Errors are
// printed, never thrown (but deleteFcmToken's).
class NotificationServices {
public:
    // With permission (asked for when not yet given): local notifications and the listeners,
    // which route the messages through `taps`.
    static QCoro::Task<void> init(std::shared_ptr<const NotificationTaps> taps);
    // Asks for alert, badge and sound; true when authorised.
    static QCoro::Task<bool> requestPermission();
    static QCoro::Task<bool> isPermissionAllowed();
    // Registers the listeners of foreground, opened and launching messages.
    static QCoro::Task<void> initListener(std::shared_ptr<const NotificationTaps> taps);
    // The registration token; "" when there is none or on error.
    static QCoro::Task<QString> getFCMToken();
    static QCoro::Task<void> deleteFcmToken();

    // A message received in the foreground: handled in place, or shown as a local
    // notification with its buttons.
    static void onForegroundMessage(const RemoteMessage &message, const NotificationTaps &taps);
};

} // namespace tamsel
