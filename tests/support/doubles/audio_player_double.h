#pragma once

// Test doubles of "core/platform/audio_player/audio_player.h".
#include "core/platform/audio_player/audio_player.h"

namespace tamsel {

// Test double: a player that tests drive. `setSource` loads at once with `nextDuration` (an
// empty source loads nothing; one of `unplayable` fails as Qt's player does for an address it
// cannot open); `advanceTo` moves the position and `finish` plays to the end.
class FakeAudioPlayer final : public AudioPlayer {
    Q_OBJECT

public:
    using AudioPlayer::AudioPlayer;

    qint64 nextDuration = 65000;
    int playCount = 0;
    int pauseCount = 0;
    QList<qint64> seeks;
    QList<double> rates; // every rate set, in order
    // The device's sound output: without it, play() fails as the desktop player's does.
    bool output = true;
    QList<QUrl> unplayable;

    void setSource(const QUrl &source) override;
    QUrl source() const override { return m_source; }
    void play() override;
    void pause() override;
    void stop() override;
    void seek(qint64 positionMs) override;
    void setVolume(double volume) override;
    void setPlaybackRate(double rate) override;
    qint64 position() const override { return m_position; }
    qint64 duration() const override { return m_duration; }
    bool playing() const override { return m_playing; }
    double volume() const override { return m_volume; }
    double playbackRate() const override { return m_rate; }
    AudioProcessingState processingState() const override { return m_state; }
    bool hasOutput() const override { return output; }

    // The position moves on while playing.
    void advanceTo(qint64 positionMs);
    // Playback reaches the end: position at the duration, state completed.
    void finish();

private:
    void setPlaying(bool playing);
    void setState(AudioProcessingState state);

    QUrl m_source;
    qint64 m_position = 0;
    qint64 m_duration = 0;
    bool m_playing = false;
    double m_volume = 1.0;
    double m_rate = 1.0;
    AudioProcessingState m_state = AudioProcessingState::idle;
};

} // namespace tamsel
