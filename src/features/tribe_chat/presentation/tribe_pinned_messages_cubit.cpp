#include "features/tribe_chat/presentation/tribe_pinned_messages_cubit.h"

#include "features/tribe_chat/domain/pin_filter.h"
#include "features/tribe_chat/presentation/single_tribe_cubit.h"

#include <algorithm>

namespace tamsel {

using namespace tribe_chat;

TribePinnedMessagesCubit::TribePinnedMessagesCubit(std::shared_ptr<TribeRoomGateway> gateway, std::shared_ptr<SingleTribeCubit> room)
    : Cubit(std::make_shared<TribePinnedMessagesInitial>()),
      m_gateway(std::move(gateway)),
      m_room(std::move(room)),
      m_pins(std::make_unique<PagedListModel<TribeMessageModel>>([](const TribeMessageModel &m) { return m.id; },
                                                                 ChatRoomMessages::messageRoles()))
{
    m_pins->setHasMore(false);
    if (!m_room)
        return;
    connect(m_room.get(), &SingleTribeCubit::pinsChanged, this, &TribePinnedMessagesCubit::filterPinnedMessages);
    connect(m_room.get(), &SingleTribeCubit::pinTypesChanged, this, &TribePinnedMessagesCubit::roomTypesLoaded);
    // A reaction on a pinned message changes its row in the room: the page shows it too.
    connect(m_room->room()->messagesList(), &QAbstractItemModel::dataChanged, this, [this](const QModelIndex &from, const QModelIndex &to) {
        const PagedListModel<TribeMessageModel> &room = m_room->room()->messages().model();
        for (int row = std::max(from.row(), 0); row <= to.row() && row < room.count(); ++row) {
            if (m_pins->contains(room.at(row).id)) {
                filterPinnedMessages();
                return;
            }
        }
    });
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
    for (const MessagePinType &type : m_room ? m_room->pinTypes() : QList<MessagePinType>{}) {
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
    QList<TribeMessageModel> pins = pin_filter::filtered(m_room ? m_room->pins() : QList<TribeMessageModel>{}, m_filter);
    // The reactions as the room holds them now (a pin is the copy of when it was pinned).
    for (TribeMessageModel &pin : pins) {
        if (const TribeMessageModel *now = m_room->room()->messages().find(pin.id))
            pin.convertedReactions = now->convertedReactions;
    }
    m_pins->resetItems(pins, false);
    emitNew<FilterPinnedMessages>();
}

} // namespace tamsel
