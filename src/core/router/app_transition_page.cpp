/*
 * Tells whether a route path is on the fixed list of those that come in with the slide;
 * RouteTable::add asks once as a path is added and stores the answer in the route.
 */
#include "core/router/app_transition_page.h"

#include <QSet>

namespace tamsel {

bool AppTransitionPage::usedBy(const QString &path)
{
    // Built on the first call and reused after that. The match is exact and case-sensitive, so
    // "/invite" is found but "/Invite" or "/invite?a=1" is not.
    static const QSet<QString> paths = {
        QStringLiteral("/pending-verification-requests"),
        QStringLiteral("/tribes"),
        QStringLiteral("/single-tribe"),
        QStringLiteral("/tribePinnedMessages"),
        QStringLiteral("/tribeUserMessages"),
        QStringLiteral("/invite-friends"),
        QStringLiteral("/app-colors"),
        QStringLiteral("/favourites"),
        QStringLiteral("/noConnection"),
        QStringLiteral("/admin-notifications"),
        QStringLiteral("/admin-create-notification"),
        QStringLiteral("/promises-admin"),
        QStringLiteral("/appInstructions"),
        QStringLiteral("/singleAppInstruction"),
        QStringLiteral("/war-members"),
        QStringLiteral("/find-Vs-tribe"),
        QStringLiteral("/war-competition"),
        QStringLiteral("/members-competition"),
        QStringLiteral("/war-result"),
        QStringLiteral("/universalChat"),
        QStringLiteral("/invite"),
    };
    return paths.contains(path);
}

} // namespace tamsel
