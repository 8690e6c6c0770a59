#include "core/di/injection.h"
#include "core/di/view_wiring.h"
#include "core/platform/url_launcher/outside_links.h"
#include "features/rating/presentation/rating_dialog_state.h"

namespace tamsel {

// The rating dialog's state, which its view makes: the store page opens outside.
TAMSEL_DI_MODULE(di_order::Features, rating_views)
{
    ViewWiring::add<RatingDialogState>(
        [&getIt](RatingDialogState &dialog) { dialog.setOutsideLinks(getIt.get<OutsideLinks>()); });
}

} // namespace tamsel
