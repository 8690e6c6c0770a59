#pragma once

namespace tamsel {

class DeviceIdentifierProvider;

// The device identifier step of start-up.
class SecureStorageUtils {
public:
    // Fills the session's deviceId from the platform's device identifier (`provider`) when it
    // is not yet set. Nothing is written to any store; a failure is logged and leaves it empty.
    static void saveDeviceId(DeviceIdentifierProvider &provider);
};

} // namespace tamsel
