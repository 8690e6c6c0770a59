#pragma once

#include "core/bloc/cubit.h"
#include "shared/tribe_chat/tribe_room_gateway.h"

#include <QCoroTask>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace tamsel {

class SingleTribeCubit;
class ToastService;

namespace tribe_chat {
TAMSEL_SIMPLE_STATE(TribePinInitial)
TAMSEL_SIMPLE_STATE(EditPinnedMessageLoading)
TAMSEL_MESSAGE_STATE(EditPinnedMessageSuccess)
TAMSEL_MESSAGE_STATE(EditPinnedMessageFailure)
} // namespace tribe_chat

// The pin dialog of a room: pinning a message under one of the server's pin types, or editing
// a pinned message's type and (for a text message) its pinned wording. The pin types are the
// room's (asked once, when the room opens); the chosen type and the wording stay between dialogs, so the next pin
// starts with the last type chosen, and a voice message's edit never sends a wording.
class TribePinCubit : public Cubit {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Taken from the registry")
    // [{id, name}]
    Q_PROPERTY(QVariantList pinTypes READ pinTypes NOTIFY pinTypesChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY draftChanged)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY draftChanged)
    Q_PROPERTY(bool editMode READ editMode NOTIFY draftChanged)
    // Edit mode of a text message: the wording can be changed.
    Q_PROPERTY(bool showsText READ showsText NOTIFY draftChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY savingChanged)

public:
    TribePinCubit(std::shared_ptr<TribeRoomGateway> gateway, std::shared_ptr<SingleTribeCubit> room,
                  std::shared_ptr<ToastService> toasts);

    // Prepares the dialog for a room message: to pin it, or (`edit`) to edit its pin. The
    // wording starts from a text message's content; the type from the message's pin type,
    // else the one chosen last.
    Q_INVOKABLE void start(const QString &messageId, bool edit);
    Q_INVOKABLE void selectPinType(int index);
    // The dialog's confirm: pins, or saves the edit (an emptied wording of a text message
    // does nothing).
    Q_INVOKABLE void confirm();
    QCoro::Task<void> toggleMessagePin();
    QCoro::Task<void> editPinnedMessage();

    QVariantList pinTypes() const;
    int selectedIndex() const;
    // Held by the room: the next pin starts with it, and the options menu's unpin sends it.
    std::optional<QString> selectedPinType() const;
    QString text() const { return m_text; }
    void setText(const QString &text);
    bool editMode() const { return m_edit; }
    bool showsText() const { return m_edit && !m_voice; }
    bool saving() const { return m_saving; }

signals:
    void pinTypesChanged();
    void draftChanged();
    void savingChanged();
    // The pin or the edit went through: the dialog closes.
    void done();

private:
    const QList<TribesPinTypeModel> &types() const;
    // Awaits a pin or an edit (settleTribeCall) and emits its Success or Failure state.
    template <class Success, class Failure>
    QCoro::Task<void> settle(QCoro::Task<NetworkResult<GeneralResponseModel>> call, const char *logText);

    std::shared_ptr<TribeRoomGateway> m_gateway;
    std::shared_ptr<SingleTribeCubit> m_room;
    std::shared_ptr<ToastService> m_toasts;
    void setSelected(std::optional<QString> id);

    QString m_messageId;
    QString m_text;
    bool m_edit = false;
    bool m_voice = false;
    bool m_saving = false;
};

} // namespace tamsel
