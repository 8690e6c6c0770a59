#pragma once

#include "core/di/injection.h"
#include "core/platform/audio_recorder/audio_recorder.h"
#include "core/platform/microphone/microphone_permission.h"
#include "features/tribe_chat/presentation/tribe_composer.h"

namespace tamsel::test {

// The registry's microphone and recorder doubles, as a room's module hands them over.
inline TribeVoiceInputs roomVoiceInputs()
{
    return {getIt().get<MicrophonePermission>(), [] { return getIt().get<AudioRecorder>(); }};
}

} // namespace tamsel::test
