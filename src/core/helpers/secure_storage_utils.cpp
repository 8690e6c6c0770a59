#include "core/helpers/secure_storage_utils.h"

#include "core/helpers/device_manager.h"
#include "core/logging/app_log.h"
#include "core/utilities/app_session.h"

#include <exception>

namespace tamsel {

void SecureStorageUtils::saveDeviceId()
{
    if (!session().deviceId.isEmpty())
        return;
    try {
        session().deviceId = DeviceManager::getDeviceId();
    } catch (const std::exception &e) {
        qCWarning(lcStorage) << "no device identifier:" << e.what();
    }
}

} // namespace tamsel
