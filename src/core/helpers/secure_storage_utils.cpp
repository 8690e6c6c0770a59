/*
 * Fills the session's device identifier at most once: a value already set returns early without
 * asking the provider, while a failure leaves it empty, so a later call tries again.
 */
#include "core/helpers/secure_storage_utils.h"

#include "core/helpers/device_manager.h"
#include "core/logging/app_log.h"
#include "core/platform/device_id/device_identifier.h"
#include "core/utilities/app_session.h"

#include <exception>

namespace tamsel {

void SecureStorageUtils::saveDeviceId(DeviceIdentifierProvider &provider)
{
    if (!session().deviceId.isEmpty())
        return;
    try {
        session().deviceId = DeviceManager::getDeviceId(provider);
    } catch (const std::exception &e) {
        qCWarning(lcStorage) << "no device identifier:" << e.what();
    }
}

} // namespace tamsel
