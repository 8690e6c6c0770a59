/*
 * Lets a view show and control one voice message while the fetching and playing happen in a
 * VoiceMessagePlayback that can outlive the view. A new address or list goes through follow(),
 * which picks the playback, and attach(), which passes its signals on as the controller's own. A
 * tap stores the playback in the list, waits for its preparation and then toggles play. Preparing
 * works only once wire() has handed over a file cache and a player maker.
 */
#include "features/tribe_chat/presentation/voice_message/voice_message_controller.h"

#include "core/bloc/run_detached.h"
#include "core/utilities/utils.h"
#include "features/tribe_chat/presentation/voice_message/voice_messages.h"

namespace tamsel {

VoiceMessageController::VoiceMessageController(QObject *parent)
    : QObject(parent)
{
    // A playback with an empty address stands in from the start, so m_playback is never null and
    // the getters use it unchecked.
    attach(std::make_shared<VoiceMessagePlayback>(QString()));
}

void VoiceMessageController::wire(std::shared_ptr<CacheManagerHelper> cache, PlayerMaker makePlayer,
                                  std::shared_ptr<AudioWaveform> waveform)
{
    m_tools = {std::move(cache), std::move(makePlayer), std::move(waveform)};
}

VoiceMessageController::~VoiceMessageController()
{
    // The list or a running prepare() may still own the playback, so it only loses this listener
    // and is not stopped here.
    m_playback->disconnect(this);
}

void VoiceMessageController::setUrl(const QString &url)
{
    if (url == m_url)
        return;
    m_url = url;
    // Runs before urlChanged, so whoever reads the state on that signal already gets the new
    // message's playback.
    follow();
    emit urlChanged();
}

void VoiceMessageController::setVoices(VoiceMessages *voices)
{
    if (voices == m_voices)
        return;
    m_voices = voices;
    follow();
    emit voicesChanged();
}

void VoiceMessageController::follow()
{
    std::shared_ptr<VoiceMessagePlayback> next = m_voices ? m_voices->find(m_url) : nullptr;
    // With nothing kept, a playback that already has this address stays, so setting or clearing
    // the list does not throw away a prepared player.
    if (!next)
        next = m_playback->url() == m_url ? m_playback : std::make_shared<VoiceMessagePlayback>(m_url);
    if (next != m_playback)
        attach(std::move(next));
}

void VoiceMessageController::attach(std::shared_ptr<VoiceMessagePlayback> next)
{
    // What was prepared for the old address stays with the list that keeps it, or goes.
    if (m_playback)
        m_playback->disconnect(this);
    m_playback = std::move(next);
    VoiceMessagePlayback *playback = m_playback.get();
    connect(playback, &VoiceMessagePlayback::stateChanged, this, &VoiceMessageController::stateChanged);
    connect(playback, &VoiceMessagePlayback::timeChanged, this, &VoiceMessageController::timeChanged);
    connect(playback, &VoiceMessagePlayback::rateChanged, this, &VoiceMessageController::rateChanged);
    connect(playback, &VoiceMessagePlayback::peaksChanged, this, &VoiceMessageController::peaksChanged);
    // Each value may differ between the two playbacks, so all four are announced after the swap.
    emit stateChanged();
    emit timeChanged();
    emit rateChanged();
    emit peaksChanged();
}

void VoiceMessageController::keepTouched()
{
    if (m_voices && !m_url.isEmpty())
        m_voices->keep(m_playback);
}

void VoiceMessageController::setDurationText(const QString &text)
{
    if (text == m_durationText)
        return;
    m_durationText = text;
    emit timeChanged();
}

QString VoiceMessageController::timeText() const
{
    if (m_playback->playing())
        return Utils::formatDuration(m_playback->position() / 1000);
    return m_durationText.isEmpty() ? QStringLiteral("00:00") : m_durationText;
}

QString VoiceMessageController::rateText() const
{
    return QString::number(m_playback->rate(), 'f', 1) + QLatin1Char('x');
}

void VoiceMessageController::nextRate()
{
    m_playback->nextRate();
    // Also stores a playback that was never tapped, so its chosen rate survives the row showing
    // another message.
    keepTouched();
}

void VoiceMessageController::tap()
{
    runDetached(tapped(), "voice message");
}

QCoro::Task<void> VoiceMessageController::tapped()
{
    keepTouched();
    // The message tapped plays once it is ready, even when this view shows another meanwhile,
    // as long as someone keeps it.
    const std::weak_ptr<VoiceMessagePlayback> tappedOne = m_playback;
    // Nothing after this line uses the controller, which may be gone by then. A second tap during
    // the fetch returns from prepare() at once and finds the playback still loading, so it does
    // nothing.
    co_await prepare();
    if (const auto playback = tappedOne.lock())
        playback->playOrPause();
}

QCoro::Task<void> VoiceMessageController::prepare()
{
    // Kept alive by the task while it prepares.
    const std::shared_ptr<VoiceMessagePlayback> playback = m_playback;
    QCoro::Task<void> preparing = playback->prepare(m_tools);
    co_await std::move(preparing);
}

} // namespace tamsel
