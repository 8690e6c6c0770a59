// Registrations of the community feature.
#include "core/di/injection.h"
#include "core/router/go_router_config.h"
#include "features/community/presentation/community_cubit.h"

namespace tamsel {

TAMSEL_DI_MODULE(di_order::Features, community)
{
    getIt.registerFactory<CommunityCubit>([] { return std::make_shared<CommunityCubit>(); });
}

} // namespace tamsel
