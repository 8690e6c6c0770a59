// Registrations and routes of the book library: the client, the device's copy, the
// repository, the holders, the library page, a category's books, the PDF reader and the two
// bookmarks pages.
#include "core/config/app_config.h"
#include "core/di/injection.h"
#include "core/helpers/database_helper.h"
#include "core/helpers/shared_pref_helper.h"
#include "core/network/dio_factory.h"
#include "core/network/download_service.h"
#include "core/platform/file_cache/file_cache.h"
#include "core/platform/pdf_document/pdf_document.h"
#include "core/router/go_router_config.h"
#include "core/router/page_arguments.h"
#include "core/utilities/toast_service.h"
#include "features/library/data/repo/bookmarks_repository.h"
#include "features/library/data/repo/library_local_service.h"
#include "features/library/data/repo/library_repository.h"
#include "features/library/domain/library_service.h"
#include "features/library/presentation/bookmarks/bookmarks_cubit.h"
#include "features/library/presentation/category_books/category_books_cubit.h"
#include "features/library/presentation/library_cubit.h"
#include "features/library/presentation/single_book/single_book_cubit.h"

namespace tamsel {

// Closing the main layout (also at logout) closes the library and forgets it: the next
// session, perhaps another user's, loads its own read marks.
TAMSEL_SESSION_HOLDER(LibraryCubit, LibraryClosed, LibraryReset);

// The factories capture the container by reference, so it must outlive them. Objects that hold
// state for several pages are registered as singletons, while thin wrappers and holders for a
// single page are built anew on request.
TAMSEL_DI_MODULE(di_order::Features, library)
{
    getIt.registerLazySingleton<LibraryService>([&getIt] {
        return LibraryService::create(getIt.get<DioFactory>()->getDio(), AppConfig::instance().mainApiBase());
    });
    // One instance serves all repositories, so they work on the same tables and the same stamp.
    getIt.registerLazySingleton<LibraryLocalService>(
        [&getIt] { return std::make_shared<LibraryLocalService>(getIt.get<DatabaseHelper>(), getIt.get<SharedPrefHelper>()); });
    // A repository holds nothing but shared pointers, so several can exist side by side. What they
    // have in common lives in the service, the device's copy and the file cache they are given.
    getIt.registerFactory<LibraryRepository>([&getIt] {
        return std::make_shared<LibraryRepository>(getIt.get<LibraryService>(), getIt.get<LibraryLocalService>(),
                                                   getIt.get<DownloadService>(), getIt.get<DioFactory>()->getDio(),
                                                   getIt.get<FileCache>());
    });
    // Single, because the library page and the category page both show it, and the category holder
    // below is handed the same object. Its state ends with the session through the registration
    // above.
    getIt.registerLazySingleton<LibraryCubit>([&getIt] {
        return std::make_shared<LibraryCubit>(getIt.get<LibraryRepository>(), getIt.get<ToastService>());
    });
    // Built anew for a category page so that one category's list does not carry over into the
    // next. The LibraryCubit passed in is the shared one, which connects it to the library page.
    getIt.registerFactory<CategoryBooksCubit>([&getIt] {
        return std::make_shared<CategoryBooksCubit>(getIt.get<LibraryRepository>(), getIt.get<LibraryCubit>());
    });
    getIt.registerFactory<BookmarksService>([&getIt] { return std::make_shared<BookmarksService>(getIt.get<DatabaseHelper>()); });
    // The service comes from its own factory, so repository and service are created as a pair;
    // both end up at the same database helper.
    getIt.registerFactory<BookmarksRepository>(
        [&getIt] { return std::make_shared<BookmarksRepository>(getIt.get<BookmarksService>()); });
    // One for the run.
    getIt.registerLazySingleton<BookmarksCubit>(
        [&getIt] { return std::make_shared<BookmarksCubit>(getIt.get<BookmarksRepository>(), getIt.get<ToastService>()); });
    // A new holder per opened book keeps the document and reading state of two books apart. The
    // bookmarks holder is the shared one, so the reader and the bookmarks pages work on the same
    // object.
    getIt.registerFactory<SingleBookCubit>([&getIt] {
        return std::make_shared<SingleBookCubit>(getIt.get<LibraryRepository>(), getIt.get<PdfDocument>(),
                                                 getIt.get<ToastService>(), getIt.get<BookmarksCubit>());
    });
}

TAMSEL_ROUTES(library)
{
    // The state parameter is unnamed because this route takes no argument. The string given with
    // the holder is the name the QML page knows it by, so the two must be changed together.
    routes.add(QStringLiteral("/library"), [](const GoRouterState &) {
        return RoutePage{GoRouterConfig::view(QStringLiteral("features/library/presentation/library_page.qml")),
                         {},
                         {GoRouterConfig::sharedHolder<LibraryCubit>(QStringLiteral("libraryCubit"))}};
    });
    // One category's books; the extra is the category's id.
    routes.add(QStringLiteral("/category-books"), [](const GoRouterState &state) {
        // Read before the page is described, so the page receives a plain int and need not
        // interpret the route's extra itself.
        const int categoryId = requiredArgument<int>(state);
        // Two lifetimes meet here: the library holder is shared with the library page, the
        // category holder belongs to this page alone.
        return RoutePage{GoRouterConfig::view(QStringLiteral("features/library/presentation/category_books/category_books_page.qml")),
                         {{QStringLiteral("categoryId"), categoryId}},
                         {GoRouterConfig::sharedHolder<LibraryCubit>(QStringLiteral("libraryCubit")),
                          GoRouterConfig::newHolder<CategoryBooksCubit>(QStringLiteral("categoryBooksCubit"))}};
    });
    // The reader; the extra is the book (a map of BookModel's fields).
    routes.add(QStringLiteral("/single-book"), [](const GoRouterState &state) {
        // The extra is passed on unconverted. BookModel's toVariantMap and fromVariantMap define
        // its keys, so a caller should build the map with the former.
        return RoutePage{GoRouterConfig::view(QStringLiteral("features/library/presentation/single_book/single_book_page.qml")),
                         {{QStringLiteral("book"), state.extra}},
                         {GoRouterConfig::newHolder<SingleBookCubit>(QStringLiteral("singleBookCubit")),
                          GoRouterConfig::sharedHolder<BookmarksCubit>(QStringLiteral("bookmarksCubit"))}};
    });
    // Every book's bookmarks.
    routes.add(QStringLiteral("/in-library-bookmarks"), [](const GoRouterState &) {
        // The same QML page serves both bookmark routes and is steered by two properties. Here -1
        // stands for no particular book, matching the empty optional that makes the repository
        // read every bookmark.
        return RoutePage{GoRouterConfig::view(QStringLiteral("features/library/presentation/bookmarks/bookmarks_page.qml")),
                         {{QStringLiteral("bookId"), -1}, {QStringLiteral("fromBook"), false}},
                         {GoRouterConfig::sharedHolder<BookmarksCubit>(QStringLiteral("bookmarksCubit"))}};
    });
    // The open book's bookmarks; the extra is the book's id.
    routes.add(QStringLiteral("/in-book-bookmarks"), [](const GoRouterState &state) {
        const int bookId = requiredArgument<int>(state);
        // With 12 as the extra, the page gets bookId 12 and fromBook true, which tells it that it
        // was opened from a reader and not from the library.
        return RoutePage{GoRouterConfig::view(QStringLiteral("features/library/presentation/bookmarks/bookmarks_page.qml")),
                         {{QStringLiteral("bookId"), bookId}, {QStringLiteral("fromBook"), true}},
                         {GoRouterConfig::sharedHolder<BookmarksCubit>(QStringLiteral("bookmarksCubit"))}};
    });
}

} // namespace tamsel
