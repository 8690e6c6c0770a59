#pragma once

#include "core/network/models/api_response.h"
#include "features/notifications/data/models/notification_model.h"

namespace tamsel {

// One page of the inbox, read leniently and also straight from the answer's bytes.
using NotificationsData = Page<NotificationModel>;
using NotificationsResponse = ApiResponse<NotificationsData>;

} // namespace tamsel
