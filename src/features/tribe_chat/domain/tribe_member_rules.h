#pragma once

#include "shared/tribe_chat/tribe_message_model.h"
#include "shared/tribes/single_tribe_data.h"
#include "shared/tribes/tribes_responses.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace tamsel::tribe_rules {

// Who may do what in a tribe is decided here from the tribe's leader flag and the user's
// rights, the room's one record of them (SingleTribeCubit::rights); the server enforces its
// own rules and its answer is shown as it comes.

// The entries of a message's options menu.
struct MessageOptions {
    bool reactions = false; // the message has reactions
    bool copy = false;      // a text message (no voice)
    bool settings = false;  // another member's message: the member actions
    bool edit = false;      // the user's own pinned message: edit its pin
    bool pin = false;       // a message not pinned, for a user who may pin
    bool unpin = false;     // a pinned message, for a user who may pin
    bool operator==(const MessageOptions &) const = default;
};
MessageOptions messageOptions(const TribeMessageModel &message, const QString &currentUserId, bool mayPin);

// The entries of a universal chat message's options menu.
struct UniversalMessageOptions {
    bool copy = false;   // a text message (no voice)
    bool report = false; // another member's message
    bool operator==(const UniversalMessageOptions &) const = default;
};
UniversalMessageOptions universalMessageOptions(const TribeMessageModel &message, const QString &currentUserId);

// The reasons a message can be reported for, in the app language, in the order shown.
QStringList reportReasons();

// The buttons of the member actions sheet.
struct MemberButtons {
    bool promote = false;
    bool demote = false;
    bool kick = false;
    bool report = false;
    bool operator==(const MemberButtons &) const = default;
};
// `tribe`: the tribe's details (none before they load), for its leader; `rights`: the user's;
// `memberUserId`: the member shown; `hasMessage`: the sheet came from one of their messages;
// `titles`: the member's titles (none while they load or after a failed load).
MemberButtons memberButtons(const SingleTribeData *tribe, const TribeAllowedActions &rights, const QString &currentUserId,
                            const QString &memberUserId, bool hasMessage, const std::optional<TribeUserTitlesData> &titles);

// The own-tribe sheet's actions beside Leave (always offered).
struct SheetActions {
    bool settings = false;  // edit the tribe
    bool broadcast = false; // the leader's message to the members
    bool operator==(const SheetActions &) const = default;
};
SheetActions sheetActions(const SingleTribeData *tribe, const TribeAllowedActions &rights);

// Leaving needs a new leader first: the user is the tribe's chief and others remain.
bool leaveNeedsNewLeader(const SingleTribeData &tribe, const QString &currentUserId);

// A title with an id to move to (a promotion goes to the previous title, a demotion to the next).
bool hasTitle(const std::optional<TribeUserTitle> &title);

} // namespace tamsel::tribe_rules
