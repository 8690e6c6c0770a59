#include "features/rating/presentation/rating_dialog_state.h"

#include "core/di/service_locator.h"
#include "core/logging/app_log.h"
#include "core/platform/store_review/store_review.h"

namespace tamsel {

bool RatingDialogState::rateApp()
{
    const auto review = getIt().get<StoreReview>();
    if (!review->isAvailable()) {
        qCInfo(lcPlatform) << "the store review is not available here";
        return false;
    }
    return review->openStoreListing();
}

} // namespace tamsel
