#pragma once

// Test doubles of "core/platform/device_id/device_identifier.h".
#include "core/platform/device_id/device_identifier.h"

namespace tamsel {

// Test double: a fixed identifier.
class FixedDeviceIdentifier final : public DeviceIdentifierProvider {
public:
    explicit FixedDeviceIdentifier(QString id = QStringLiteral("test-device-id")) : id(std::move(id)) {}
    QString deviceId() override { return id; }
    QString id;
};

} // namespace tamsel
