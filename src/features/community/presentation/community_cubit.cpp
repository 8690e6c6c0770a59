/*
 * Starts the community tab's holder in CommunityInitial and adds no further logic.
 */
#include "features/community/presentation/community_cubit.h"

namespace tamsel {

using namespace community;

CommunityCubit::CommunityCubit() : Cubit(std::make_shared<const CommunityInitial>()) {}

} // namespace tamsel
