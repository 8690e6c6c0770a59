#pragma once

#include "core/bloc/cubit.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

namespace tamsel {

class ChatRoom;
class TribeRoomGateway;
struct TribeMessageModel;

namespace reaction_rules {
struct Change;
}

namespace tribe_chat {
TAMSEL_SIMPLE_STATE(AddReaction)
TAMSEL_SIMPLE_STATE(RemoveReaction)
} // namespace tribe_chat

// The room's reactions: what a picked emoji or a tapped chip asks of the server (the rules
// are reaction_rules'), the emoji the picker offers, and the server's reaction updates, which
// write the message once in the room's store. A reaction shows when the server's update comes
// back through the room's connection; a request that fails changes nothing and is logged.
class TribeReactions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of a tribe room")

public:
    // `keep` is the room holder's begin(); `report` hands an event to the holder.
    TribeReactions(std::shared_ptr<TribeRoomGateway> gateway, ChatRoom &room, std::function<Cubit::Operation()> keep,
                   std::function<void(StatePtr)> report, QObject *parent = nullptr);

    QCoro::Task<void> addReaction(QString messageId, QString emoji);
    QCoro::Task<void> removeReaction(QString messageId, QString emoji);
    // A chip tapped: the user's own reaction is taken back, another is added.
    Q_INVOKABLE void react(const QString &messageId, const QString &emoji);
    // An emoji picked for a message by its id in the table: the user's own reaction picked
    // again is taken back, another is added.
    Q_INVOKABLE void pickEmoji(const QString &messageId, int emojiId);
    // The table's id of the user's reaction on a message (0: none), highlighted by the picker.
    Q_INVOKABLE int selectedEmojiId(const QString &messageId) const;
    // The picker's emoji, [{id, emoji, shown}]: the shortlist, or (`all`) the whole table of
    // 171; `shown` is the emoji as drawn (drawnText).
    Q_INVOKABLE static QVariantList reactionEmojis(bool all);

    // The server's update of a message's reactions: written once in the room's store, where
    // every list showing the message repaints it. False when no list shows or waits for it.
    bool takeUpdate(const TribeMessageModel &message);

private:
    void apply(const QString &messageId, const reaction_rules::Change &change);

    std::shared_ptr<TribeRoomGateway> m_gateway;
    ChatRoom &m_room;
    std::function<Cubit::Operation()> m_keep;
    std::function<void(StatePtr)> m_report;
};

} // namespace tamsel
