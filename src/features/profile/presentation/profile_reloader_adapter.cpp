// The questionnaire reloads the current user's profile through ProfileReloader.
#include "core/di/injection.h"
#include "features/profile/presentation/profile_cubit.h"
#include "shared/account/profile_reloader.h"

namespace tamsel {

namespace {

class ProfileCubitReloader final : public ProfileReloader {
public:
    void reloadProfile() override { getIt().get<ProfileCubit>()->getProfile(false); }
};

} // namespace

TAMSEL_DI_MODULE(di_order::Features, profile_reloader)
{
    getIt.registerFactory<ProfileReloader>([] { return std::make_shared<ProfileCubitReloader>(); });
}

} // namespace tamsel
