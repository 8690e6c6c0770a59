#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include "core/di/view_wiring.h"

#include <memory>

namespace tamsel {

class AudioPlayer;

// The state behind `CustomAudioPlayer`: owns one player for its lifetime (the core views'
// wiring hands it over as QML begins the controller), loads `localFile` (a recording this
// device made) when given, else `source` (an address a server gave: only an http or https one;
// a file, a resource or a relative path from a server plays nothing), follows the position and, when playback completes, goes back
// to the start and pauses. Before it has a player it reads as stopped at zero.
class CustomAudioPlayerController : public QObject, public WiredByModule {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(QString localFile READ localFile WRITE setLocalFile NOTIFY sourceChanged)
    Q_PROPERTY(qint64 position READ position NOTIFY positionChanged)
    Q_PROPERTY(qint64 duration READ duration NOTIFY durationChanged)
    Q_PROPERTY(bool playing READ playing NOTIFY playingChanged)
    Q_PROPERTY(bool muted READ muted NOTIFY mutedChanged)
    Q_PROPERTY(QString positionText READ positionText NOTIFY positionChanged)
    Q_PROPERTY(QString durationText READ durationText NOTIFY durationChanged)

public:
    explicit CustomAudioPlayerController(QObject *parent = nullptr);
    ~CustomAudioPlayerController() override;

    // Takes the player to own (once).
    void wire(std::shared_ptr<AudioPlayer> player);

    QString source() const { return m_source; }
    void setSource(const QString &source);
    QString localFile() const { return m_localFile; }
    void setLocalFile(const QString &path);
    // What the player loads: the local file, the source when it is a web address, or none.
    QUrl played() const;
    qint64 position() const;
    qint64 duration() const;
    bool playing() const;
    bool muted() const;
    QString positionText() const { return formatTime(position()); }
    QString durationText() const { return formatTime(duration()); }

    // Pauses when playing, else plays.
    Q_INVOKABLE void togglePlay();
    // Seeks to a slider position, in whole milliseconds.
    Q_INVOKABLE void seek(double positionMs);
    // Volume 1 -> 0 -> 1.
    Q_INVOKABLE void toggleMute();

    // Whole minutes (not wrapped at an hour) and seconds, each padded to two digits: 65 s
    // read "01:05", one hour and 65 s "61:05".
    static QString formatTime(qint64 ms);

    // The player this controller owns.
    AudioPlayer *player() const { return m_player.get(); }

signals:
    void sourceChanged();
    void positionChanged();
    void durationChanged();
    void playingChanged();
    void mutedChanged();

private:
    std::shared_ptr<AudioPlayer> m_player;
    QString m_source;
    QString m_localFile;
};

} // namespace tamsel
