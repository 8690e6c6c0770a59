#include "features/manual/presentation/app_manual_cubit.h"

#include "features/manual/data/repo/app_manual_repo.h"

#include <QPointer>

namespace tamsel {

AppManualCubit::AppManualCubit(std::shared_ptr<AppManualRepo> repository)
    : Cubit(std::make_shared<AppManualInitial>()), m_repository(std::move(repository))
{
    connect(this, &Cubit::stateChanged, this, &AppManualCubit::instructionsChanged);
}

QVariantList AppManualCubit::instructionList() const
{
    QVariantList list;
    list.reserve(m_instructions.size());
    for (const InstructionModel &instruction : m_instructions)
        list.append(QVariant::fromValue(instruction));
    return list;
}

QCoro::Task<> AppManualCubit::getInstructions()
{
    emitNew<GetInstructionsLoading>();
    // The page may go away while the call runs: the call keeps its own repository and the
    // answer is dropped once the holder is gone.
    QPointer<AppManualCubit> self(this);
    const auto repository = m_repository;
    auto result = co_await repository->getInstructions();
    if (!self)
        co_return;
    if (result.isSuccess() && result.data().success && result.data().data) {
        m_instructions = *result.data().data;
        emitNew<GetInstructionsSuccess>();
        co_return;
    }
    // A refused answer, one without a list and a failed call all end here; the page then
    // shows its empty state.
    emitNew<GetInstructionsFailure>();
}

void AppManualCubit::loadInstructions()
{
    QCoro::connect(getInstructions(), this, [] {});
}

} // namespace tamsel
