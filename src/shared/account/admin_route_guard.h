#pragma once

#include "core/di/injection.h"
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

// An administration page opens only for a user who holds `right` in `area`. Before the
// session's profile has come (no profile, or none with a session token), the session's
// administrator flag decides; the page's controls still follow the profile's rights.
// With several rights, any one of them opens the page (a moderator who may only reject still
// reaches the queue the drawer offers).
inline void requireRight(const QString &area, std::initializer_list<QString> rights)
{
    const std::shared_ptr<CurrentUser> user = getIt().get<CurrentUser>();
    const bool profileHeld = user->signedIn() && !session().sessionToken.isEmpty();
    bool allowed = !profileHeld && user->isAdmin();
    if (profileHeld)
        for (const QString &right : rights)
            allowed = allowed || user->can(area, right);
    if (!allowed)
        throw RouteNotAllowed();
}

inline void requireRight(const QString &area, const QString &right)
{
    requireRight(area, {right});
}

} // namespace tamsel
