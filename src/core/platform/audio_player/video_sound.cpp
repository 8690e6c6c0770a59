/*
 * Makes a video view's audio output once a player reports a sound device.
 */
#include "core/platform/audio_player/video_sound.h"

#include "core/logging/app_log.h"
#include "core/platform/audio_player/audio_player.h"

namespace tamsel {

VideoSound::VideoSound(QObject *parent) : QObject(parent) {}

void VideoSound::wire(const AudioPlayer &player)
{
    // A second call keeps the existing output, which QML reads as a CONSTANT property.
    if (m_output)
        return;
    if (player.hasOutput())
        m_output = new QAudioOutput(this);
    else
        qCInfo(lcPlatform) << "no audio output: the video plays without sound";
}

} // namespace tamsel
