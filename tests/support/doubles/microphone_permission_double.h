#pragma once

// Test doubles of "core/platform/microphone/microphone_permission.h".
#include "core/platform/microphone/microphone_permission.h"

namespace tamsel {

// Test double: answers `granted` and counts the requests.
class FakeMicrophonePermission final : public MicrophonePermission {
public:
    bool granted = true;
    int requestCount = 0;

    QCoro::Task<bool> request() override;
};

} // namespace tamsel
