#pragma once

#include "core/utilities/app_session.h"
#include "shared/account/current_user.h"

#include <initializer_list>
#include <stdexcept>

namespace tamsel {

// Thrown by an administration route's builder for a user without its right: the router then
// shows "This page is not available" instead of the page.
class RouteNotAllowed : public std::runtime_error {
public:
    RouteNotAllowed() : std::runtime_error("this account may not open the page") {}
};

// An administration page opens only for a `user` who holds `right` in `area`; the routes hand
// over the registry's current user. Before the
// session's profile has come (no profile, or none with a session token), the session's
// administrator flag decides; the page's controls still follow the profile's rights.
// With several rights, any one of them opens the page (a moderator who may only reject still
// reaches the queue the drawer offers).
inline void requireRight(const CurrentUser &user, const QString &area, std::initializer_list<QString> rights)
{
    const bool profileHeld = user.signedIn() && !session().sessionToken.isEmpty();
    bool allowed = !profileHeld && user.isAdmin();
    if (profileHeld)
        for (const QString &right : rights)
            allowed = allowed || user.can(area, right);
    if (!allowed)
        throw RouteNotAllowed();
}

inline void requireRight(const CurrentUser &user, const QString &area, const QString &right)
{
    requireRight(user, area, {right});
}

} // namespace tamsel
