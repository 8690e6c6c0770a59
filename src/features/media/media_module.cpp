// Registrations and routes of the media section: the sessions' and videos' clients and
// repositories, the process-wide holders (the sessions list, the video playlists, the single
// playlists and the one player), the mini-player's source, and the media page, the category
// pages, the player page and the favourites.
#include "core/config/app_config.h"
#include "core/controllers/now_playing/now_playing.h"
#include "core/di/injection.h"
#include "core/helpers/database_helper.h"
#include "core/network/dio_factory.h"
#include "core/platform/audio_player/audio_player.h"
#include "core/platform/url_launcher/outside_links.h"
#include "core/platform/web_engine/web_engine_runtime.h"
#include "core/router/go_router_config.h"
#include "core/utilities/toast_service.h"
#include "features/media/data/repo/media_local_service.h"
#include "features/media/data/repo/media_repos.h"
#include "features/media/domain/media_services.h"
#include "features/media/presentation/favourites/favourites_cubit.h"
#include "features/media/presentation/media_cubit.h"
#include "features/media/presentation/record_player/record_player_cubit.h"
#include "features/media/presentation/records/records_cubit.h"
#include "features/media/presentation/videos/videos_cubit.h"

#include <QJSEngine>

namespace tamsel {

namespace {

// The mini-player shows the process-wide player's session while its page is not open.
class RecordNowPlaying final : public NowPlaying {
public:
    explicit RecordNowPlaying(std::shared_ptr<RecordPlayerCubit> player) : m_player(std::move(player))
    {
        connect(m_player.get(), &RecordPlayerCubit::recordChanged, this, &NowPlaying::changed);
        connect(m_player.get(), &RecordPlayerCubit::indicatorChanged, this, &NowPlaying::changed);
    }
    bool shown() const override { return m_player->miniPlayerShown(); }
    QString image() const override
    {
        const auto &record = m_player->currentRecord();
        return record ? record->image.value_or(QString()) : QString();
    }
    QString title() const override
    {
        const auto &record = m_player->currentRecord();
        return record ? record->title.value_or(QString()) : QString();
    }
    QString route() const override { return QStringLiteral("/records-player"); }

private:
    std::shared_ptr<RecordPlayerCubit> m_player;
};

// The video marks (likes and watched marks) are the member's: the next session, perhaps
// another member's, loads its own.
const SessionResetRegistrar videoMarksSessionReset(
    100, 100, [](ServiceLocator &) {},
    [](ServiceLocator &locator) {
        if (locator.isRegistered<VideoMarksStore>())
            locator.resetLazySingleton<VideoMarksStore>();
    });

} // namespace

TAMSEL_SESSION_HOLDER(RecordsCubit, RecordsClosed, RecordsReset);
TAMSEL_SESSION_HOLDER(VideosCubit, VideosClosed, VideosReset);
TAMSEL_SESSION_HOLDER(CategoryVideosCubit, VideoCategoriesClosed, VideoCategoriesReset);

TAMSEL_DI_MODULE(di_order::Features, media)
{
    getIt.registerLazySingleton<SessionsService>([&getIt] {
        return SessionsService::create(getIt.get<DioFactory>()->getDio(), AppConfig::instance().mainApiBase());
    });
    getIt.registerLazySingleton<MediaLocalService>(
        [&getIt] { return std::make_shared<MediaLocalService>(getIt.get<DatabaseHelper>()); });
    getIt.registerLazySingleton<MediaService>([&getIt] {
        return MediaService::create(getIt.get<DioFactory>()->getDio(), AppConfig::instance().mainApiBase());
    });
    getIt.registerLazySingleton<SessionsRepo>([&getIt] { return std::make_shared<SessionsRepo>(getIt.get<SessionsService>()); });
    getIt.registerFactory<MediaRepository>([&getIt] { return std::make_shared<MediaRepository>(getIt.get<MediaService>()); });
    // The session the player plays, held once for the player and the records holder's likes.
    getIt.registerLazySingleton<SessionStore>([] { return makeSessionStore(); });
    getIt.registerLazySingleton<RecordsCubit>(
        [&getIt] { return std::make_shared<RecordsCubit>(getIt.get<SessionsRepo>(), getIt.get<SessionStore>()); });
    // A video's watched and liked marks: the full list sets them, the single playlists show them.
    getIt.registerLazySingleton<VideoMarksStore>([] { return makeVideoMarksStore(); });
    getIt.registerLazySingleton<VideosCubit>([&getIt] {
        return std::make_shared<VideosCubit>(getIt.get<MediaRepository>(), getIt.get<VideoMarksStore>(),
                                             getIt.get<OutsideLinks>());
    });
    getIt.registerLazySingleton<CategoryVideosCubit>([&getIt] {
        // After a failed load, a playlist shows the videos the full list holds for it.
        auto fullList = [&getIt](int categoryId) {
            for (const MediaCategoryModel &category : getIt.get<VideosCubit>()->categories())
                if (category.id.value_or(0) == categoryId)
                    return category.videos.value_or(QList<VideoModel>{});
            return QList<VideoModel>{};
        };
        return std::make_shared<CategoryVideosCubit>(getIt.get<MediaRepository>(), getIt.get<VideoMarksStore>(), fullList);
    });
    // The player outlives a session; a like goes through the records holder of the session.
    getIt.registerLazySingleton<RecordPlayerCubit>([&getIt] {
        return std::make_shared<RecordPlayerCubit>(getIt.get<AudioPlayer>(), [&getIt] { return getIt.get<RecordsCubit>(); },
                                                   getIt.get<SessionStore>());
    });
    getIt.registerFactory<MediaCubit>([] { return std::make_shared<MediaCubit>(); });
    getIt.registerFactory<FavouritesService>([&getIt] {
        return FavouritesService::create(getIt.get<DioFactory>()->getDio(), AppConfig::instance().mainApiBase());
    });
    getIt.registerFactory<FavouritesRepo>([&getIt] { return std::make_shared<FavouritesRepo>(getIt.get<FavouritesService>()); });
    getIt.registerFactory<FavouritesCubit>(
        [&getIt] { return std::make_shared<FavouritesCubit>(getIt.get<FavouritesRepo>(), getIt.get<WebEngineRuntime>()); });
    getIt.registerLazySingleton<NowPlaying>(
        [&getIt] { return std::make_shared<RecordNowPlaying>(getIt.get<RecordPlayerCubit>()); });
}

// The mini-player's NowPlaying is the registry's, never an instance of the engine's own.
NowPlaying *NowPlaying::create(QQmlEngine *, QJSEngine *)
{
    NowPlaying *playing = getIt().get<NowPlaying>().get();
    QJSEngine::setObjectOwnership(playing, QJSEngine::CppOwnership);
    return playing;
}

TAMSEL_ROUTES(media)
{
    const auto records = [] { return GoRouterConfig::sharedHolder<RecordsCubit>(QStringLiteral("recordsCubit")); };
    const auto player = [] { return GoRouterConfig::sharedHolder<RecordPlayerCubit>(QStringLiteral("recordPlayerCubit")); };
    const auto videos = [] { return GoRouterConfig::sharedHolder<VideosCubit>(QStringLiteral("videosCubit")); };
    const auto playlists = [] {
        return GoRouterConfig::sharedHolder<CategoryVideosCubit>(QStringLiteral("categoryVideosCubit"));
    };
    routes.add(QStringLiteral("/media"), [=](const GoRouterState &) {
        return RoutePage{GoRouterConfig::view(QStringLiteral("features/media/presentation/media_page.qml")),
                         {},
                         {GoRouterConfig::newHolder<MediaCubit>(QStringLiteral("mediaCubit")), videos(), playlists(),
                          records(), player()}};
    });
    // The extra is the playlist as the media page lists it ({categoryId, title, ...}).
    routes.add(QStringLiteral("/category-media"), [=](const GoRouterState &state) {
        return RoutePage{GoRouterConfig::view(QStringLiteral("features/media/presentation/category_media/category_media_page.qml")),
                         {{QStringLiteral("category"), state.extra.toMap()}},
                         {playlists(), videos()}};
    });
    routes.add(QStringLiteral("/records-player"), [=](const GoRouterState &) {
        return RoutePage{GoRouterConfig::view(QStringLiteral("features/media/presentation/record_player/records_player_screen.qml")),
                         {},
                         {player(), records()}};
    });
    routes.add(QStringLiteral("/favourites"), [=](const GoRouterState &) {
        return RoutePage{GoRouterConfig::view(QStringLiteral("features/media/presentation/favourites/favourites_page.qml")),
                         {},
                         {GoRouterConfig::newHolder<FavouritesCubit>(QStringLiteral("favouritesCubit")), records(), player()}};
    });
    // The extra is the category as the sessions list holds it ({categoryId, title, ...}).
    routes.add(QStringLiteral("/category-records"), [=](const GoRouterState &state) {
        return RoutePage{GoRouterConfig::view(QStringLiteral("features/media/presentation/category_media/category_records_screen.qml")),
                         {{QStringLiteral("category"), state.extra.toMap()}},
                         {records(), player()}};
    });
}

} // namespace tamsel
