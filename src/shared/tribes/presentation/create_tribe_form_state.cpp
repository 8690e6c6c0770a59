/*
 * Gives the tribe sheet a new form holder at each start and turns the outcomes it reports into
 * signals, toasts and navigation. start takes the holder from m_source, follows it and then has it
 * filled; its later states arrive in onState. Without m_source start does nothing, while a missing
 * m_store only means that the tribe is loaded by id.
 */
#include "shared/tribes/presentation/create_tribe_form_state.h"

#include "core/bloc/run_detached.h"
#include "core/router/root_navigator.h"
#include "core/utilities/app_session.h"
#include "shared/account/current_user.h"
#include "shared/tribes/presentation/create_tribe_cubit.h"

#include <QQmlEngine>

namespace tamsel {

using namespace create_tribe;

CreateTribeFormState::CreateTribeFormState(QObject *parent)
    : CubitPageState(parent)
{
}

CreateTribeFormState::~CreateTribeFormState() = default;

void CreateTribeFormState::start(const QString &tribeId)
{
    if (isDisposed() || !m_source)
        return;
    std::shared_ptr<CreateTribeCubit> fresh = m_source();
    if (!fresh)
        return;
    QQmlEngine::setObjectOwnership(fresh.get(), QQmlEngine::CppOwnership);
    if (follow(fresh.get()))
        emit cubitChanged();
    // The former holder is let go only here, once follow and cubitChanged have dealt with the new
    // one, so it is still alive while the sheet moves over.
    m_owned = std::move(fresh);
    if (tribeId.isEmpty()) {
        m_owned->startCreating();
        return;
    }
    const SingleTribeData *record = m_store ? m_store->find(tribeId) : nullptr;
    if (record)
        runDetached(m_owned->initForm(*record), "tribe form");
    else
        m_owned->startEditing(tribeId); // the record is read first
}

void CreateTribeFormState::onState(const QString &)
{
    CreateTribeCubit *const holder = cubit();
    if (const auto *s = holder->stateAs<CreateTribeSuccess>()) {
        emit created();
        toast(s->message, ToastStates::success);
        // The success state is read for its message only, so the room's id comes from the user's
        // profile.
        const std::optional<TribeModel> tribe = m_user && m_user->profile() ? m_user->profile()->tribeData : std::nullopt;
        if (RootNavigator *navigator = rootNavigator())
            navigator->pushReplacement(QStringLiteral("/single-tribe"), tribe && tribe->id ? *tribe->id : QString());
    } else if (const auto *s = holder->stateAs<CreateTribeFailure>()) {
        toast(s->message, ToastStates::error);
    } else if (const auto *s = holder->stateAs<UpdateTribeSuccess>()) {
        emit updated();
        toast(s->message, ToastStates::success);
    } else if (const auto *s = holder->stateAs<UpdateTribeFailure>()) {
        toast(s->message, ToastStates::error);
    }
}

} // namespace tamsel
