#include "features/help/domain/help_service.h"

#include "core/config/app_config.h"
#include "core/di/injection.h"
#include "core/network/dio_factory.h"
#include "core/network/rest_client.h"
#include "features/help/data/repo/help_repository.h"
#include "features/help/presentation/help_cubit.h"

namespace tamsel {

namespace {

class HelpServiceImpl final : public HelpService, private RestClient {
public:
    using RestClient::RestClient;

    QCoro::Task<CardsResponse> getCard() override
    {
        return fetchJson<CardsResponse>(HttpRequest::get(QStringLiteral("/card")));
    }
};

} // namespace

TAMSEL_DI_MODULE(di_order::Features, help)
{
    getIt.registerFactory<HelpService>([&getIt] {
        return std::make_shared<HelpServiceImpl>(getIt.get<DioFactory>()->getDio(), AppConfig::instance().mainApiBase());
    });
    getIt.registerFactory<HelpRepository>([&getIt] { return std::make_shared<HelpRepository>(getIt.get<HelpService>()); });
    getIt.registerFactory<HelpCubit>([&getIt] { return std::make_shared<HelpCubit>(getIt.get<HelpRepository>()); });
}

} // namespace tamsel
