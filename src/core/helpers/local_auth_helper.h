#pragma once

#include <QCoroTask>
#include <QString>

namespace tamsel {

// The application's access to the platform's biometric authentication.
class LocalAuthHelper {
public:
    // Shows the biometric prompt with `reason`; true when the user passed it. A platform
    // error gives false.
    static QCoro::Task<bool> authenticate(QString reason);
    // True when at least one biometric is enrolled.
    static QCoro::Task<bool> checkDeviceHasBiometrics();
    // True when the device can check biometrics at all; a platform error gives false.
    static QCoro::Task<bool> checkDeviceSupportBiometric();
};

} // namespace tamsel
