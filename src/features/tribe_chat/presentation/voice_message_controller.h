#pragma once

#include "core/controllers/playback_failure.h"
#include "core/di/view_wiring.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

namespace tamsel {

class AudioPlayer;
class AudioWaveform;
class CacheManagerHelper;

// The state behind a voice message in the room: the first tap fetches the file through the
// application's file cache (http and https addresses only) and hands it to a player of its
// own, then plays; later taps pause and play. Starting one pauses every player of the
// application first, so one plays at a time. While playing it shows the position, otherwise the
// message's length ("00:00" when it has none). The rate button cycles 1.0x, 1.5x, 2.0x; the
// rate chosen before the first tap is the one the message starts with. Once the file is
// there, its waveform follows: `peaks` bars, read off the window's thread. The tribe chat
// module hands it the file cache, the making of its player and the waveform reader.
class VoiceMessageController : public QObject, public WiredByModule {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY urlChanged)
    Q_PROPERTY(QString durationText READ durationText WRITE setDurationText NOTIFY timeChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged)
    Q_PROPERTY(bool ready READ ready NOTIFY stateChanged)
    Q_PROPERTY(bool failed READ failed NOTIFY stateChanged)
    Q_PROPERTY(bool playing READ playing NOTIFY stateChanged)
    // The position while playing, else the length.
    Q_PROPERTY(QString timeText READ timeText NOTIFY timeChanged)
    // The share played, 0 to 1.
    Q_PROPERTY(double progress READ progress NOTIFY timeChanged)
    // The file's loudness outline, `kWaveformBars` values from 0 to 1 (empty until read, and
    // for a file that could not be read).
    Q_PROPERTY(QList<qreal> peaks READ peaks NOTIFY peaksChanged)
    // The playback rate as the rate button shows it ("1.0x", "1.5x", "2.0x").
    Q_PROPERTY(QString rateText READ rateText NOTIFY rateChanged)

public:
    static constexpr int kWaveformBars = 36;

    explicit VoiceMessageController(QObject *parent = nullptr);
    ~VoiceMessageController() override;

    using PlayerMaker = std::function<std::shared_ptr<AudioPlayer>()>;
    void wire(std::shared_ptr<CacheManagerHelper> cache, PlayerMaker makePlayer, std::shared_ptr<AudioWaveform> waveform);

    QString url() const { return m_url; }
    void setUrl(const QString &url);
    QString durationText() const { return m_durationText; }
    void setDurationText(const QString &text);
    bool loading() const { return m_loading; }
    bool ready() const { return m_ready; }
    bool failed() const { return m_failure.failed(); }
    bool playing() const;
    QString timeText() const;
    double progress() const;
    const QList<qreal> &peaks() const { return m_peaks; }
    double rate() const;
    QString rateText() const;

    // Prepares on the first tap, then plays or pauses.
    Q_INVOKABLE void tap();
    QCoro::Task<void> tapped();
    QCoro::Task<void> prepare();
    void playOrPause();
    // The rate button: the next rate of the cycle, on the player at once when there is one.
    Q_INVOKABLE void nextRate();
    AudioPlayer *player() const { return m_player.get(); }

signals:
    void urlChanged();
    void stateChanged();
    void timeChanged();
    void rateChanged();
    void peaksChanged();

private:
    // The message did not play (no audio output, a failed download): the failed mark shows.
    // `player`: the player that failed to play, none when the file could not be had.
    void fail(const QString &cause, const AudioPlayer *player);
    void setLoading(bool loading);
    QCoro::Task<void> readPeaks(QString path);

    QString m_url;
    QString m_durationText;
    std::shared_ptr<CacheManagerHelper> m_cache;
    PlayerMaker m_makePlayer;
    std::shared_ptr<AudioWaveform> m_waveform;
    std::shared_ptr<AudioPlayer> m_player;
    bool m_preparing = false;
    bool m_loading = false;
    bool m_ready = false;
    PlaybackFailure m_failure;
    int m_rateIndex = 0;
    QList<qreal> m_peaks;
};

} // namespace tamsel
