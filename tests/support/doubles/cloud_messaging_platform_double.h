#pragma once

// Test doubles of "core/platform/cloud_messaging/cloud_messaging_platform.h".
#include "core/platform/cloud_messaging/cloud_messaging_platform.h"

namespace tamsel {

// Test double: remembers the options and can fail.
class FakeCloudMessagingPlatform final : public CloudMessagingPlatform {
public:
    int initializeCount = 0;
    CloudProjectOptions options;
    bool fail = false;
    QCoro::Task<void> initialize(CloudProjectOptions o) override;
};

} // namespace tamsel
