/*
 * Gathers the cloud project options from the application configuration into one value.
 */
#include "core/platform/cloud_messaging/cloud_messaging_platform.h"

#include "core/config/app_config.h"

#include <stdexcept>

namespace tamsel {

CloudProjectOptions CloudProjectOptions::fromConfig()
{
    const AppConfig &c = AppConfig::instance();
    // The values are matched by position, so their order must follow the fields of the struct.
    return CloudProjectOptions{c.cloudApiKey,       c.cloudAppId,         c.cloudSenderId,    c.cloudProjectId,
                               c.cloudDatabaseUrl, c.cloudStorageBucket, c.cloudIosClientId, c.cloudBundleId};
}

} // namespace tamsel
