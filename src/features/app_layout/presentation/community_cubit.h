#pragma once

#include "core/bloc/cubit.h"

#include <QtQml/qqmlregistration.h>

namespace tamsel {

namespace community {
TAMSEL_SIMPLE_STATE(CommunityInitial)
} // namespace community

// The community tab's holder, made with the main layout: the tab's pages and scrolling are its
// view's own, so it keeps nothing and stays in its initial state.
class CommunityCubit : public Cubit {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Taken from the registry")

public:
    CommunityCubit();
};

} // namespace tamsel
