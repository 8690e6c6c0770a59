/*
 * Runs a voice message from inside the view's own object, which holds the player, the flags, the
 * rate and the peaks itself. A tap awaits prepare(), which fetches the file and sets up the
 * player, and then calls playOrPause(). A new address drops the player and the peaks, so results
 * that arrive late are compared with the address they were started for. wire() has to supply the
 * cache and the player maker before preparing can succeed.
 */
#include "features/tribe_chat/presentation/voice_message_controller.h"

#include "core/bloc/run_detached.h"
#include "core/helpers/cache_manager_helper.h"
#include "core/platform/audio_player/audio_player.h"
#include "core/platform/audio_waveform/audio_waveform.h"
#include "core/utilities/utils.h"
#include "core/utilities/web_address.h"

#include <QPointer>

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace tamsel {

namespace {
// m_rateIndex points into this table and starts at 0, so a message begins at 1.0 unless the rate
// button was used.
constexpr double kRates[] = {1.0, 1.5, 2.0};
} // namespace

VoiceMessageController::VoiceMessageController(QObject *parent) : QObject(parent) {}

void VoiceMessageController::wire(std::shared_ptr<CacheManagerHelper> cache, PlayerMaker makePlayer,
                                  std::shared_ptr<AudioWaveform> waveform)
{
    m_cache = std::move(cache);
    m_makePlayer = std::move(makePlayer);
    m_waveform = std::move(waveform);
}

VoiceMessageController::~VoiceMessageController()
{
    // The connected lambdas use this object's members, so they are cut off before those members
    // are destroyed.
    if (m_player)
        m_player->disconnect(this);
}

void VoiceMessageController::setUrl(const QString &url)
{
    if (url == m_url)
        return;
    m_url = url;
    // Another message: what was prepared belongs to the old address.
    if (m_player) {
        // Disconnected before stop(), so the old player's last signals are not taken for changes
        // of the new message. The rate index is left alone, and the next message starts at the
        // rate already chosen.
        m_player->disconnect(this);
        m_player->stop();
        m_player.reset();
    }
    m_ready = false;
    m_failure.clear();
    if (!m_peaks.isEmpty()) {
        m_peaks.clear();
        emit peaksChanged();
    }
    // Sent once the address, the player and the flags are all updated, so a listener does not see
    // the old message's state under the new address.
    emit urlChanged();
    emit stateChanged();
    emit timeChanged();
}

void VoiceMessageController::setDurationText(const QString &text)
{
    if (text == m_durationText)
        return;
    m_durationText = text;
    emit timeChanged();
}

bool VoiceMessageController::playing() const
{
    return m_player && m_player->playing();
}

QString VoiceMessageController::timeText() const
{
    // The integer division drops the part below a full second: 65900 gives 65.
    if (playing())
        return Utils::formatDuration(m_player->position() / 1000);
    return m_durationText.isEmpty() ? QStringLiteral("00:00") : m_durationText;
}

double VoiceMessageController::progress() const
{
    // Until the player knows a duration above zero there is nothing to divide by, and the share
    // stays at 0.
    if (!m_player || m_player->duration() <= 0)
        return 0.0;
    return std::clamp(double(m_player->position()) / double(m_player->duration()), 0.0, 1.0);
}

double VoiceMessageController::rate() const
{
    return kRates[m_rateIndex];
}

QString VoiceMessageController::rateText() const
{
    return QString::number(rate(), 'f', 1) + QLatin1Char('x');
}

void VoiceMessageController::nextRate()
{
    // The remainder brings the index back to the start: 0, 1, 2, then 3 % 3 = 0.
    m_rateIndex = (m_rateIndex + 1) % int(std::size(kRates));
    if (m_player)
        m_player->setPlaybackRate(rate());
    emit rateChanged();
}

void VoiceMessageController::fail(const QString &cause, const AudioPlayer *player)
{
    m_loading = false;
    // The button shows the failed mark; the cause goes to the log.
    m_failure.report(tr("The voice message could not be played"), cause, player);
    emit stateChanged();
}

void VoiceMessageController::setLoading(bool loading)
{
    m_loading = loading;
    // Starting a new try also removes the failed mark, which would otherwise make playOrPause()
    // return early.
    m_failure.clear();
    emit stateChanged();
}

void VoiceMessageController::tap()
{
    runDetached(tapped(), "voice message");
}

QCoro::Task<void> VoiceMessageController::tapped()
{
    // The view may be destroyed while the file is fetched, so the controller is checked again
    // before it plays.
    QPointer<VoiceMessageController> self(this);
    co_await prepare();
    if (self)
        self->playOrPause();
}

QCoro::Task<void> VoiceMessageController::prepare()
{
    // A second tap during the fetch or after success does not fetch again. After a failure both
    // flags are false and a new try is allowed.
    if (m_preparing || m_ready)
        co_return;
    QPointer<VoiceMessageController> self(this);
    m_preparing = true;
    setLoading(true);
    // The address as it was at the start, to tell after the wait whether the view has moved to
    // another message.
    const QString url = m_url;
    QString path;
    try {
        if (!isWebAddress(QUrl(url)))
            throw std::runtime_error("not an http or https address");
        if (!m_cache || !m_makePlayer)
            throw std::runtime_error("no file cache or player handed over");
        // This copy keeps the cache alive through the wait, even if the controller and its own
        // reference go away.
        std::shared_ptr<CacheManagerHelper> cache = m_cache;
        QCoro::Task<QString> caching = cache->cacheFile(url);
        const QString file = co_await std::move(caching);
        // A file fetched for an earlier address is dropped here, before any player is made for it.
        // Releasing m_preparing lets a later tap prepare the new one.
        if (!self || self->m_url != url) {
            if (self)
                self->m_preparing = false;
            co_return;
        }
        if (m_player)
            m_player->disconnect(this); // the player of a failed try
        m_player = m_makePlayer();
        if (!m_player)
            throw std::runtime_error("no audio player");
        AudioPlayer *player = m_player.get();
        connect(player, &AudioPlayer::playingChanged, this, [this] {
            emit stateChanged();
            emit timeChanged();
        });
        connect(player, &AudioPlayer::positionChanged, this, &VoiceMessageController::timeChanged);
        // The player is captured as a plain pointer, because a shared one inside its own
        // connection would stop it from ever being freed.
        connect(player, &AudioPlayer::processingStateChanged, this, [player](AudioProcessingState state) {
            // At the end it goes back to the start, paused.
            if (state == AudioProcessingState::completed)
                player->stop();
        });
        connect(player, &AudioPlayer::errorOccurred, this, [this](const QString &error) {
            // Sends the next tap back through prepare(), which replaces this player with a new
            // one.
            m_ready = false;
            fail(QStringLiteral("Error playing voice message: ") + error, m_player.get());
        });
        // Applies a rate chosen before any player existed.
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
    // Set before setLoading() emits, so ready and loading change together for the listeners.
    m_ready = true;
    m_preparing = false;
    setLoading(false);
    if (m_peaks.isEmpty())
        runDetached(readPeaks(path), "voice waveform");
}

QCoro::Task<void> VoiceMessageController::readPeaks(QString path)
{
    QPointer<VoiceMessageController> self(this);
    // Taken before the wait and compared afterwards, so one message's outline is not shown on
    // another.
    const QString url = m_url;
    std::shared_ptr<AudioWaveform> waveform = m_waveform;
    if (!waveform)
        co_return;
    QList<qreal> peaks = co_await waveform->peaks(path, kWaveformBars);
    if (!self || self->m_url != url)
        co_return; // gone, or another message meanwhile
    self->m_peaks = std::move(peaks);
    emit self->peaksChanged();
}

void VoiceMessageController::playOrPause()
{
    // Covers a tap whose preparation failed: the failed mark is set and nothing starts.
    if (m_loading || !m_ready || failed() || !m_player)
        return;
    // Every player of the application pauses first, this one too: only one plays at a time.
    const bool wasPlaying = m_player->playing();
    // Pausing this player too is what makes the second tap a pause: it was playing, so play() is
    // skipped below.
    AudioPlayer::pauseAll();
    if (!wasPlaying)
        m_player->play();
}

} // namespace tamsel
