#include "features/rating/presentation/rating_dialog_state.h"

#include "core/platform/url_launcher/outside_links.h"
#include "core/utilities/utils.h"

namespace tamsel {

bool RatingDialogState::rateApp()
{
    return OutsideLinks::openAppOnStore();
}

} // namespace tamsel
