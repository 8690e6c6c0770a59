#pragma once

#include "core/router/go_router.h"

#include <QList>

namespace tamsel {

// The holders that the main layout's route hands to the pages of its tabs. They belong to
// many features, so the application's root lists them and the layout takes them through the
// registry. A holder the route makes new is built only when a tab page first reads it and
// closes with the layout.
class AppLayoutHolders {
public:
    virtual ~AppLayoutHolders() = default;
    virtual QList<PageHolder> holders() const = 0;
};

} // namespace tamsel
