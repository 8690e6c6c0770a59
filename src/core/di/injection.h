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
constexpr int Singletons = 900;
} // namespace di_order

// Resets the registry and makes every registration.
void configureDependencies(PlatformEnvironment environment = PlatformEnvironment::Desktop);

// End of a session: closes and resets the long-lived state holders of a session, so the
// next sign-in starts with fresh ones.
void removeSingletonDependencies();

// Lets a feature take part in removeSingletonDependencies: `closeAndReset` closes the
// holder (building it when needed) and resets its registration. `order` sets the position.
using SessionResetFn = void (*)(ServiceLocator &locator);
struct SessionResetRegistrar {
    SessionResetRegistrar(int closeOrder, int resetOrder, SessionResetFn close, SessionResetFn reset);
};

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
