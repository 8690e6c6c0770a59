#pragma once

#include <QString>

namespace tamsel {

class CurrentUser;

// Why the current user may not write in the forum now.
enum class SendingBlock {
    None,
    // No profile, or its questionnaire is not answered yet.
    QuestionnaireMissing,
    // Muted by a moderator until a date.
    Muted,
};

SendingBlock forumSendingBlock(const CurrentUser &user);

// "You have been muted from forum your mute ends at" and the date the mute ends.
QString mutedMessage();

} // namespace tamsel
