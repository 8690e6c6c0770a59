#include "core/controllers/main_layout_tabs.h"
#include "core/di/injection.h"
#include "core/di/view_wiring.h"
#include "core/platform/audio_player/audio_player.h"
#include "core/platform/share/share_sheet.h"
#include "core/platform/url_launcher/outside_links.h"
#include "core/widget/audio_player/custom_audio_player_controller.h"
#include "core/widget/default_back_action.h"
#include "core/widget/linkified_text.h"
#include "core/widget/safe_html.h"
#include "core/widget/share_image.h"

namespace tamsel {

// What the shared views make: a card's picture to share, an audio player's state and the back
// button's action (which reaches the main layout's tabs where there is a layout).
TAMSEL_DI_MODULE(di_order::Core, core_views)
{
    ViewWiring::add<ShareImage>([&getIt](ShareImage &image) {
        image.wire(getIt.get<ShareSheet>());
    });
    ViewWiring::add<CustomAudioPlayerController>(
        [&getIt](CustomAudioPlayerController &controller) { controller.wire(getIt.get<AudioPlayer>()); });
    ViewWiring::add<LinkifiedText>([&getIt](LinkifiedText &text) { text.setOutsideLinks(getIt.get<OutsideLinks>()); });
    ViewWiring::add<DefaultBackAction>([&getIt](DefaultBackAction &action) {
        action.wire(getIt.isRegistered<MainLayoutTabs>() ? getIt.get<MainLayoutTabs>() : nullptr);
    });
}

// Each engine's SafeHtml opens links through the registry's OutsideLinks; the engine owns it.
SafeHtml *SafeHtml::create(QQmlEngine *, QJSEngine *)
{
    return new SafeHtml(getIt().get<OutsideLinks>());
}

} // namespace tamsel
