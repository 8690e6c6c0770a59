/*
 * Asks the injected links to open the store page; without them the answer is false.
 */
#include "features/rating/presentation/rating_dialog_state.h"

#include "core/platform/url_launcher/outside_links.h"

namespace tamsel {

bool RatingDialogState::rateApp()
{
    return m_links && m_links->openAppOnStore();
}

} // namespace tamsel
