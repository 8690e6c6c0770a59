#include "features/tribe_chat/presentation/pinned_messages/tribe_pins.h"

#include "shared/tribe_chat/mention_markup.h"

#include <QSet>

#include <algorithm>

namespace tamsel {

TribePins::TribePins(ChatRoomMessages &room, QObject *parent)
    : QObject(parent),
      m_room(room),
      m_list(std::make_unique<PagedListModel<TribeMessageModel>>(room.store(), room.roles()))
{
    m_list->setHasMore(false);
}

void TribePins::reset(const QList<TribeMessageModel> &pinned)
{
    TribeMessageStore &store = *m_room.store();
    QList<QString> keys;
    QSet<QString> seen;
    QList<QString> held; // pins the room does not list, held here until the list holds them
    for (const TribeMessageModel &pin : pinned) {
        if (!seen.contains(pin.id)) {
            seen.insert(pin.id);
            keys.append(pin.id);
        }
        if (m_room.model().contains(pin.id)) {
            // The room's copy is the message as it is now (its reactions); the pin says how it
            // is pinned.
            const TribeMessageModel *listed = store.find(pin.id);
            const std::optional<bool> isPinned = pin.isPinned ? pin.isPinned : listed->isPinned;
            if (listed->pinType != pin.pinType || listed->pinnedAt != pin.pinnedAt || listed->isPinned != isPinned) {
                store.update(pin.id, [&pin, &isPinned](TribeMessageModel &m) {
                    m.pinType = pin.pinType;
                    m.pinnedAt = pin.pinnedAt;
                    m.isPinned = isPinned;
                });
            }
            continue;
        }
        // An older message the history does not carry: the pin's copy is the one there is.
        store.hold(pin);
        held.append(pin.id);
    }
    m_keys = std::move(keys);
    relist();
    for (const QString &id : std::as_const(held))
        store.release(id);
    emit changed();
}

void TribePins::apply(const TribeMessageModel &message, bool toggle)
{
    const QString &id = message.id;
    // The room holds its whole history: a pin of a message it has never seen names nothing
    // here, and each one kept would grow the pins without bound.
    if (!m_room.find(id) && !m_room.isPending(id) && !isPinned(id))
        return;
    TribeMessageStore &store = *m_room.store();
    // The message as it is now, written once: every row showing it repaints.
    bool held = false;
    if (store.contains(id)) {
        store.put(message);
    } else {
        store.hold(message);
        held = true;
    }
    if (!m_keys.contains(id))
        m_keys.append(id);
    else if (toggle)
        m_keys.removeAll(id);
    relist();
    if (held)
        store.release(id);
    emit changed();
    emit applied();
}

// The pinned list: the latest pin first, equal times in the order they were pinned (a few
// rows; a change lists them again).
void TribePins::relist()
{
    const TribeMessageStore &store = *m_room.store();
    m_keys.removeIf([&store](const QString &id) { return !store.contains(id); });
    QList<QString> sorted = m_keys;
    std::stable_sort(sorted.begin(), sorted.end(), [&store](const QString &a, const QString &b) {
        return store.find(a)->pinnedAt.value_or(0) > store.find(b)->pinnedAt.value_or(0);
    });
    m_list->resetKeys(sorted, false);
}

QList<TribeMessageModel> TribePins::messages() const
{
    QList<TribeMessageModel> out;
    out.reserve(m_keys.size());
    for (const QString &id : m_keys)
        out.append(*m_room.store()->find(id));
    return out;
}

const TribeMessageModel *TribePins::latest() const
{
    return m_keys.isEmpty() ? nullptr : m_room.store()->find(m_keys.last());
}

QString TribePins::latestText() const
{
    const TribeMessageModel *pin = latest();
    return pin ? mention::shownText(pin->content.value_or(QString())) : QString();
}

QString TribePins::latestVoiceUrl() const
{
    const TribeMessageModel *pin = latest();
    return pin ? pin->voiceMessageUrl.value_or(QString()) : QString();
}

QString TribePins::latestVoiceDuration() const
{
    const TribeMessageModel *pin = latest();
    const QString duration = pin ? pin->voiceDuration.value_or(QString()) : QString();
    return duration.isEmpty() ? QStringLiteral("00:00") : duration;
}

} // namespace tamsel
