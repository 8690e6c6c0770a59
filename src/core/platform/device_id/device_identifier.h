#pragma once

#include <QString>

#include <stdexcept>

namespace tamsel {

class DeviceIdentifierError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The platform's persistent device identifier: the same text for this installation on
// every run.
class DeviceIdentifierProvider {
public:
    virtual ~DeviceIdentifierProvider() = default;
    // Throws DeviceIdentifierError when no identifier can be produced.
    virtual QString deviceId() = 0;
};

// Desktop: the machine's unique id hashed with the application name (so the raw machine id
// never leaves the machine); without a machine id, a random UUID kept in "device_id" in
// the data folder.
class DesktopDeviceIdentifier final : public DeviceIdentifierProvider {
public:
    DesktopDeviceIdentifier(QString dataDir, QString applicationName);
    QString deviceId() override;

    // The id for a given machine id (empty: none).
    static QString fromMachineId(const QByteArray &machineId, const QString &applicationName);

private:
    QString storedUuid();

    QString m_dataDir;
    QString m_applicationName;
};

} // namespace tamsel
