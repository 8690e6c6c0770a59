#pragma once

#include <QString>

namespace tamsel {

// Access to the platform's persistent device identifier.
class DeviceManager {
public:
    // This installation's identifier; throws DeviceIdentifierError when there is none.
    static QString getDeviceId();
};

} // namespace tamsel
