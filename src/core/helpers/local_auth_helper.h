#pragma once

#include <QCoroTask>
#include <QString>

#include <memory>

namespace tamsel {

class BiometricAuthenticator;

// The application's access to the platform's biometric authentication. The registry holds one;
// whatever asks for biometrics takes it through its constructor (or its view wiring).
class LocalAuthHelper {
public:
    explicit LocalAuthHelper(std::shared_ptr<BiometricAuthenticator> platform);

    // Shows the biometric prompt with `reason`; true when the user passed it. A platform
    // error gives false.
    QCoro::Task<bool> authenticate(QString reason) const;
    // True when at least one biometric is enrolled.
    QCoro::Task<bool> checkDeviceHasBiometrics() const;
    // True when the device can check biometrics at all; a platform error gives false.
    QCoro::Task<bool> checkDeviceSupportBiometric() const;

private:
    std::shared_ptr<BiometricAuthenticator> m_platform;
};

} // namespace tamsel
