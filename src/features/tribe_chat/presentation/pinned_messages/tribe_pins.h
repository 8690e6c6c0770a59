#pragma once

#include "core/models/paged_list_model.h"
#include "shared/tribe_chat/chat_room_messages.h"

#include <QHash>
#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <memory>

namespace tamsel {

// The pins of a room, part of its holder: which messages are pinned, in the order they were
// pinned, and the pinned-messages list (the latest pin first). The messages are the room's
// store's (ChatRoomMessages::store): the pins hold their ids, so a reaction on a pinned
// message, or a pin event, writes the message once and every list showing it repaints its row.
//
// A pin event is applied as it comes: a pinned or unpinned message turns its pin over, an
// edited pin stays pinned. An event for a message the room neither lists, nor waits for, nor
// has pinned is left out, so a flood of them costs nothing. Unpinning takes the message off
// the pins only: the room keeps it.
class TribePins : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of a tribe room")
    Q_PROPERTY(int count READ count NOTIFY changed)
    // The latest pin (the last pinned): its text with mentions shown as names, its voice note
    // (empty for a text pin) and the note's length ("00:00" when none).
    Q_PROPERTY(QString latestText READ latestText NOTIFY changed)
    Q_PROPERTY(QString latestVoiceUrl READ latestVoiceUrl NOTIFY changed)
    Q_PROPERTY(QString latestVoiceDuration READ latestVoiceDuration NOTIFY changed)
    // The pinned messages, the latest pin first.
    Q_PROPERTY(PagedListModelBase *messages READ list CONSTANT)

public:
    explicit TribePins(ChatRoomMessages &room, QObject *parent = nullptr);

    // The pins of a history load in place of the held ones. A pin that the room lists keeps the room's copy
    // of the message, with the pin's type and time.
    void reset(const QList<TribeMessageModel> &pinned);
    // A pin event: the message as it is now. `toggle` (a message pinned or unpinned) turns
    // its pin over; otherwise (a pin edited) it is pinned.
    void apply(const TribeMessageModel &message, bool toggle);

    int count() const { return int(m_keys.size()); }
    bool isPinned(const QString &messageId) const { return m_keys.contains(messageId); }
    // The pinned ids, in the order they were pinned.
    const QList<QString> &keys() const { return m_keys; }
    // The pinned messages, in the order they were pinned (a copy, for reading).
    QList<TribeMessageModel> messages() const;
    const TribeMessageModel *latest() const;
    QString latestText() const;
    QString latestVoiceUrl() const;
    QString latestVoiceDuration() const;
    PagedListModelBase *list() const { return m_list.get(); }
    const PagedListModel<TribeMessageModel> &model() const { return *m_list; }
    const std::shared_ptr<TribeMessageStore> &store() const { return m_room.store(); }

signals:
    // The pins changed (a history load or an event).
    void changed();
    // A pin event was applied.
    void applied();

private:
    void relist();

    ChatRoomMessages &m_room;
    QList<QString> m_keys; // in the order they were pinned; the list holds their messages
    std::unique_ptr<PagedListModel<TribeMessageModel>> m_list;
};

} // namespace tamsel
