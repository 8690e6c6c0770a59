#pragma once

#include "core/bloc/cubit.h"

#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tamsel {

class OfflineRepo;

namespace offline {
// The states of OfflineCubit: only the initial one.
struct OfflineState : BlocState {};

struct OfflineInitial final : OfflineState {
    TAMSEL_STATE_NAME(OfflineInitial)
};
} // namespace offline

// The main layout's offline holder. It has no operations; no page reads it.
class OfflineCubit : public Cubit {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Given by the route")

public:
    explicit OfflineCubit(std::shared_ptr<OfflineRepo> repository);

private:
    std::shared_ptr<OfflineRepo> m_repository;
};

} // namespace tamsel
