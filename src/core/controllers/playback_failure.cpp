/*
 * Keeps the last failure as one text that is also the failed mark, so telling the person again
 * needs no other state.
 */
#include "core/controllers/playback_failure.h"

#include "core/logging/app_log.h"
#include "core/platform/audio_player/audio_player.h"
#include "core/utilities/toast_service.h"

namespace tamsel {

void PlaybackFailure::report(const QString &notPlayed, const QString &cause, const AudioPlayer *player)
{
    qCWarning(lcPlatform).noquote() << "not played:" << cause;
    // Set before repeat(), which shows nothing while the text is empty.
    m_message = player && !player->hasOutput() ? noOutputText() : notPlayed;
    repeat();
}

void PlaybackFailure::repeat() const
{
    if (m_toasts && failed())
        m_toasts->show(m_message, ToastStates::error);
}

} // namespace tamsel
