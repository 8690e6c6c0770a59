#pragma once

#include "core/di/injection.h"
#include "core/platform/audio_recorder/audio_recorder.h"
#include "core/platform/image_picker/image_picker.h"
#include "core/platform/microphone/microphone_permission.h"
#include "features/tribe_chat/presentation/room/tribe_composer.h"

namespace tamsel::test {

// The registry's microphone, recorder and picture picker doubles, as a room's module hands them
// over.
inline TribeComposerInputs roomComposerInputs()
{
    return {getIt().get<MicrophonePermission>(), [] { return getIt().get<AudioRecorder>(); }, getIt().get<ImagePicker>()};
}

} // namespace tamsel::test
