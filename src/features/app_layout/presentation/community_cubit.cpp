/*
 * Starts the community tab's holder in its only state, CommunityInitial.
 */
#include "features/app_layout/presentation/community_cubit.h"

namespace tamsel {

CommunityCubit::CommunityCubit()
    : Cubit(std::make_shared<const community::CommunityInitial>())
{
}

} // namespace tamsel
