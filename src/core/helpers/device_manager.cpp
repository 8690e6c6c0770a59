/*
 * Asks the registry for the device-identifier service and returns the identifier it gives.
 */
#include "core/helpers/device_manager.h"

#include "core/di/service_locator.h"
#include "core/platform/device_id/device_identifier.h"

namespace tamsel {

QString DeviceManager::getDeviceId()
{
    return getIt().get<DeviceIdentifierProvider>()->deviceId();
}

} // namespace tamsel
