#include "features/app_layout/presentation/layout_hooks.h"

#include "core/logging/app_log.h"

namespace tamsel {

namespace {

LayoutHooks unwiredHooks()
{
    LayoutHooks hooks;
    hooks.loadProfile = [](bool) { qCInfo(lcStartup) << "layout: profile load is not wired yet"; };
    hooks.firstFrameDrawn = [] { qCInfo(lcStartup) << "layout: first-frame notification routing is not wired yet"; };
    hooks.stopAudioPlayer = [] { qCInfo(lcStartup) << "layout: audio player stop is not wired yet"; };
    hooks.drawerProfile = []() -> std::optional<DrawerProfile> {
        qCInfo(lcStartup) << "layout: drawer profile is not wired yet";
        return std::nullopt;
    };
    hooks.shareText = [](const QString &) { qCInfo(lcStartup) << "layout: text sharing is not wired yet"; };
    return hooks;
}

} // namespace

LayoutHooks &layoutHooks()
{
    static LayoutHooks hooks = unwiredHooks();
    return hooks;
}

void resetLayoutHooks()
{
    layoutHooks() = unwiredHooks();
}

} // namespace tamsel
