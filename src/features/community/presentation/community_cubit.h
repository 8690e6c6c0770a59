#pragma once

#include "core/bloc/cubit.h"

#include <QtQml/qqmlregistration.h>

namespace tamsel {

namespace community {
TAMSEL_SIMPLE_STATE(CommunityInitial)
} // namespace community

// The community tab's holder, made with the main layout. The tab is the forum page; its
// pages and its scroll position belong to the tab's view, so the holder keeps no data and
// stays in its initial state.
class CommunityCubit : public Cubit {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Taken from the registry")

public:
    CommunityCubit();
};

} // namespace tamsel
