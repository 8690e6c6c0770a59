/*
 * Drives the dialog that pins a room message or edits an existing pin. start() loads a message
 * into the draft, selectPinType() and setText() change that draft, and confirm() sends it through
 * the gateway as a detached coroutine. The chosen type lives in the room cubit, while the message
 * id, wording and mode live here, so start() has to come before confirm(). Both requests share
 * m_saving and finish in settle(), which emits the result state and, on success, done().
 */
#include "features/tribe_chat/presentation/pinned_messages/tribe_pin_cubit.h"

#include "core/bloc/run_detached.h"
#include "core/logging/app_log.h"
#include "core/network/network_exceptions.h"
#include "core/utilities/toast_service.h"
#include "core/utilities/utils.h"
#include "features/tribe_chat/domain/pin_filter.h"
#include "features/tribe_chat/presentation/room/single_tribe_cubit.h"
#include "features/tribe_chat/presentation/member_actions/tribe_member_actions.h"
#include "features/tribe_chat/presentation/pinned_messages/tribe_pinned_messages_cubit.h"

namespace tamsel {

using namespace tribe_chat;

TribePinCubit::TribePinCubit(std::shared_ptr<TribeRoomGateway> gateway, std::shared_ptr<SingleTribeCubit> room,
                             std::shared_ptr<ToastService> toasts)
    : Cubit(std::make_shared<TribePinInitial>()), m_gateway(std::move(gateway)), m_room(std::move(room)), m_toasts(std::move(toasts))
{
    // The room asks for the pin types once, when it opens; the dialog offers what it holds.
    if (m_room) {
        connect(m_room.get(), &SingleTribeCubit::pinTypesChanged, this, &TribePinCubit::pinTypesChanged);
        // selectedIndex is looked up in the type list but notifies through draftChanged, so a new
        // list has to raise that signal too: the same id may now sit at another index.
        connect(m_room.get(), &SingleTribeCubit::pinTypesChanged, this, &TribePinCubit::draftChanged);
    }
}

const QList<TribesPinTypeModel> &TribePinCubit::types() const
{
    // Static because the method returns a reference; a local empty list would be gone before the
    // caller read it.
    static const QList<TribesPinTypeModel> none;
    return m_room ? m_room->pinTypes() : none;
}

void TribePinCubit::start(const QString &messageId, bool edit)
{
    m_messageId = messageId;
    m_edit = edit;
    m_voice = false;
    if (const TribeMessageModel *message = m_room ? m_room->room()->messages().find(messageId) : nullptr) {
        m_voice = !message->voiceMessageUrl.value_or(QString()).isEmpty();
        // A voice message keeps the wording held before: it is never sent for one.
        if (!m_voice)
            m_text = message->content.value_or(QString());
        // The message's own type wins. Without one, an edit clears the choice, while a new pin
        // keeps the type chosen last.
        if (message->pinType)
            setSelected(message->pinType->id);
        else if (edit)
            setSelected(std::nullopt);
    }
    emit draftChanged();
}

QVariantList TribePinCubit::pinTypes() const
{
    return pin_filter::typesForView(types());
}

int TribePinCubit::selectedIndex() const
{
    return pin_filter::indexOfType(types(), selectedPinType());
}

std::optional<QString> TribePinCubit::selectedPinType() const
{
    return m_room ? m_room->selectedPinType() : std::nullopt;
}

void TribePinCubit::setSelected(std::optional<QString> id)
{
    if (m_room)
        m_room->setSelectedPinType(std::move(id));
}

void TribePinCubit::selectPinType(int index)
{
    if (index < 0 || index >= types().size())
        return;
    setSelected(types().at(index).id);
    emit draftChanged();
    emitNew<SelectPinType>();
}

void TribePinCubit::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    emit draftChanged();
}

void TribePinCubit::confirm()
{
    // A voice message's edit passes even with an empty m_text, since only its type can change.
    if (!m_edit)
        runDetached(toggleMessagePin(), "pin message");
    else if (m_voice || !m_text.isEmpty())
        runDetached(editPinnedMessage(), "edit pin");
}

template <class Success, class Failure>
QCoro::Task<void> TribePinCubit::settle(QCoro::Task<NetworkResult<GeneralResponseModel>> call, const char *logText)
{
    QCoro::Task<TribeCallOutcome> settled = settleTribeCall(std::move(call), logText, m_toasts, [this] { return isClosed(); });
    const TribeCallOutcome outcome = co_await std::move(settled);
    // An unsettled outcome ends here, with neither a result state nor done().
    if (!outcome.settled)
        co_return;
    emitState(tribeCallEvent<Success, Failure>(outcome));
    if (outcome.ok)
        emit done();
}

QCoro::Task<void> TribePinCubit::toggleMessagePin()
{
    // op stays alive in the coroutine until the request has settled; when it tests false, nothing
    // is emitted or sent.
    const auto op = begin(m_saving, &TribePinCubit::savingChanged);
    if (!op || !m_room)
        co_return;
    emitNew<ToggleMessagePinLoading>();
    co_await settle<ToggleMessagePinSuccess, ToggleMessagePinFailure>(
        m_gateway->toggleMessagePin(m_room->tribeId(), m_messageId, selectedPinType()), "Toggle Message Pin Error");
}

QCoro::Task<void> TribePinCubit::editPinnedMessage()
{
    const auto op = begin(m_saving, &TribePinCubit::savingChanged);
    if (!op || !m_room)
        co_return;
    // For a voice message m_text may still hold another message's wording, so no content is passed
    // instead.
    const std::optional<QString> content = m_voice ? std::nullopt : std::optional<QString>(m_text);
    emitNew<EditPinnedMessageLoading>();
    co_await settle<EditPinnedMessageSuccess, EditPinnedMessageFailure>(
        m_gateway->editPinnedMessage(m_room->tribeId(), m_messageId, selectedPinType(), content), "Edit Pinned Message Error");
}

} // namespace tamsel
