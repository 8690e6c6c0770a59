#include "core/widget/audio_player/custom_audio_player_controller.h"

#include "core/di/service_locator.h"
#include "core/logging/app_log.h"
#include "core/platform/audio_player/audio_player.h"

namespace tamsel {

CustomAudioPlayerController::CustomAudioPlayerController(QObject *parent)
    : QObject(parent)
    , m_player(getIt().get<AudioPlayer>())
{
    AudioPlayer *player = m_player.get();
    connect(player, &AudioPlayer::positionChanged, this, &CustomAudioPlayerController::positionChanged);
    connect(player, &AudioPlayer::durationChanged, this, &CustomAudioPlayerController::durationChanged);
    connect(player, &AudioPlayer::playingChanged, this, &CustomAudioPlayerController::playingChanged);
    connect(player, &AudioPlayer::volumeChanged, this, &CustomAudioPlayerController::mutedChanged);
    connect(player, &AudioPlayer::processingStateChanged, this, [player](AudioProcessingState state) {
        if (state != AudioProcessingState::completed)
            return;
        player->seek(0);
        player->pause();
    });
    connect(player, &AudioPlayer::errorOccurred, this,
            [](const QString &error) { qCWarning(lcPlatform) << "Audio player error:" << error; });
}

CustomAudioPlayerController::~CustomAudioPlayerController()
{
    // The player goes with the view: nothing may play on after it.
    disconnect(m_player.get(), nullptr, this, nullptr);
    m_player->stop();
}

void CustomAudioPlayerController::setSource(const QString &source)
{
    if (m_source == source)
        return;
    m_source = source;
    emit sourceChanged();
    m_player->setSource(source.isEmpty() ? QUrl() : AudioPlayer::sourceFor(source));
}

qint64 CustomAudioPlayerController::position() const
{
    return m_player->position();
}

qint64 CustomAudioPlayerController::duration() const
{
    return m_player->duration();
}

bool CustomAudioPlayerController::playing() const
{
    return m_player->playing();
}

bool CustomAudioPlayerController::muted() const
{
    return m_player->volume() == 0.0;
}

void CustomAudioPlayerController::togglePlay()
{
    if (m_player->playing())
        m_player->pause();
    else
        m_player->play();
}

void CustomAudioPlayerController::seek(double positionMs)
{
    m_player->seek(qint64(positionMs));
}

void CustomAudioPlayerController::toggleMute()
{
    m_player->setVolume(muted() ? 1.0 : 0.0);
}

QString CustomAudioPlayerController::formatTime(qint64 ms)
{
    const qint64 totalSeconds = qMax<qint64>(0, ms) / 1000;
    return QStringLiteral("%1:%2")
        .arg(totalSeconds / 60, 2, 10, QLatin1Char('0'))
        .arg(totalSeconds % 60, 2, 10, QLatin1Char('0'));
}

} // namespace tamsel
