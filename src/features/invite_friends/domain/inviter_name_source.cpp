#include "features/invite_friends/domain/inviter_name_source.h"

#include "features/profile/presentation/profile_session.h"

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
    installedSource() = std::move(source);
}

QString currentInviterName()
{
    return installedSource() ? installedSource()() : ProfileSession::instance().userName();
}

} // namespace tamsel
