/*
 * Imitates a player without any sound or timer: position and state move only when a method is
 * called. Playing and processing state change through setPlaying and setState, which emit only on
 * a real change, while position signals are sent even when the value stays the same.
 */
#include "support/doubles/audio_player_double.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaPlayer>

namespace tamsel {

void FakeAudioPlayer::setSource(const QUrl &source)
{
    m_source = source;
    setPlaying(false);
    m_position = 0;
    emit positionChanged(0);
    if (source.isEmpty()) {
        m_duration = 0;
        setState(AudioProcessingState::idle);
        return;
    }
    setState(AudioProcessingState::loading);
    // A failed load passes through loading and back to idle without reaching ready, and the source
    // stays set.
    if (unplayable.contains(source)) {
        emit errorOccurred(QStringLiteral("Could not open file"));
        m_duration = 0;
        setState(AudioProcessingState::idle);
        return;
    }
    m_duration = nextDuration;
    emit durationChanged(m_duration);
    setState(AudioProcessingState::ready);
}

void FakeAudioPlayer::play()
{
    ++playCount;
    if (!output) {
        emit errorOccurred(QStringLiteral("No audio output"));
        return;
    }
    if (m_state == AudioProcessingState::completed)
        setState(AudioProcessingState::ready);
    setPlaying(true);
}

void FakeAudioPlayer::pause()
{
    ++pauseCount;
    setPlaying(false);
}

void FakeAudioPlayer::stop()
{
    setPlaying(false);
    // Going through seek() means a stop also adds a 0 to `seeks`.
    seek(0);
}

void FakeAudioPlayer::seek(qint64 positionMs)
{
    seeks.append(positionMs);
    m_position = positionMs;
    // Only a seek to before the end leaves completed: with a duration of 65000, 64999 returns to
    // ready and 65000 does not.
    if (m_state == AudioProcessingState::completed && positionMs < m_duration)
        setState(AudioProcessingState::ready);
    emit positionChanged(positionMs);
}

void FakeAudioPlayer::setVolume(double volume)
{
    if (m_volume == volume)
        return;
    m_volume = volume;
    emit volumeChanged(volume);
}

void FakeAudioPlayer::setPlaybackRate(double rate)
{
    rates.append(rate);
    m_rate = rate;
}

void FakeAudioPlayer::advanceTo(qint64 positionMs)
{
    m_position = positionMs;
    emit positionChanged(positionMs);
}

void FakeAudioPlayer::finish()
{
    // The order matters to listeners: when completed is announced, the position is already at the
    // duration and playing is false.
    advanceTo(m_duration);
    setPlaying(false);
    setState(AudioProcessingState::completed);
}

void FakeAudioPlayer::setPlaying(bool playing)
{
    if (m_playing == playing)
        return;
    m_playing = playing;
    emit playingChanged(playing);
}

void FakeAudioPlayer::setState(AudioProcessingState state)
{
    if (m_state == state)
        return;
    m_state = state;
    emit processingStateChanged(state);
}

} // namespace tamsel
