/*
 * Holds the one shared session object, built on first use.
 */
#include "features/profile/presentation/profile_session.h"

namespace tamsel {

ProfileSession &ProfileSession::instance()
{
    static ProfileSession session;
    return session;
}

} // namespace tamsel
