#pragma once

#include "core/di/service_locator.h"
#include "core/di/view_wiring.h"
#include "core/router/go_router.h"
#include "core/utilities/toast_service.h"

#include <functional>

namespace tamsel {

// The wiring of a page state that uses its holder and the toast queue only, for its module:
// `wirePageToasts<SinglePostPageState>(getIt);`
template <class PageState> void wirePageToasts(ServiceLocator &getIt)
{
    ViewWiring::add<PageState>([&getIt](PageState &page) { page.setToastService(getIt.get<ToastService>()); });
}

// For a page that ends its area's shared holder as it goes (the next visit starts afresh):
// unless a page on the stack still holds `holder` (the same page opened again above it, a
// registration page that replaced the login page), closes it and forgets the registry's
// `Holder` when it is that one (a later page may already hold a fresh one).
template <class Holder> std::function<void(Holder *)> sharedHolderRelease(ServiceLocator &getIt)
{
    return [&getIt](Holder *holder) {
        if (!holder || GoRouter::rootStackHolds(holder))
            return;
        holder->close();
        if (getIt.isBuilt<Holder>() && getIt.get<Holder>().get() == holder)
            getIt.resetLazySingleton<Holder>();
    };
}

} // namespace tamsel
