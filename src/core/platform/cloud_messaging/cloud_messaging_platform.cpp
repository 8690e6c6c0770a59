#include "core/platform/cloud_messaging/cloud_messaging_platform.h"

#include "core/config/app_config.h"

#include <stdexcept>

namespace tamsel {

CloudProjectOptions CloudProjectOptions::fromConfig()
{
    const AppConfig &c = AppConfig::instance();
    return CloudProjectOptions{c.cloudApiKey,       c.cloudAppId,         c.cloudSenderId,    c.cloudProjectId,
                               c.cloudDatabaseUrl, c.cloudStorageBucket, c.cloudIosClientId, c.cloudBundleId};
}

QCoro::Task<void> FakeCloudMessagingPlatform::initialize(CloudProjectOptions o)
{
    ++initializeCount;
    options = o;
    if (fail)
        throw std::runtime_error("cloud messaging unavailable");
    co_return;
}

} // namespace tamsel
