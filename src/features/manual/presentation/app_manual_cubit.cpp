/*
 * Loads the manual and reports the outcome twice: through property signals for QML bindings and
 * through emitted state objects. loadInstructions starts getInstructions without waiting, and that
 * ends in Loaded or Failed.
 */
#include "features/manual/presentation/app_manual_cubit.h"

#include "features/manual/data/repo/app_manual_repo.h"


namespace tamsel {

using namespace manual;

AppManualCubit::AppManualCubit(std::shared_ptr<AppManualRepo> repository)
    : Cubit(std::make_shared<AppManualInitial>()), m_repository(std::move(repository))
{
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
    const auto op = beginLoad(m_status, &AppManualCubit::statusChanged, LoadStatus::Loading, LoadStatus::Failed);
    emitNew<GetInstructionsLoading>();
    auto result = co_await m_repository->getInstructions();
    // The order matters: data() is read only after isSuccess, and the list only after its optional
    // is tested. An empty list passes.
    if (result.isSuccess() && result.data().success && result.data().data) {
        // The list is replaced and announced before the status turns Loaded, so a view reacting to
        // the status finds the new entries. A failed load keeps the earlier ones.
        m_instructions = *result.data().data;
        emit instructionsChanged();
        setStatus(m_status, LoadStatus::Loaded, &AppManualCubit::statusChanged);
        emitNew<GetInstructionsSuccess>();
        co_return;
    }
    // A refused answer, one without a list and a failed call all end here; the page then
    // shows its empty state.
    setStatus(m_status, LoadStatus::Failed, &AppManualCubit::statusChanged);
    emitNew<GetInstructionsFailure>();
}

void AppManualCubit::loadInstructions()
{
    runDetached(getInstructions(), "getInstructions");
}

} // namespace tamsel
