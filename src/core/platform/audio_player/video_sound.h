#pragma once

#include "core/di/view_wiring.h"

#include <QAudioOutput>
#include <QObject>
#include <QQmlEngine>

namespace tamsel {

class AudioPlayer;

// The sound of one video view's player: an audio output of its own when the device has
// somewhere to play sound to (as the audio players find, `AudioPlayer::hasOutput()`), else none,
// and the video plays without sound. Qt's FFmpeg backend ends the process when a player with an
// audio output plays a video with sound on a device without an output.
//
//     MediaPlayer { audioOutput: sound.output }
//     VideoSound { id: sound }
class VideoSound : public QObject, public WiredByModule {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QAudioOutput *output READ output CONSTANT)

public:
    explicit VideoSound(QObject *parent = nullptr);

    // Asks `player` whether the device has a sound output (once, as QML begins the object).
    void wire(const AudioPlayer &player);

    // Null on a device without a sound output.
    QAudioOutput *output() const { return m_output; }

private:
    QAudioOutput *m_output = nullptr;
};

} // namespace tamsel
