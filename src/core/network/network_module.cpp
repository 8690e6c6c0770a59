/*
 * Registers the network classes with the dependency registry, under their interfaces where they
 * have one.
 */
#include "core/di/injection.h"
#include "core/network/dio_factory.h"
#include "core/network/network_access_manager_provider.h"
#include "core/network/network_info.h"

namespace tamsel {

TAMSEL_DI_MODULE(di_order::Platform, network_access)
{
    getIt.registerLazySingleton<NetworkAccessManagerProvider>([] { return std::make_shared<ThreadNetworkAccessManagerProvider>(); });
}

TAMSEL_DI_MODULE(di_order::Core, network)
{
    // Dependencies are looked up when the factory runs, not at registration. The lambda holds
    // getIt by reference, so the registry must outlive it.
    getIt.registerFactory<DioFactory>([&getIt] { return std::make_shared<DioFactory>(getIt.get<NetworkAccessManagerProvider>()); });
    getIt.registerFactory<NetworkInfo>([&getIt] { return std::make_shared<NetworkInfoImpl>(getIt.get<ConnectivityService>()); });
}

} // namespace tamsel
