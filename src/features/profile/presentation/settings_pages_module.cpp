// Registrations and routes of the notification settings and the account verification.
#include "core/di/injection.h"
#include "core/platform/microphone/microphone_permission.h"
#include "core/router/go_router_config.h"
#include "features/profile/data/repo/profile_repository.h"
#include "features/profile/presentation/female_verification_cubit.h"
#include "features/profile/presentation/notifications_settings_cubit.h"
#include "features/profile/presentation/profile_cubit.h"

namespace tamsel {

// The functions registered here run when an object is asked for, so the repository and the
// microphone permission are looked up then and need not be registered earlier. They capture getIt
// by reference, so it must outlive the registrations.
TAMSEL_DI_MODULE(di_order::Features, settings_pages)
{
    getIt.registerFactory<NotificationsSettingsCubit>([&getIt] {
        return std::make_shared<NotificationsSettingsCubit>(getIt.get<ProfileRepository>());
    });
    getIt.registerFactory<FemaleVerificationCubit>([&getIt] {
        return std::make_shared<FemaleVerificationCubit>(getIt.get<ProfileRepository>(),
                                                         getIt.get<MicrophonePermission>());
    });
}

// Each page gets a holder of its own for its cubit, under the name its QML file uses.
TAMSEL_ROUTES(settings_pages)
{
    routes.add(QStringLiteral("/notifications-settings"), [](const GoRouterState &) {
        return RoutePage{
            GoRouterConfig::view(QStringLiteral("features/profile/presentation/notifications_settings_screen.qml")),
            {},
            {GoRouterConfig::newHolder<NotificationsSettingsCubit>(QStringLiteral("notificationsSettingsCubit"))}};
    });
    // Besides its own cubit, this page takes the shared profile holder, the same one the profile
    // pages use, so it works on the same profile as the settings page that leads here.
    routes.add(QStringLiteral("/female-verification"), [](const GoRouterState &) {
        return RoutePage{
            GoRouterConfig::view(QStringLiteral("features/profile/presentation/female_verification_screen.qml")),
            {},
            {GoRouterConfig::newHolder<FemaleVerificationCubit>(QStringLiteral("femaleVerificationCubit")),
             GoRouterConfig::sharedHolder<ProfileCubit>(QStringLiteral("profileCubit"))}};
    });
}

} // namespace tamsel
