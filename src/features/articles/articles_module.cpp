// Registrations and routes of the articles: the client and the repository.
#include "core/config/app_config.h"
#include "core/di/injection.h"
#include "core/network/dio_factory.h"
#include "features/articles/data/repo/articles_repository.h"
#include "features/articles/domain/articles_service.h"

namespace tamsel {

TAMSEL_DI_MODULE(di_order::Features, articles)
{
    getIt.registerLazySingleton<ArticlesService>([&getIt] {
        return ArticlesService::create(getIt.get<DioFactory>()->getDio(), AppConfig::instance().mainApiBase());
    });
    getIt.registerLazySingleton<ArticlesRepository>(
        [&getIt] { return std::make_shared<ArticlesRepository>(getIt.get<ArticlesService>()); });
}

} // namespace tamsel
