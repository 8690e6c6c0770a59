/*
 * Fetches one voice message's file, gives it to its own player and turns the player's signals into
 * state, time and rate changes for whoever shows it. prepare() has to finish before playOrPause()
 * does anything, and a failed try leaves the object ready for another. The waveform is read
 * separately after preparing, so playing does not wait for it. Coroutines here check a QPointer
 * after each wait, because the object may be destroyed in the meantime.
 */
#include "features/tribe_chat/presentation/voice_message/voice_message_playback.h"

#include "core/bloc/run_detached.h"
#include "core/helpers/cache_manager_helper.h"
#include "core/platform/audio_player/audio_player.h"
#include "core/platform/audio_waveform/audio_waveform.h"
#include "core/utilities/screen_util.h"
#include "core/utilities/web_address.h"

#include <QPointer>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <stdexcept>

namespace tamsel {

namespace {
constexpr double kVoiceRates[] = {1.0, 1.5, 2.0};
} // namespace

int VoiceMessagePlayback::waveformBars()
{
    const double width = ScreenUtil::instance()->screenWidth();
    // A width of 412 gives 412 * 0.6 / 6 = 41.2, so 41 bars. The lower bound keeps at least one
    // bar on a very narrow screen.
    return width > 0 ? std::max(1, int(std::lround(width * 0.6 / kBarPitch))) : kWaveformBars;
}

VoiceMessagePlayback::VoiceMessagePlayback(QString url, QObject *parent) : QObject(parent), m_url(std::move(url)) {}

VoiceMessagePlayback::~VoiceMessagePlayback()
{
    if (m_player) {
        // Disconnected first, so the signals stop() may cause do not reach an object that is being
        // destroyed.
        m_player->disconnect(this);
        m_player->stop();
    }
}

bool VoiceMessagePlayback::playing() const
{
    return m_player && m_player->playing();
}

qint64 VoiceMessagePlayback::position() const
{
    return m_player ? m_player->position() : 0;
}

double VoiceMessagePlayback::progress() const
{
    // A missing or still unknown duration would mean dividing by zero. At 15000 of 60000 the share
    // is 0.25, and the clamp covers a position past the end.
    if (!m_player || m_player->duration() <= 0)
        return 0.0;
    return std::clamp(double(m_player->position()) / double(m_player->duration()), 0.0, 1.0);
}

double VoiceMessagePlayback::rate() const
{
    return kVoiceRates[m_rateIndex];
}

void VoiceMessagePlayback::nextRate()
{
    // Wraps after the last rate: index 2 becomes 3 % 3 = 0, which is 1.0 again. Without a player
    // the index alone is kept, and prepare() applies it later.
    m_rateIndex = (m_rateIndex + 1) % int(std::size(kVoiceRates));
    if (m_player)
        m_player->setPlaybackRate(rate());
    emit rateChanged();
}

void VoiceMessagePlayback::fail(const QString &cause, const AudioPlayer *player)
{
    m_loading = false;
    // The button shows the failed mark; the cause goes to the log.
    m_failure.report(tr("The voice message could not be played"), cause, player);
    emit stateChanged();
}

void VoiceMessagePlayback::setLoading(bool loading)
{
    m_loading = loading;
    // Clearing on the way in removes the mark of an earlier failure as soon as a new try begins.
    m_failure.clear();
    emit stateChanged();
}

QCoro::Task<void> VoiceMessagePlayback::prepare(Tools tools)
{
    // A failure leaves both flags false, so the next call tries again.
    if (m_preparing || m_ready)
        co_return;
    QPointer<VoiceMessagePlayback> self(this);
    m_preparing = true;
    setLoading(true);
    QString path;
    try {
        if (!isWebAddress(QUrl(m_url)))
            throw std::runtime_error("not an http or https address");
        if (!tools.cache || !tools.makePlayer)
            throw std::runtime_error("no file cache or player handed over");
        QCoro::Task<QString> caching = tools.cache->cacheFile(m_url);
        const QString file = co_await std::move(caching);
        if (!self)
            co_return;
        if (m_player)
            m_player->disconnect(this); // the player of a failed try
        m_player = tools.makePlayer();
        if (!m_player)
            throw std::runtime_error("no audio player");
        AudioPlayer *player = m_player.get();
        connect(player, &AudioPlayer::playingChanged, this, [this] {
            emit stateChanged();
            emit timeChanged();
        });
        connect(player, &AudioPlayer::positionChanged, this, &VoiceMessagePlayback::timeChanged);
        // The lambda holds a plain pointer: a shared one would be stored in the player's own
        // connection and keep the player alive for good.
        connect(player, &AudioPlayer::processingStateChanged, this, [player](AudioProcessingState state) {
            // At the end it goes back to the start, paused.
            if (state == AudioProcessingState::completed)
                player->stop();
        });
        connect(player, &AudioPlayer::errorOccurred, this, [this](const QString &error) {
            // No longer ready, so the next tap goes through prepare() again and gets a new player.
            m_ready = false;
            fail(QStringLiteral("Error playing voice message: ") + error, m_player.get());
        });
        m_player->setPlaybackRate(rate());
        path = file;
        m_player->setSource(AudioPlayer::sourceFor(path));
    } catch (const std::exception &e) {
        if (!self)
            co_return;
        m_preparing = false;
        fail(QStringLiteral("Error preparing voice player: ") + QString::fromUtf8(e.what()), nullptr);
        co_return;
    }
    // Both flags are set before setLoading() emits, so listeners see ready and not loading in one
    // step.
    m_ready = true;
    m_preparing = false;
    setLoading(false);
    // Peaks from an earlier try are kept, since the address never changes and they still fit.
    if (m_peaks.isEmpty())
        runDetached(readPeaks(path, tools.waveform), "voice waveform");
}

QCoro::Task<void> VoiceMessagePlayback::readPeaks(QString path, std::shared_ptr<AudioWaveform> waveform)
{
    QPointer<VoiceMessagePlayback> self(this);
    if (!waveform)
        co_return;
    QList<qreal> peaks = co_await waveform->peaks(path, waveformBars());
    // The reading runs detached, so nothing else keeps this object alive until the peaks arrive.
    if (!self)
        co_return;
    self->m_peaks = std::move(peaks);
    emit self->peaksChanged();
}

void VoiceMessagePlayback::playOrPause()
{
    if (m_loading || !m_ready || failed() || !m_player)
        return;
    // Every player of the application pauses first, this one too: only one plays at a time.
    const bool wasPlaying = m_player->playing();
    // The playing state is read before this call, because afterwards it would be false and a tap
    // meant to pause would start the message again.
    AudioPlayer::pauseAll();
    if (!wasPlaying)
        m_player->play();
}

} // namespace tamsel
