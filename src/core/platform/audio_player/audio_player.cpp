#include "core/platform/audio_player/audio_player.h"

#include <QSet>

#include "core/di/injection.h"
#include "core/di/view_wiring.h"
#include "core/logging/app_log.h"
#include "core/platform/audio_player/video_sound.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaDevices>
#include <QMediaPlayer>

namespace tamsel {

// Qt Multimedia's FFmpeg backend decodes the files and streams the back end serves (WAV, MP3,
// AAC) without system plugins; the GStreamer one needs plugins a Debian system often lacks, and
// its player cannot even be built without them.
void useMediaBackend()
{
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
}

namespace {
// Every player alive in the application (all made and used on the interface thread). Never
// destroyed: players held by the registry's singletons leave it after static destruction.
QSet<AudioPlayer *> &livePlayers()
{
    static auto *players = new QSet<AudioPlayer *>;
    return *players;
}
} // namespace

AudioPlayer::AudioPlayer(QObject *parent) : QObject(parent)
{
    livePlayers().insert(this);
}

AudioPlayer::~AudioPlayer()
{
    livePlayers().remove(this);
}

void AudioPlayer::pauseAll()
{
    // A pause may end a player's owner's interest in it, never the player itself: a copy is
    // walked all the same.
    const QSet<AudioPlayer *> players = livePlayers();
    for (AudioPlayer *player : players) {
        if (livePlayers().contains(player) && player->playing())
            player->pause();
    }
}

QUrl AudioPlayer::sourceFor(const QString &pathOrUrl)
{
    if (pathOrUrl.startsWith(QLatin1Char('/')) || QFileInfo(pathOrUrl).isAbsolute())
        return QUrl::fromLocalFile(pathOrUrl);
    return QUrl(pathOrUrl);
}

DesktopAudioPlayer::DesktopAudioPlayer(QObject *parent)
    : AudioPlayer(parent)
{
}

// The media backend (FFmpeg and the libraries it loads, several megabytes) is loaded by the
// first QMediaPlayer or QAudioOutput: a player that only stands ready (the layout's now-playing
// bar holds one from the start) builds them when it is first given something to play.
QMediaPlayer *DesktopAudioPlayer::player()
{
    if (m_player)
        return m_player;
    m_player = new QMediaPlayer(this);
    m_output = new QAudioOutput(this);
    m_output->setVolume(float(m_volume));
    m_player->setAudioOutput(m_output);
    m_player->setPlaybackRate(m_rate);

    connect(m_player, &QMediaPlayer::positionChanged, this, &AudioPlayer::positionChanged);
    connect(m_player, &QMediaPlayer::durationChanged, this, &AudioPlayer::durationChanged);
    connect(m_player, &QMediaPlayer::playbackStateChanged, this, [this](QMediaPlayer::PlaybackState state) {
        emit playingChanged(state == QMediaPlayer::PlayingState);
    });
    connect(m_output, &QAudioOutput::volumeChanged, this, [this](float volume) { emit volumeChanged(volume); });
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        switch (status) {
        case QMediaPlayer::NoMedia:
        case QMediaPlayer::InvalidMedia:
            setProcessingState(AudioProcessingState::idle);
            break;
        case QMediaPlayer::LoadingMedia:
        case QMediaPlayer::StalledMedia:
            setProcessingState(AudioProcessingState::loading);
            break;
        case QMediaPlayer::LoadedMedia:
        case QMediaPlayer::BufferingMedia:
        case QMediaPlayer::BufferedMedia:
            setProcessingState(AudioProcessingState::ready);
            break;
        case QMediaPlayer::EndOfMedia:
            setProcessingState(AudioProcessingState::completed);
            break;
        }
    });
    connect(m_player, &QMediaPlayer::errorOccurred, this,
            [this](QMediaPlayer::Error, const QString &text) { emit errorOccurred(text); });
    return m_player;
}

DesktopAudioPlayer::~DesktopAudioPlayer()
{
    if (m_player)
        m_player->stop();
}

void DesktopAudioPlayer::setSource(const QUrl &source)
{
    player()->setSource(source);
}

QUrl DesktopAudioPlayer::source() const
{
    return m_player ? m_player->source() : QUrl();
}

void DesktopAudioPlayer::play()
{
    // Without an audio output the backend has nowhere to play to (and FFmpeg's would crash).
    if (!hasOutput()) {
        qCWarning(lcPlatform) << "no audio output: playback not started";
        emit errorOccurred(QStringLiteral("No audio output"));
        return;
    }
    player()->play();
}

void DesktopAudioPlayer::pause()
{
    if (m_player)
        m_player->pause();
}

void DesktopAudioPlayer::stop()
{
    if (m_player)
        m_player->stop();
}

void DesktopAudioPlayer::seek(qint64 positionMs)
{
    player()->setPosition(positionMs);
}

void DesktopAudioPlayer::setVolume(double volume)
{
    if (m_volume == volume)
        return;
    m_volume = volume;
    if (m_output)
        m_output->setVolume(float(volume)); // says volumeChanged
    else
        emit volumeChanged(volume);
}

// The rate is kept here, so that a rate chosen before the first source (the voice message's
// rate button) reaches the player when it is built.
void DesktopAudioPlayer::setPlaybackRate(double rate)
{
    m_rate = rate;
    if (m_player)
        m_player->setPlaybackRate(rate);
}

double DesktopAudioPlayer::playbackRate() const
{
    return m_rate;
}

qint64 DesktopAudioPlayer::position() const
{
    return m_player ? m_player->position() : 0;
}

qint64 DesktopAudioPlayer::duration() const
{
    return m_player ? m_player->duration() : 0;
}

bool DesktopAudioPlayer::playing() const
{
    return m_player && m_player->playbackState() == QMediaPlayer::PlayingState;
}

double DesktopAudioPlayer::volume() const
{
    return m_volume;
}

AudioProcessingState DesktopAudioPlayer::processingState() const
{
    return m_state;
}

bool DesktopAudioPlayer::hasOutput() const
{
    return !QMediaDevices::audioOutputs().isEmpty();
}

void DesktopAudioPlayer::setProcessingState(AudioProcessingState state)
{
    if (m_state == state)
        return;
    m_state = state;
    emit processingStateChanged(state);
}

TAMSEL_DI_MODULE(di_order::Platform, audio_player)
{
    getIt.registerFactory<AudioPlayer>([] { return std::make_shared<DesktopAudioPlayer>(); });
    // A video view's sound follows the device's output as the audio players find it.
    ViewWiring::add<VideoSound>([&getIt](VideoSound &sound) { sound.wire(*getIt.get<AudioPlayer>()); });
}

} // namespace tamsel
