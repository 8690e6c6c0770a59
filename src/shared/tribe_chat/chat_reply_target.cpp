/*
 * Keeps a copy of the message being answered and derives from it what the send bar shows. select()
 * and clear() return whether they did something, which tells the caller when to signal.
 */
#include "shared/tribe_chat/chat_reply_target.h"

#include "shared/tribe_chat/chat_room_messages.h"
#include "shared/tribe_chat/mention_markup.h"

namespace tamsel {

bool ChatReplyTarget::select(const ChatRoomMessages &messages, const QString &messageId)
{
    const TribeMessageModel *message = messages.find(messageId);
    if (!message)
        return false;
    // A copy, so the target does not depend on the list keeping that message.
    m_target = *message;
    return true;
}

bool ChatReplyTarget::clear()
{
    if (!m_target)
        return false;
    m_target.reset();
    return true;
}

QString ChatReplyTarget::name() const
{
    return m_target && m_target->sender ? m_target->sender->firstName.value_or(QString()) : QString();
}

QString ChatReplyTarget::text() const
{
    if (!m_target)
        return {};
    return mention::shownText(m_target->content.value_or(QString()));
}

ChatReplyTarget::Kind ChatReplyTarget::kind() const
{
    if (!m_target)
        return Kind::Text;
    // Voice is tested first, so a message with both addresses counts as voice. An empty address
    // counts as none.
    if (m_target->voiceMessageUrl && !m_target->voiceMessageUrl->isEmpty())
        return Kind::Voice;
    if (m_target->imageMessageUrl && !m_target->imageMessageUrl->isEmpty())
        return Kind::Image;
    return Kind::Text;
}

} // namespace tamsel
