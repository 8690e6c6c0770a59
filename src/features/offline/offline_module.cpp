// Registrations of the offline feature.
#include "core/config/app_config.h"
#include "core/di/injection.h"
#include "core/helpers/database_helper.h"
#include "core/network/dio_factory.h"
#include "core/network/network_info.h"
#include "core/network/rest_client.h"
#include "features/offline/data/repo/offline_local_service.h"
#include "features/offline/data/repo/offline_repo.h"
#include "features/offline/domain/offline_service.h"
#include "features/offline/presentation/offline_cubit.h"

namespace tamsel {

// The lookups sit inside the lambdas, so the order of these registrations does not matter. The
// lambdas hold getIt by reference, which means the container must outlive them.
TAMSEL_DI_MODULE(di_order::Features, offline)
{
    // A factory makes a new holder for each lookup, while the repository it receives is a shared
    // singleton.
    getIt.registerFactory<OfflineCubit>([&getIt] { return std::make_shared<OfflineCubit>(getIt.get<OfflineRepo>()); });
    // The base URL is read when the one instance is first built, so a later change of it does not
    // reach the client.
    getIt.registerLazySingleton<OfflineService>([&getIt] {
        return OfflineService::create(getIt.get<DioFactory>()->getDio(), AppConfig::instance().mainApiBase());
    });
    getIt.registerLazySingleton<OfflineLocalService>(
        [&getIt] { return std::make_shared<OfflineLocalService>(getIt.get<DatabaseHelper>()); });
    getIt.registerLazySingleton<OfflineRepo>([&getIt] {
        return std::make_shared<OfflineRepo>(getIt.get<OfflineService>(), getIt.get<OfflineLocalService>(),
                                             getIt.get<NetworkInfo>());
    });
}

} // namespace tamsel
