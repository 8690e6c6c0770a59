// Registrations and routes of the tribes: the two REST clients and the repository the
// directory and the rooms share, the directory's holders and the tribes' pages.
#include "core/config/app_config.h"
#include "core/di/injection.h"
#include "core/network/api_constants.h"
#include "core/network/dio_factory.h"
#include "shared/tribes/tribe_socket_service.h"
#include "shared/tribes/tribes_repository.h"
#include "shared/tribes/tribes_service.h"

namespace tamsel {

TAMSEL_DI_MODULE(di_order::Features, tribes)
{
    getIt.registerLazySingleton<TribesService>([&getIt] {
        return TribesService::create(getIt.get<DioFactory>()->getDio(), AppConfig::instance().mainApiBase());
    });
    // The chat server as configured: its scheme, host and port.
    getIt.registerLazySingleton<TribeSocketService>([&getIt] {
        return TribeSocketService::create(getIt.get<DioFactory>()->getDio(), ApiConstants::chatServerBase());
    });
    getIt.registerLazySingleton<TribesRepository>([&getIt] {
        return std::make_shared<TribesRepository>(getIt.get<TribesService>(), getIt.get<TribeSocketService>());
    });
}

} // namespace tamsel
