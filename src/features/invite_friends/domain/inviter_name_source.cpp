/*
 * Holds one process-wide name source and answers from it, falling back to the registered
 * CurrentUser while none is installed.
 */
#include "features/invite_friends/domain/inviter_name_source.h"

#include "core/di/service_locator.h"
#include "shared/account/current_user.h"

namespace tamsel {

namespace {
InviterNameSource &installedSource()
{
    static InviterNameSource source;
    return source;
}
} // namespace

void setInviterNameSource(InviterNameSource source)
{
    // Replaces the earlier source; an empty function brings the fallback back.
    installedSource() = std::move(source);
}

QString currentInviterName()
{
    if (installedSource())
        return installedSource()();
    return getIt().isRegistered<CurrentUser>() ? getIt().get<CurrentUser>()->userName() : QString();
}

} // namespace tamsel
