#pragma once

#include <QString>

#include <functional>

namespace tamsel {

// The current user's user name for the invitation link. The profile layer installs the
// source (the user name it keeps after each profile load); until then there is none and
// no link can be made.
using InviterNameSource = std::function<QString()>;

void setInviterNameSource(InviterNameSource source);
QString currentInviterName();

} // namespace tamsel
