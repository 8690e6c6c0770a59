/*
 * Runs the edit and delete actions of the single note page. Both pass through whenOnline(), which
 * awaits the connectivity check and then calls the given member function or shows a refusal.
 * Deletion takes two steps: askDelete() leads to the deleteRequested signal, and confirmDelete()
 * starts the request, whose outcome comes back through onState().
 */
#include "features/recovery_notes/presentation/single_recovery_note_page_state.h"

#include "core/bloc/run_detached.h"
#include "core/network/network_info.h"
#include "core/router/go_router.h"
#include "core/router/go_router_config.h"
#include "features/recovery_notes/presentation/recovery_notes_cubit.h"

#include <QCoroTask>
#include <QPointer>

namespace tamsel {

using namespace recovery_notes;

SingleRecoveryNotePageState::SingleRecoveryNotePageState(QObject *parent) : CubitPageState(parent) {}

SingleRecoveryNotePageState::~SingleRecoveryNotePageState() = default;

void SingleRecoveryNotePageState::setCubit(RecoveryNotesCubit *cubit)
{
    if (follow(cubit))
        emit cubitChanged();
}

GoRouter *SingleRecoveryNotePageState::router() const
{
    return m_router ? m_router : GoRouterConfig::router();
}

void SingleRecoveryNotePageState::edit()
{
    runDetached(whenOnline(tr("You must be online to edit note"),
                           &SingleRecoveryNotePageState::openEditor),
                "note edit");
}

void SingleRecoveryNotePageState::askDelete()
{
    runDetached(whenOnline(tr("You must be online to delete note"),
                           &SingleRecoveryNotePageState::requestDelete),
                "note deletion");
}

// Runs the action when the device is online; offline it shows the refusal instead.
QCoro::Task<void> SingleRecoveryNotePageState::whenOnline(QString refusal, void (SingleRecoveryNotePageState::*action)())
{
    // The page can be destroyed while the check is awaited, and the coroutine would then resume
    // with a dangling this. The guard is a local, so it can still be read at that point.
    const QPointer<SingleRecoveryNotePageState> self(this);
    // The local shared pointer keeps the checker alive through the await, even if the page goes
    // away.
    const std::shared_ptr<NetworkInfo> info = m_networkInfo;
    // Without a checker this stays false, so the action is refused as if offline.
    bool online = false;
    if (info) {
        auto check = info->checkConnectivity();
        online = co_await std::move(check);
    }
    // self is tested first, because isDisposed() is itself a call on the page.
    if (!self || isDisposed())
        co_return;
    if (!online) {
        toast(refusal, ToastStates::error);
        co_return;
    }
    (this->*action)();
}

void SingleRecoveryNotePageState::openEditor()
{
    RecoveryNotesCubit *const holder = cubit();
    // The note is looked up after the connectivity check, and a reload in the meantime may have
    // cleared it.
    if (!holder || !holder->shownNote())
        return;
    // The variant holds a copy of the note, so a later reload does not alter what the form was
    // given.
    router()->push(QStringLiteral("/addRecoveryNote"), QVariant::fromValue(*holder->shownNote()));
}

void SingleRecoveryNotePageState::requestDelete()
{
    emit deleteRequested();
}

void SingleRecoveryNotePageState::confirmDelete()
{
    if (RecoveryNotesCubit *const holder = cubit())
        runDetached(holder->deleteNote(), "deleteNote");
}

void SingleRecoveryNotePageState::onState(const QString &)
{
    RecoveryNotesCubit *const holder = cubit();
    if (const auto *s = holder->stateAs<DeleteNoteSuccess>()) {
        router()->pop();
        toast(s->message, ToastStates::success);
    } else if (const auto *s = holder->stateAs<DeleteNoteError>()) {
        toast(s->message, ToastStates::error);
    }
}

} // namespace tamsel
