#pragma once

#include <QCoroTask>

namespace tamsel {

// The platform's permission to record from the microphone.
class MicrophonePermission {
public:
    virtual ~MicrophonePermission() = default;
    // Asks for the permission when needed; true when recording is allowed.
    virtual QCoro::Task<bool> request() = 0;
};

// This machine asks nobody: recording is allowed when there is an audio input to record.
class DesktopMicrophonePermission final : public MicrophonePermission {
public:
    QCoro::Task<bool> request() override;
};

} // namespace tamsel
