/*
 * Collects registration modules and session-end steps from static registrar objects, then runs
 * them on demand in a fixed order. The registrars only append to lists; nothing reaches the
 * locator until configureDependencies empties it and runs the modules. At the end of a session
 * removeSingletonDependencies goes through the steps twice, first closing and then resetting.
 */
#include "core/di/injection.h"

#include "core/di/environment_overlay.h"
#include "core/di/view_wiring.h"
#include "core/logging/app_log.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <vector>

namespace tamsel {

namespace {

struct Module {
    int order;
    const char *name;
    DiModuleFn fn;
};

struct ResetStep {
    int closeOrder;
    int resetOrder;
    SessionResetFn close;
    SessionResetFn reset;
};

// A function-local static is built on first use. The registrars are static objects in many source
// files, whose construction order across files is unspecified, so a plain global list could be
// appended to before it exists.
std::vector<Module> &modules()
{
    static std::vector<Module> list;
    return list;
}

std::vector<ResetStep> &resetSteps()
{
    static std::vector<ResetStep> list;
    return list;
}

PlatformEnvironment &environmentSlot()
{
    static PlatformEnvironment env = PlatformEnvironment::Desktop;
    return env;
}

std::map<PlatformEnvironment, DiModuleFn> &overlays()
{
    static std::map<PlatformEnvironment, DiModuleFn> map;
    return map;
}

} // namespace

void setEnvironmentOverlay(PlatformEnvironment environment, DiModuleFn overlay)
{
    // A later overlay for the same environment replaces the earlier one. It is read only in
    // configureDependencies, so it must be set before that runs.
    overlays()[environment] = overlay;
}

DiModuleRegistrar::DiModuleRegistrar(int order, const char *name, DiModuleFn fn)
{
    // Only the name's pointer is kept, so the text must live as long as the program;
    // TAMSEL_DI_MODULE passes a literal.
    modules().push_back(Module{order, name, fn});
}

SessionResetRegistrar::SessionResetRegistrar(int closeOrder, int resetOrder, SessionResetFn close,
                                             SessionResetFn reset)
{
    resetSteps().push_back(ResetStep{closeOrder, resetOrder, close, reset});
}

PlatformEnvironment currentPlatformEnvironment()
{
    return environmentSlot();
}

void configureDependencies(PlatformEnvironment environment)
{
    // Set before any module runs, so currentPlatformEnvironment already answers correctly during
    // registration.
    environmentSlot() = environment;
    ServiceLocator &locator = getIt();
    locator.reset();
    ViewWiring::clear();
    std::vector<Module> ordered = modules();
    // Modules of equal order keep the sequence in which they registered, which across source files
    // is unspecified, so they must not depend on one another's turn.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const Module &a, const Module &b) { return a.order < b.order; });
    // The singletons are built as they are registered, so they come last, after the
    // environment's own forms of what they are built from.
    const auto singletons = std::find_if(ordered.begin(), ordered.end(),
                                         [](const Module &m) { return m.order >= di_order::Singletons; });
    // Orders 0, 10 and 100 run here, then the overlay, then those from 900 up.
    for (auto m = ordered.begin(); m != singletons; ++m)
        m->fn(locator, environment);
    if (environment != PlatformEnvironment::Desktop) {
        const auto overlay = overlays().find(environment);
        // A null function counts as no overlay. The throw comes after the modules below Singletons
        // have already registered.
        if (overlay == overlays().end() || !overlay->second)
            throw std::logic_error("no registrations installed for this platform environment");
        overlay->second(locator, environment);
    }
    for (auto m = singletons; m != ordered.end(); ++m)
        m->fn(locator, environment);
    const auto c = locator.counts();
    qCDebug(lcStartup) << "registry:" << c.total() << "registrations (" << c.factories << "factories,"
                       << c.lazySingletons << "lazy singletons," << c.singletons << "singletons)";
}

void removeSingletonDependencies()
{
    std::vector<ResetStep> steps = resetSteps();
    std::stable_sort(steps.begin(), steps.end(),
                     [](const ResetStep &a, const ResetStep &b) { return a.closeOrder < b.closeOrder; });
    // Every holder is closed before any is reset, so one that reaches for another while closing
    // still finds the existing instance.
    for (const ResetStep &s : steps)
        s.close(getIt());
    // The two orders differ: the video categories close eighth but reset fifth. Steps with equal
    // reset order stay in closing order.
    std::stable_sort(steps.begin(), steps.end(),
                     [](const ResetStep &a, const ResetStep &b) { return a.resetOrder < b.resetOrder; });
    for (const ResetStep &s : steps)
        s.reset(getIt());
}

} // namespace tamsel
