#pragma once

#include "core/bloc/load_status.h"
#include "core/bloc/cubit.h"
#include "features/manual/data/models/app_instructions_response.h"

#include <QCoroTask>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tamsel {

class AppManualRepo;

namespace manual {
// The states of AppManualCubit; none carries data.
struct AppManualState : BlocState {};

struct AppManualInitial final : AppManualState {
    TAMSEL_STATE_NAME(AppManualInitial)
};
struct GetInstructionsLoading final : AppManualState {
    TAMSEL_STATE_NAME(GetInstructionsLoading)
};
struct GetInstructionsSuccess final : AppManualState {
    TAMSEL_STATE_NAME(GetInstructionsSuccess)
};
struct GetInstructionsFailure final : AppManualState {
    TAMSEL_STATE_NAME(GetInstructionsFailure)
};
} // namespace manual

// Loads the app manual and keeps its instructions.
class AppManualCubit : public Cubit {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Given by the route")
    // The kept instructions (InstructionModel values) in the order received.
    Q_PROPERTY(QVariantList instructions READ instructionList NOTIFY instructionsChanged)
    // Where the load stands.
    Q_PROPERTY(tamsel::LoadStatusQml::Value status READ status NOTIFY statusChanged)

public:
    explicit AppManualCubit(std::shared_ptr<AppManualRepo> repository);

    const QList<InstructionModel> &instructions() const { return m_instructions; }
    QVariantList instructionList() const;
    LoadStatus status() const { return m_status; }

    QCoro::Task<> getInstructions();

    // For the page: loads the manual without waiting.
    Q_INVOKABLE void loadInstructions();

signals:
    void instructionsChanged();
    void statusChanged();

private:
    std::shared_ptr<AppManualRepo> m_repository;
    QList<InstructionModel> m_instructions;
    LoadStatus m_status = LoadStatus::Idle;
};

} // namespace tamsel
