#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>

class QAudioOutput;
class QMediaPlayer;

namespace tamsel {

// How far the player is with its source.
enum class AudioProcessingState {
    idle,      // no source, or the source could not be loaded
    loading,   // the source is being opened
    ready,     // the source is loaded and can play
    completed, // playback reached the end of the source
};

// Chooses Qt Multimedia's backend for this process, unless the environment names one. Called
// once, as the application object is made (main.cpp), before any player, decoder or view of
// the process exists: the backend is fixed by the first of them.
void useMediaBackend();

// One audio player of the platform: plays one source at a time. Positions and durations are
// in milliseconds. The registry hands out a new player for every request; its owner keeps
// it for as long as it shows the recording and releases it by dropping it.
class AudioPlayer : public QObject {
    Q_OBJECT

public:
    explicit AudioPlayer(QObject *parent = nullptr);
    ~AudioPlayer() override;

    // Pauses every player of the application that is playing.
    static void pauseAll();

    // Opens a source (a local file as a file:// address); the duration follows when the
    // player knows it.
    virtual void setSource(const QUrl &source) = 0;
    virtual QUrl source() const = 0;

    virtual void play() = 0;
    virtual void pause() = 0;
    // Stops playback and goes back to the start.
    virtual void stop() = 0;
    virtual void seek(qint64 positionMs) = 0;
    // 0 (silent) to 1 (full).
    virtual void setVolume(double volume) = 0;
    // How fast the source plays: 1 is normal speed, 2 twice as fast. Kept across sources.
    virtual void setPlaybackRate(double rate) = 0;

    virtual qint64 position() const = 0;
    virtual qint64 duration() const = 0;
    virtual bool playing() const = 0;
    virtual double volume() const = 0;
    virtual double playbackRate() const = 0;
    virtual AudioProcessingState processingState() const = 0;
    // The device has somewhere to play sound to (a speaker, headphones, a sound server).
    virtual bool hasOutput() const = 0;

    // A local path is opened as a file, anything else as an address.
    static QUrl sourceFor(const QString &pathOrUrl);

signals:
    void positionChanged(qint64 positionMs);
    void durationChanged(qint64 durationMs);
    void playingChanged(bool playing);
    void processingStateChanged(tamsel::AudioProcessingState state);
    void volumeChanged(double volume);
    // The source could not be played (the text is for the log).
    void errorOccurred(const QString &error);
};

// This machine's player, over Qt Multimedia.
class DesktopAudioPlayer final : public AudioPlayer {
    Q_OBJECT

public:
    explicit DesktopAudioPlayer(QObject *parent = nullptr);
    ~DesktopAudioPlayer() override;

    void setSource(const QUrl &source) override;
    QUrl source() const override;
    void play() override;
    void pause() override;
    void stop() override;
    void seek(qint64 positionMs) override;
    void setVolume(double volume) override;
    void setPlaybackRate(double rate) override;
    qint64 position() const override;
    qint64 duration() const override;
    bool playing() const override;
    double volume() const override;
    double playbackRate() const override;
    AudioProcessingState processingState() const override;
    bool hasOutput() const override;

private:
    void setProcessingState(AudioProcessingState state);
    // The Qt player and its output, built on first use.
    QMediaPlayer *player();

    QMediaPlayer *m_player = nullptr;
    QAudioOutput *m_output = nullptr;
    double m_volume = 1.0;
    double m_rate = 1.0;
    AudioProcessingState m_state = AudioProcessingState::idle;
};

} // namespace tamsel
