#include "features/tribe_chat/presentation/voice_message/voice_messages.h"

#include "features/tribe_chat/presentation/voice_message/voice_message_playback.h"

namespace tamsel {

VoiceMessages::VoiceMessages(QObject *parent) : QObject(parent) {}

VoiceMessages::~VoiceMessages() = default;

std::shared_ptr<VoiceMessagePlayback> VoiceMessages::find(const QString &url) const
{
    for (const auto &playback : m_kept) {
        if (playback->url() == url)
            return playback;
    }
    return nullptr;
}

void VoiceMessages::keep(const std::shared_ptr<VoiceMessagePlayback> &playback)
{
    if (!playback)
        return;
    m_kept.removeAll(playback);
    m_kept.append(playback);
    // The oldest that no row shows (this list is its only owner) and that is not playing goes.
    for (qsizetype i = 0; i < m_kept.size() && m_kept.size() > kKept;) {
        const auto &old = m_kept.at(i);
        if (old.use_count() == 1 && !old->playing())
            m_kept.removeAt(i);
        else
            ++i;
    }
}

} // namespace tamsel
