// The moderation page lowers the profile's count of pending promises through this.
#include "core/di/injection.h"
#include "features/profile/presentation/profile_cubit.h"
#include "shared/account/pending_promises_counter.h"

namespace tamsel {

namespace {

class ProfilePendingPromises final : public PendingPromisesCounter {
public:
    void decrease() override
    {
        if (getIt().isRegistered<ProfileCubit>())
            getIt().get<ProfileCubit>()->decreasePendingPromisesNumber();
    }
};

} // namespace

TAMSEL_DI_MODULE(di_order::Features + 1, pending_promises_counter)
{
    getIt.registerFactory<PendingPromisesCounter>([] { return std::make_shared<ProfilePendingPromises>(); });
}

} // namespace tamsel
