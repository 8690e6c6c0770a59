/*
 * Puts one audio player behind properties that QML can bind to. Position, duration, playing and
 * muted are read from the player on request, and its signals are passed on as this object's own,
 * so no second copy of that state has to be kept in step. The two addresses are stored here, which
 * lets them be set before the player arrives; `wire` then loads whichever one `played` picks.
 */
#include "core/widget/audio_player/custom_audio_player_controller.h"

#include "core/logging/app_log.h"
#include "core/platform/audio_player/audio_player.h"
#include "core/utilities/web_address.h"

namespace tamsel {

CustomAudioPlayerController::CustomAudioPlayerController(QObject *parent)
    : QObject(parent)
{
}

void CustomAudioPlayerController::wire(std::shared_ptr<AudioPlayer> player)
{
    // The first player stays: a later call, or one without a player, changes nothing.
    if (m_player || !player)
        return;
    m_player = std::move(player);
    AudioPlayer *p = m_player.get();
    connect(p, &AudioPlayer::positionChanged, this, &CustomAudioPlayerController::positionChanged);
    connect(p, &AudioPlayer::durationChanged, this, &CustomAudioPlayerController::durationChanged);
    connect(p, &AudioPlayer::playingChanged, this, &CustomAudioPlayerController::playingChanged);
    // Muted is derived from the volume, so each volume change announces it.
    connect(p, &AudioPlayer::volumeChanged, this, &CustomAudioPlayerController::mutedChanged);
    // Captures the raw pointer because a shared one, held by the player's own connection, would
    // keep the player alive.
    connect(p, &AudioPlayer::processingStateChanged, this, [p](AudioProcessingState state) {
        if (state != AudioProcessingState::completed)
            return;
        // Leaves the player paused at the start, so the next `togglePlay` begins from there.
        p->seek(0);
        p->pause();
    });
    connect(p, &AudioPlayer::errorOccurred, this,
            [](const QString &error) { qCWarning(lcPlatform) << "Audio player error:" << error; });
    // Loads what was set before wiring, after the connections so that signals from loading are
    // heard.
    if (const QUrl url = played(); !url.isEmpty())
        m_player->setSource(url);
}

CustomAudioPlayerController::~CustomAudioPlayerController()
{
    if (!m_player)
        return;
    // The player goes with the view: nothing may play on after it.
    disconnect(m_player.get(), nullptr, this, nullptr);
    // Comes after the disconnect so that signals sent while stopping don't reach an object being
    // destroyed.
    m_player->stop();
}

void CustomAudioPlayerController::setSource(const QString &source)
{
    if (m_source == source)
        return;
    m_source = source;
    emit sourceChanged();
    if (m_player)
        m_player->setSource(played());
}

void CustomAudioPlayerController::setLocalFile(const QString &path)
{
    if (m_localFile == path)
        return;
    m_localFile = path;
    emit sourceChanged();
    if (m_player)
        m_player->setSource(played());
}

QUrl CustomAudioPlayerController::played() const
{
    // A local file wins over the source and skips the web address check. An empty QUrl means there
    // is nothing to load.
    if (!m_localFile.isEmpty())
        return AudioPlayer::sourceFor(m_localFile);
    const QUrl address(m_source.trimmed());
    return isWebAddress(address) ? address : QUrl();
}

qint64 CustomAudioPlayerController::position() const
{
    return m_player ? m_player->position() : 0;
}

qint64 CustomAudioPlayerController::duration() const
{
    return m_player ? m_player->duration() : 0;
}

bool CustomAudioPlayerController::playing() const
{
    return m_player && m_player->playing();
}

bool CustomAudioPlayerController::muted() const
{
    // Only a volume of exactly 0 counts as muted. At 0.3, `toggleMute` goes to 0 and then to 1, as
    // the earlier volume isn't remembered.
    return m_player && m_player->volume() == 0.0;
}

void CustomAudioPlayerController::togglePlay()
{
    if (!m_player)
        return;
    if (m_player->playing())
        m_player->pause();
    else
        m_player->play();
}

void CustomAudioPlayerController::seek(double positionMs)
{
    if (m_player)
        m_player->seek(qint64(positionMs));
}

void CustomAudioPlayerController::toggleMute()
{
    if (m_player)
        m_player->setVolume(muted() ? 1.0 : 0.0);
}

QString CustomAudioPlayerController::formatTime(qint64 ms)
{
    // Part seconds are cut off, not rounded: 65999 ms reads "01:05". Negative times read "00:00".
    const qint64 totalSeconds = qMax<qint64>(0, ms) / 1000;
    return QStringLiteral("%1:%2")
        .arg(totalSeconds / 60, 2, 10, QLatin1Char('0'))
        .arg(totalSeconds % 60, 2, 10, QLatin1Char('0'));
}

} // namespace tamsel
