#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace tamsel {

// What the join button of a tribe's details shows and does; QML sees it as
// JoinButton.Blocked ... JoinButton.Closed.
namespace JoinButtonQml {
Q_NAMESPACE
QML_NAMED_ELEMENT(JoinButton)
enum Kind {
    Blocked, // grey "join": full, muted or not allowed; a tap explains why
    Open,    // green "join": a tap checks the cups and opens the request sheet
    Closed,  // red "Closed": a tap does nothing
};
Q_ENUM_NS(Kind)
} // namespace JoinButtonQml

using JoinButton = JoinButtonQml::Kind;

// Why a tap on a blocked join button, or on an open one, does not open the request sheet.
enum class JoinRefusal {
    None,           // the request sheet opens
    Muted,          // the user is muted from the tribes
    Full,           // the tribe has no free place
    NotAllowed,     // the server says this user may not ask to join
    NotEnoughCups,  // the tribe asks for more cups than the user has
    Closed,         // the tribe takes no requests
};

// The facts the join decision reads.
struct JoinFacts {
    int currentMembers = 0;
    int capacity = 0;
    bool muted = false;
    std::optional<bool> canJoin; // none: the server did not say
    QString invitationType;      // "1" join by request, anything else closed
    int requiredCups = 0;
    int userCups = 0;
};

namespace join_rules {

// The button: blocked when the tribe is full, the user is muted or the server refuses him;
// else open for a tribe that takes requests, closed otherwise.
JoinButton button(const JoinFacts &facts);

// What a tap on the button leads to: the first reason that holds, in the order the user is
// told (muted, full, not allowed, then for an open tribe the cups), or None.
JoinRefusal onTap(const JoinFacts &facts);

} // namespace join_rules

} // namespace tamsel
