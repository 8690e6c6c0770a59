// Registrations of the community tab.
#include "core/di/injection.h"
#include "features/community/presentation/community_cubit.h"

namespace tamsel {

TAMSEL_DI_MODULE(di_order::Features, community)
{
    getIt.registerFactory<CommunityCubit>([] { return std::make_shared<CommunityCubit>(); });
}

} // namespace tamsel
