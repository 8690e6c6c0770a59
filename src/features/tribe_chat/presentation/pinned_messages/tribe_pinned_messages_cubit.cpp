#include "features/tribe_chat/presentation/pinned_messages/tribe_pinned_messages_cubit.h"

#include "features/tribe_chat/domain/pin_filter.h"
#include "features/tribe_chat/presentation/room/single_tribe_cubit.h"

namespace tamsel {

using namespace tribe_chat;

TribePinnedMessagesCubit::TribePinnedMessagesCubit(std::shared_ptr<TribeRoomGateway> gateway, std::shared_ptr<SingleTribeCubit> room)
    : Cubit(std::make_shared<TribePinnedMessagesInitial>()),
      m_gateway(std::move(gateway)),
      m_room(std::move(room)),
      // The room's messages: a reaction on a pinned message repaints its row here too.
      m_pins(m_room ? std::make_unique<PagedListModel<TribeMessageModel>>(m_room->pins()->store(), m_room->room()->messages().roles())
                    : std::make_unique<PagedListModel<TribeMessageModel>>([](const TribeMessageModel &m) { return m.id; },
                                                                          ChatRoomMessages::messageRoles()))
{
    m_pins->setHasMore(false);
    if (!m_room)
        return;
    connect(m_room->pins(), &TribePins::changed, this, &TribePinnedMessagesCubit::filterPinnedMessages);
    connect(m_room->room(), &ChatRoom::rowsRepainted, this, [this](const QList<QByteArray> &roles) { m_pins->repaintRoles(roles); });
    connect(m_room.get(), &SingleTribeCubit::pinTypesChanged, this, &TribePinnedMessagesCubit::roomTypesLoaded);
}

void TribePinnedMessagesCubit::open()
{
    takeTypes();
    m_filter = m_types.isEmpty() ? std::nullopt : m_types.first().id;
    emit filterChanged();
    filterPinnedMessages();
}

// The room's pin types (it asks for them once, when it opens).
void TribePinnedMessagesCubit::takeTypes()
{
    m_types.clear();
    for (const TribesPinTypeModel &type : m_room ? m_room->pinTypes() : QList<TribesPinTypeModel>{}) {
        if (type.id) // a type without an id could never match a pin
            m_types.append(type);
    }
    emit pinTypesChanged();
}

void TribePinnedMessagesCubit::roomTypesLoaded()
{
    takeTypes();
    // The page opened before the types came: it starts on the first type now.
    if (!m_filter && !m_types.isEmpty()) {
        m_filter = m_types.first().id;
        emit filterChanged();
        filterPinnedMessages();
    }
}

QVariantList TribePinnedMessagesCubit::pinTypes() const
{
    return pin_filter::typesForView(m_types);
}

int TribePinnedMessagesCubit::selectedIndex() const
{
    return pin_filter::indexOfType(m_types, m_filter);
}

void TribePinnedMessagesCubit::selectPinType(int index)
{
    if (index < 0 || index >= m_types.size())
        return;
    m_filter = m_types.at(index).id;
    emit filterChanged();
    filterPinnedMessages();
    emitNew<SelectPinType>();
}

// A few rows: a change lists them again.
void TribePinnedMessagesCubit::filterPinnedMessages()
{
    if (isClosed())
        return;
    if (m_room) {
        // The room's pins, listed by id: the messages stay the room's.
        QList<QString> ids;
        for (const TribeMessageModel &pin : pin_filter::filtered(m_room->pins()->messages(), m_filter))
            ids.append(pin.id);
        m_pins->resetKeys(ids, false);
    }
    emitNew<FilterPinnedMessages>();
}

} // namespace tamsel
