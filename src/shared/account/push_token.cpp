/*
 * Supplies the default fetcher, a coroutine that awaits NotificationServices::getFCMToken anew on
 * each call and passes its token on.
 */
#include "shared/account/push_token.h"

#include "core/controllers/notifications/notification_services.h"

namespace tamsel {

PushTokenFetcher defaultPushTokenFetcher()
{
    return []() -> QCoro::Task<QString> {
        QString token = co_await NotificationServices::getFCMToken();
        co_return token;
    };
}

} // namespace tamsel
