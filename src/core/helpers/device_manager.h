#pragma once

#include "core/platform/device_id/device_identifier.h"

#include <QString>

namespace tamsel {

// This installation's identifier, as the platform's persistent device-identifier service
// gives it.
class DeviceManager {
public:
    // Throws DeviceIdentifierError when the service has none.
    static QString getDeviceId(DeviceIdentifierProvider &provider) { return provider.deviceId(); }
};

} // namespace tamsel
