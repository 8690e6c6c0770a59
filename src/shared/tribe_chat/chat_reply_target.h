#pragma once

#include "shared/tribe_chat/tribe_message_model.h"

#include <QString>

#include <optional>

namespace tamsel {

class ChatRoomMessages;

// The message the next message of a room answers, as the tribe room and the universal chat
// both keep it: chosen from the room's list by id, cleared after a send or by the user, and
// what the send bar shows of it. The holders signal and record the change themselves.
class ChatReplyTarget {
public:
    // What the target holds: shown as its text, "Voice Message" or "Image".
    enum class Kind { Text = 0, Voice = 1, Image = 2 };

    // Takes the listed message with this id; false (and the target unchanged) when it is not
    // listed.
    bool select(const ChatRoomMessages &messages, const QString &messageId);
    // False when there was none.
    bool clear();

    bool has() const { return m_target.has_value(); }
    const std::optional<TribeMessageModel> &target() const { return m_target; }
    // The sender's first name ("" when unknown).
    QString name() const;
    // The text as shown: mentions as "@" and the first name.
    QString text() const;
    Kind kind() const;

private:
    std::optional<TribeMessageModel> m_target;
};

} // namespace tamsel
