#pragma once

#include "core/di/view_wiring.h"
#include "features/tribe_chat/presentation/voice_message/voice_message_playback.h"
#include "features/tribe_chat/presentation/voice_message/voice_messages.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

namespace tamsel {

class AudioPlayer;
class AudioWaveform;
class CacheManagerHelper;

// The view's side of a voice message in the room: the first tap fetches the file through the
// application's file cache (http and https addresses only) and hands it to a player of its
// own, then plays; later taps pause and play. Starting one pauses every player of the
// application first, so one plays at a time. While playing it shows the position, otherwise the
// message's length ("00:00" when it has none). The rate button cycles 1.0x, 1.5x, 2.0x; the
// rate chosen before the first tap is the one the message starts with. Once the file is
// there, its waveform follows: `peaks` bars, read off the window's thread. What was prepared is
// the message's VoiceMessagePlayback, which the list's `voices` keeps by address once tapped,
// so a row given to another message and back finds it again. The tribe chat module hands it
// the file cache, the making of its player and the waveform reader.
class VoiceMessageController : public QObject, public WiredByModule {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY urlChanged)
    Q_PROPERTY(QString durationText READ durationText WRITE setDurationText NOTIFY timeChanged)
    // Where the list keeps its played voice messages (none: this view keeps its own).
    Q_PROPERTY(tamsel::VoiceMessages *voices READ voices WRITE setVoices NOTIFY voicesChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged)
    Q_PROPERTY(bool ready READ ready NOTIFY stateChanged)
    Q_PROPERTY(bool failed READ failed NOTIFY stateChanged)
    Q_PROPERTY(bool playing READ playing NOTIFY stateChanged)
    // The position while playing, else the length.
    Q_PROPERTY(QString timeText READ timeText NOTIFY timeChanged)
    // The share played, 0 to 1.
    Q_PROPERTY(double progress READ progress NOTIFY timeChanged)
    // The file's loudness outline, `VoiceMessagePlayback::waveformBars()` values from 0 to 1
    // (empty until read, and for a file that could not be read).
    Q_PROPERTY(QList<qreal> peaks READ peaks NOTIFY peaksChanged)
    // The playback rate as the rate button shows it ("1.0x", "1.5x", "2.0x").
    Q_PROPERTY(QString rateText READ rateText NOTIFY rateChanged)

public:
    explicit VoiceMessageController(QObject *parent = nullptr);
    ~VoiceMessageController() override;

    using PlayerMaker = std::function<std::shared_ptr<AudioPlayer>()>;
    void wire(std::shared_ptr<CacheManagerHelper> cache, PlayerMaker makePlayer, std::shared_ptr<AudioWaveform> waveform);

    QString url() const { return m_url; }
    void setUrl(const QString &url);
    QString durationText() const { return m_durationText; }
    void setDurationText(const QString &text);
    VoiceMessages *voices() const { return m_voices; }
    void setVoices(VoiceMessages *voices);
    bool loading() const { return m_playback->loading(); }
    bool ready() const { return m_playback->ready(); }
    bool failed() const { return m_playback->failed(); }
    bool playing() const { return m_playback->playing(); }
    QString timeText() const;
    double progress() const { return m_playback->progress(); }
    const QList<qreal> &peaks() const { return m_playback->peaks(); }
    QString rateText() const;

    // Prepares on the first tap, then plays or pauses.
    Q_INVOKABLE void tap();
    QCoro::Task<void> tapped();
    QCoro::Task<void> prepare();
    void playOrPause() { m_playback->playOrPause(); }
    // The rate button: the next rate of the cycle, on the player at once when there is one.
    Q_INVOKABLE void nextRate();
    AudioPlayer *player() const { return m_playback->player(); }

signals:
    void urlChanged();
    void voicesChanged();
    void stateChanged();
    void timeChanged();
    void rateChanged();
    void peaksChanged();

private:
    // Shows the playback of the present address: the one the list keeps, else this view's own.
    void follow();
    void attach(std::shared_ptr<VoiceMessagePlayback> next);
    // The list keeps what was tapped.
    void keepTouched();

    QString m_url;
    QString m_durationText;
    QPointer<VoiceMessages> m_voices;
    VoiceMessagePlayback::Tools m_tools;
    std::shared_ptr<VoiceMessagePlayback> m_playback;
};

} // namespace tamsel
