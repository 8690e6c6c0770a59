#pragma once

#include "core/bloc/cubit.h"
#include "core/models/paged_list_model.h"
#include "shared/tribe_chat/tribe_room_gateway.h"

#include <QCoroTask>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace tamsel {

class SingleTribeCubit;

namespace tribe_chat {
TAMSEL_SIMPLE_STATE(TribePinnedMessagesInitial)
TAMSEL_SIMPLE_STATE(SelectPinType)
TAMSEL_SIMPLE_STATE(FilterPinnedMessages)
} // namespace tribe_chat

// The pinned messages page of a room: one tab per pin type, the first chosen each time the
// page opens, and the pins filed under the chosen type, the latest pin first. Without pin
// types (none yet, or they did not load) it lists every pin. It follows the room's pins, so
// a pin or unpin while the page is open shows at once, and lists the room's own copies of the
// messages (its store), so a reaction on a listed pin repaints its row.
class TribePinnedMessagesCubit : public Cubit {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Taken from the registry")
    // [{id, name}]
    Q_PROPERTY(QVariantList pinTypes READ pinTypes NOTIFY pinTypesChanged)
    // The chosen tab (-1: none, every pin is listed).
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY filterChanged)
    Q_PROPERTY(PagedListModelBase *pins READ pinsList CONSTANT)

public:
    TribePinnedMessagesCubit(std::shared_ptr<TribeRoomGateway> gateway, std::shared_ptr<SingleTribeCubit> room);

    // The page opened: the first pin type's tab (the room's types).
    Q_INVOKABLE void open();
    Q_INVOKABLE void selectPinType(int index);

    QVariantList pinTypes() const;
    int selectedIndex() const;
    const std::optional<QString> &pinFilter() const { return m_filter; }
    PagedListModelBase *pinsList() const { return m_pins.get(); }
    const PagedListModel<TribeMessageModel> &pins() const { return *m_pins; }

signals:
    void pinTypesChanged();
    void filterChanged();

private:
    void filterPinnedMessages();
    void takeTypes();
    void roomTypesLoaded();

    std::shared_ptr<TribeRoomGateway> m_gateway;
    std::shared_ptr<SingleTribeCubit> m_room;
    QList<TribesPinTypeModel> m_types; // those with an id
    std::optional<QString> m_filter;
    std::unique_ptr<PagedListModel<TribeMessageModel>> m_pins;
};

} // namespace tamsel
