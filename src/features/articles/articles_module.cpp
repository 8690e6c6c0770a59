// Registrations and routes of the articles: the client, the repository, the holders, the
// articles page, a category's page and the reader.
#include "core/bloc/page_state_wiring.h"
#include "core/config/app_config.h"
#include "core/di/injection.h"
#include "core/network/dio_factory.h"
#include "core/platform/file_cache/file_cache.h"
#include "core/router/go_router_config.h"
#include "core/router/page_arguments.h"
#include "features/articles/data/repo/articles_repository.h"
#include "features/articles/domain/articles_service.h"
#include "features/articles/presentation/articles_cubit.h"
#include "features/articles/presentation/articles_page_state.h"
#include "features/articles/presentation/category_articles_cubit.h"
#include "features/articles/presentation/single_article_cubit.h"

namespace tamsel {

// Closing the main layout (also at logout) closes the categories and forgets them: the next
// session, perhaps another user's, loads its own likes and read marks.
TAMSEL_SESSION_HOLDER(ArticlesCubit, ArticlesClosed, ArticlesReset);

TAMSEL_DI_MODULE(di_order::Features, articles)
{
    getIt.registerLazySingleton<ArticlesCubit>(
        [&getIt] { return std::make_shared<ArticlesCubit>(getIt.get<ArticlesRepository>(), getIt.get<FileCache>()); });
    // The categories' pages, shared by the articles page's tabs and the category page opened
    // over it; the articles page ends them as it goes.
    getIt.registerLazySingleton<CategoryArticlesCubit>([&getIt] {
        return std::make_shared<CategoryArticlesCubit>(getIt.get<ArticlesRepository>(), getIt.get<ArticlesCubit>());
    });
    ViewWiring::add<ArticlesPageState>(
        [&getIt](ArticlesPageState &page) { page.setHolderRelease(sharedHolderRelease<CategoryArticlesCubit>(getIt)); });
    getIt.registerFactory<SingleArticleCubit>(
        [&getIt] { return std::make_shared<SingleArticleCubit>(getIt.get<ArticlesRepository>()); });
}

TAMSEL_ROUTES(articles)
{
    routes.add(QStringLiteral("/articles"), [](const GoRouterState &) {
        return RoutePage{GoRouterConfig::view(QStringLiteral("features/articles/presentation/articles_page.qml")),
                         {},
                         {GoRouterConfig::sharedHolder<ArticlesCubit>(QStringLiteral("articlesCubit")),
                          GoRouterConfig::sharedHolder<CategoryArticlesCubit>(QStringLiteral("categoryArticlesCubit"))}};
    });
    // One category's articles; the extra is CategoryArticlesArgs.
    routes.add(QStringLiteral("/category-articles"), [](const GoRouterState &state) {
        const auto args = requiredArgument<CategoryArticlesArgs>(state);
        return RoutePage{
            GoRouterConfig::view(QStringLiteral("features/articles/presentation/category_articles_page.qml")),
            {{QStringLiteral("categoryTitle"), args.title}, {QStringLiteral("categoryId"), args.categoryId}},
            {GoRouterConfig::sharedHolder<ArticlesCubit>(QStringLiteral("articlesCubit")),
             GoRouterConfig::sharedHolder<CategoryArticlesCubit>(QStringLiteral("categoryArticlesCubit"))}};
    });
    // The reader; the extra is SingleArticleArgs.
    routes.add(QStringLiteral("/single-article"), [](const GoRouterState &state) {
        const auto args = requiredArgument<SingleArticleArgs>(state);
        return RoutePage{GoRouterConfig::view(QStringLiteral("features/articles/presentation/single_article_page.qml")),
                         {{QStringLiteral("article"), args.article},
                          {QStringLiteral("fromFavourites"), args.fromFavourites},
                          {QStringLiteral("pageTitle"), args.title}},
                         {GoRouterConfig::sharedHolder<ArticlesCubit>(QStringLiteral("articlesCubit")),
                          GoRouterConfig::newHolder<SingleArticleCubit>(QStringLiteral("singleArticleCubit"))}};
    });
}

// The articles' client and repository are made once, at start.
TAMSEL_DI_MODULE(di_order::Singletons, articles_singletons)
{
    getIt.registerSingleton<ArticlesService>([&getIt] {
        return ArticlesService::create(getIt.get<DioFactory>()->getDio(), AppConfig::instance().mainApiBase());
    });
    getIt.registerSingleton<CacheArticlesService>([] { return std::make_shared<CacheArticlesService>(); });
    getIt.registerSingleton<ArticlesRepository>([&getIt] {
        return std::make_shared<ArticlesRepository>(getIt.get<ArticlesService>(), getIt.get<CacheArticlesService>());
    });
}

} // namespace tamsel
