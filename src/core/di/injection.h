#pragma once

#include "core/di/service_locator.h"

namespace tamsel {

// Which implementations of the platform layers the registry builds.
enum class PlatformEnvironment {
    Desktop, // this machine's forms (files, Qt Multimedia, desktop notifications, ...)
    Test,    // in-memory doubles that tests drive
};

PlatformEnvironment currentPlatformEnvironment();

// A group of registrations. Features add theirs with TAMSEL_DI_MODULE; modules run in
// ascending order, so a module registering singletons comes after the ones they need.
using DiModuleFn = void (*)(ServiceLocator &locator, PlatformEnvironment environment);

struct DiModuleRegistrar {
    DiModuleRegistrar(int order, const char *name, DiModuleFn fn);
};

namespace di_order {
constexpr int Platform = 0;   // platform layers (doubles in tests)
constexpr int Core = 10;      // HTTP, storage, sockets, notifications
constexpr int Features = 100; // repositories, services and state holders of the features
constexpr int Singletons = 900; // built at registration: after the environment's own forms
} // namespace di_order

// Resets the registry and makes every registration.
void configureDependencies(PlatformEnvironment environment = PlatformEnvironment::Desktop);

// End of a session: closes and resets the long-lived state holders of a session, so the
// next sign-in starts with fresh ones.
void removeSingletonDependencies();

// Lets a feature take part in removeSingletonDependencies: `close` runs in the order of
// `closeOrder`, every close before the first `reset`, and the resets in `resetOrder`.
using SessionResetFn = void (*)(ServiceLocator &locator);
struct SessionResetRegistrar {
    SessionResetRegistrar(int closeOrder, int resetOrder, SessionResetFn close, SessionResetFn reset);
};

// The session's holders, in the order they are closed and then reset.
namespace session_reset {
enum CloseOrder { RecordsClosed = 1, ArticlesClosed, VideosClosed, LibraryClosed, ChampionsClosed, PromisesClosed,
                  CounterClosed, VideoCategoriesClosed, BattleClosed };
enum ResetOrder { RecordsReset = 1, ArticlesReset, VideosReset, LibraryReset, VideoCategoriesReset, ChampionsReset,
                  PromisesReset, CounterReset, BattleReset };
} // namespace session_reset

// Closes the session's holder T, built first when nothing asked for it yet.
template <class T> void closeSessionHolder(ServiceLocator &locator)
{
    if (locator.isRegistered<T>())
        locator.get<T>()->close();
}

// Forgets the session's holder T: the next request builds a new one.
template <class T> void resetSessionHolder(ServiceLocator &locator)
{
    if (locator.isRegistered<T>())
        locator.resetLazySingleton<T>();
}

// The end-of-session step of the holder T.
#define TAMSEL_SESSION_HOLDER(T, closeOrder, resetOrder)                                                   \
    const SessionResetRegistrar TAMSEL_DI_CONCAT(sessionHolder_, T)(session_reset::closeOrder,              \
                                                                     session_reset::resetOrder,             \
                                                                     &closeSessionHolder<T>, &resetSessionHolder<T>)

} // namespace tamsel

#define TAMSEL_DI_CONCAT_(a, b) a##b
#define TAMSEL_DI_CONCAT(a, b) TAMSEL_DI_CONCAT_(a, b)

// Declares a registration module: TAMSEL_DI_MODULE(di_order::Features, forum) { ... }
// The body sees `getIt` (the locator) and `environment`.
#define TAMSEL_DI_MODULE(order, name)                                                              \
    static void TAMSEL_DI_CONCAT(tamselDiModule_, name)(::tamsel::ServiceLocator &, ::tamsel::PlatformEnvironment); \
    static const ::tamsel::DiModuleRegistrar TAMSEL_DI_CONCAT(tamselDiRegistrar_, name)(           \
        order, #name, &TAMSEL_DI_CONCAT(tamselDiModule_, name));                                   \
    static void TAMSEL_DI_CONCAT(tamselDiModule_, name)([[maybe_unused]] ::tamsel::ServiceLocator &getIt, \
                                                        [[maybe_unused]] ::tamsel::PlatformEnvironment environment)
