// Registrations and routes of the pictures library: the client, the device's copy, the
// repository, the process-wide holder, the main layout's first load, the grid page and the
// full-screen page of one picture.
#include "core/config/app_config.h"
#include "core/controllers/remote_pictures_loader.h"
#include "core/di/injection.h"
#include "core/di/view_wiring.h"
#include "core/helpers/cache_manager_helper.h"
#include "core/helpers/database_helper.h"
#include "core/helpers/shared_pref_helper.h"
#include "core/network/dio_factory.h"
#include "core/network/download_service.h"
#include "core/platform/photo_library/photo_library.h"
#include "core/router/go_router_config.h"
#include "features/pictures/data/repo/pictures_local_service.h"
#include "features/pictures/data/repo/pictures_repo.h"
#include "features/pictures/domain/pictures_service.h"
#include "features/pictures/presentation/pictures_cubit.h"
#include "features/pictures/presentation/picture_view_state.h"

namespace tamsel {

namespace {

class PicturesCubitLoader final : public RemotePicturesLoader {
public:
    void loadRemotePictures() override { getIt().get<PicturesCubit>()->load(); }
};

} // namespace

TAMSEL_DI_MODULE(di_order::Features, pictures)
{
    // One for the process: not closed or reset at logout.
    getIt.registerLazySingleton<PicturesCubit>([&getIt] {
        return std::make_shared<PicturesCubit>(getIt.get<PicturesRepo>(), getIt.get<PhotoLibrary>(), getIt.get<CacheManagerHelper>());
    });
    getIt.registerFactory<RemotePicturesLoader>([] { return std::make_shared<PicturesCubitLoader>(); });
    // The home page's picture card, which its view makes.
    ViewWiring::add<HomePictureState>([&getIt](HomePictureState &card) { card.setCubit(getIt.get<PicturesCubit>()); });
}

TAMSEL_ROUTES(pictures)
{
    routes.add(QStringLiteral("/pictures"), [](const GoRouterState &) {
        return RoutePage{GoRouterConfig::view(QStringLiteral("features/pictures/presentation/pictures_screen.qml")),
                         {},
                         {GoRouterConfig::sharedHolder<PicturesCubit>(QStringLiteral("picturesCubit"))}};
    });
    // One picture full screen; the extra is its address.
    routes.add(QStringLiteral("/picture-full-screen"), [](const GoRouterState &state) {
        return RoutePage{GoRouterConfig::view(QStringLiteral("features/pictures/presentation/picture_full_screen.qml")),
                         {{QStringLiteral("address"), state.extra.toString()}},
                         {GoRouterConfig::sharedHolder<PicturesCubit>(QStringLiteral("picturesCubit"))}};
    });
}

// The pictures' client, local copy and repository are made once, at start.
TAMSEL_DI_MODULE(di_order::Singletons, pictures_singletons)
{
    getIt.registerSingleton<PicturesService>([&getIt] {
        return PicturesService::create(getIt.get<DioFactory>()->getDio(), AppConfig::instance().mainApiBase());
    });
    getIt.registerSingleton<PicturesLocalService>(
        [&getIt] { return std::make_shared<PicturesLocalService>(getIt.get<DatabaseHelper>(), getIt.get<CacheManagerHelper>()); });
    getIt.registerSingleton<PicturesRepo>([&getIt] {
        return std::make_shared<PicturesRepo>(getIt.get<PicturesService>(), getIt.get<PicturesLocalService>(),
                                              getIt.get<DownloadService>(), getIt.get<SharedPrefHelper>());
    });
}

} // namespace tamsel
