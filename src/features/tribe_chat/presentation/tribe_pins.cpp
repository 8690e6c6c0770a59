#include "features/tribe_chat/presentation/tribe_pins.h"

#include "shared/tribe_chat/mention_markup.h"

#include <QSet>

#include <algorithm>

namespace tamsel {

TribePins::TribePins(ChatRoomMessages &room, std::chrono::milliseconds window, QObject *parent)
    : QObject(parent),
      m_room(room),
      m_list(std::make_unique<PagedListModel<TribeMessageModel>>(room.store(), room.roles()))
{
    m_list->setHasMore(false);
    m_batch.setSingleShot(true);
    m_batch.setInterval(window);
    connect(&m_batch, &QTimer::timeout, this, &TribePins::flush);
}

void TribePins::reset(const QList<TribeMessageModel> &pinned)
{
    cancel();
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

void TribePins::queue(const TribeMessageModel &message, bool pinned)
{
    const auto queued = m_pendingIndex.constFind(message.id);
    if (queued != m_pendingIndex.cend()) {
        m_pending[*queued] = Pending{message, pinned};
        return;
    }
    // The room holds its whole history: a pin of a message it has never seen names nothing
    // here, and each one kept would grow the pins without bound.
    if (!m_room.find(message.id) && !m_room.isPending(message.id) && !isPinned(message.id))
        return;
    m_pendingIndex.insert(message.id, m_pending.size());
    m_pending.append(Pending{message, pinned});
    if (!m_batch.isActive())
        m_batch.start();
}

void TribePins::flush()
{
    m_batch.stop();
    if (m_pending.isEmpty())
        return;
    // Messages of the window go first, so that a new message's pin finds its row. A burst
    // the room places a slice at a time is not placed at once for a pin: the pins wait a
    // window more.
    if (m_room.isApplying() || m_room.pendingCount() > ChatRoomMessages::kApplySlice) {
        m_batch.start();
        return;
    }
    if (m_room.windowOpen())
        m_room.flush();
    TribeMessageStore &store = *m_room.store();
    QSet<QString> pinned(m_keys.cbegin(), m_keys.cend());
    QList<QString> held;
    bool removed = false;
    for (const Pending &event : std::as_const(m_pending)) {
        const QString &id = event.message.id;
        // The message as it is now, written once: every row showing it repaints.
        if (store.contains(id)) {
            store.put(event.message);
        } else if (event.pinned) {
            store.hold(event.message);
            held.append(id);
        }
        if (event.pinned && !pinned.contains(id)) {
            pinned.insert(id);
            m_keys.append(id);
        } else if (!event.pinned && pinned.remove(id)) {
            removed = true; // taken out below, in one pass
        }
    }
    if (removed)
        m_keys.removeIf([&pinned](const QString &id) { return !pinned.contains(id); });
    m_pending.clear();
    m_pendingIndex.clear();
    relist();
    for (const QString &id : std::as_const(held))
        store.release(id);
    emit changed();
    emit flushed();
}

void TribePins::cancel()
{
    m_batch.stop();
    m_pending.clear();
    m_pendingIndex.clear();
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
