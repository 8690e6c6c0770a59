#pragma once

#include "core/controllers/playback_failure.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace tamsel {

class AudioPlayer;
class AudioWaveform;
class CacheManagerHelper;

// What a voice message of the room has prepared and how it plays: its file fetched through the
// application's file cache (http and https addresses only) and handed to a player of its own,
// the waveform read from that file, the rate chosen and whether it failed. It outlives the view
// that showed it while the room keeps it (VoiceMessages), so a message scrolled away and back
// is still ready, and one playing plays on.
class VoiceMessagePlayback : public QObject {
    Q_OBJECT

public:
    // What preparing uses: the file cache, the making of a player and the waveform reader.
    struct Tools {
        std::shared_ptr<CacheManagerHelper> cache;
        std::function<std::shared_ptr<AudioPlayer>()> makePlayer;
        std::shared_ptr<AudioWaveform> waveform;
    };
    // The waveform's bars: one every `kBarPitch` px over 0.6 of the screen's width (36 on the
    // 360 px design), `kWaveformBars` while the screen's size is not known.
    static constexpr int kWaveformBars = 36;
    static constexpr double kBarPitch = 6.0;
    static int waveformBars();

    explicit VoiceMessagePlayback(QString url, QObject *parent = nullptr);
    ~VoiceMessagePlayback() override;

    const QString &url() const { return m_url; }
    bool loading() const { return m_loading; }
    bool ready() const { return m_ready; }
    bool failed() const { return m_failure.failed(); }
    bool playing() const;
    qint64 position() const;
    // The share played, 0 to 1.
    double progress() const;
    const QList<qreal> &peaks() const { return m_peaks; }
    double rate() const;
    // Whether anything was done with it (a tap, a rate chosen): only then is it worth keeping.
    bool touched() const { return m_preparing || m_ready || m_failure.failed() || m_rateIndex != 0; }

    // Fetches the file and hands it to a player, once: nothing while it is under way or done.
    QCoro::Task<void> prepare(Tools tools);
    // Pauses every player of the application, then plays this one unless it was playing.
    void playOrPause();
    // The next rate of the cycle 1.0, 1.5, 2.0, on the player at once when there is one.
    void nextRate();
    AudioPlayer *player() const { return m_player.get(); }

signals:
    void stateChanged();
    void timeChanged();
    void rateChanged();
    void peaksChanged();

private:
    // The message did not play (no audio output, a failed download): the failed mark shows.
    // `player`: the player that failed to play, none when the file could not be had.
    void fail(const QString &cause, const AudioPlayer *player);
    void setLoading(bool loading);
    QCoro::Task<void> readPeaks(QString path, std::shared_ptr<AudioWaveform> waveform);

    const QString m_url;
    std::shared_ptr<AudioPlayer> m_player;
    bool m_preparing = false;
    bool m_loading = false;
    bool m_ready = false;
    PlaybackFailure m_failure;
    int m_rateIndex = 0;
    QList<qreal> m_peaks;
};

} // namespace tamsel
