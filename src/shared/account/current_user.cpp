/*
 * Gives the QML engine the registry's own instance as its singleton.
 */
#include "shared/account/current_user.h"

#include "core/di/service_locator.h"

#include <QJSEngine>

namespace tamsel {

CurrentUser *CurrentUser::create(QQmlEngine *, QJSEngine *)
{
    CurrentUser *user = getIt().get<CurrentUser>().get();
    // Otherwise the engine would take ownership and could delete an object the registry still
    // holds.
    QJSEngine::setObjectOwnership(user, QJSEngine::CppOwnership);
    return user;
}

} // namespace tamsel
