#pragma once

#include <QCoroTask>
#include <QString>

#include <functional>

namespace tamsel {

// Fetches the push token that sign-ins and registration send as "FCM", just before the
// request goes out; "" when there is none (a failure is logged, never thrown).
using PushTokenFetcher = std::function<QCoro::Task<QString>()>;

// The push token of this device from the push-messaging client ("" when there is none).
PushTokenFetcher defaultPushTokenFetcher();

} // namespace tamsel
