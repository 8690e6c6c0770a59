#pragma once

#include "core/di/service_locator.h"
#include "core/di/view_wiring.h"
#include "core/utilities/toast_service.h"

namespace tamsel {

// The wiring of a page state that uses its holder and the toast queue only, for its module:
// `wirePageToasts<SinglePostPageState>(getIt);`
template <class PageState> void wirePageToasts(ServiceLocator &getIt)
{
    ViewWiring::add<PageState>([&getIt](PageState &page) { page.setToastService(getIt.get<ToastService>()); });
}

} // namespace tamsel
