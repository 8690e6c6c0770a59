#include "features/rating/presentation/rating_dialog_state.h"

#include "core/utilities/utils.h"

namespace tamsel {

bool RatingDialogState::rateApp()
{
    return Utils::openAppOnStore();
}

} // namespace tamsel
