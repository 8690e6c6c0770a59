/*
 * Turns a tapped chip or a picked emoji into a request to the server, and writes the server's
 * reaction updates into the room's messages. react() and pickEmoji() look the message up, let
 * reaction_rules decide on a Change and pass it to apply(), which starts addReaction() or
 * removeReaction() detached. Neither request edits the message: it changes when takeUpdate() is
 * given the server's copy.
 */
#include "features/tribe_chat/presentation/reactions/tribe_reactions.h"

#include "core/bloc/run_detached.h"
#include "core/logging/app_log.h"
#include "core/theme/app_fonts.h"
#include "features/tribe_chat/domain/reaction_rules.h"
#include "shared/tribe_chat/chat_room.h"
#include "shared/tribe_chat/custom_emojis.h"
#include "shared/tribe_chat/tribe_room_gateway.h"

namespace tamsel {

using namespace tribe_chat;

namespace {

// The emoji offered first when reacting, by their ids in the table.
constexpr int kShortlistEmojiIds[] = {39, 3, 4, 11, 109, 29, 41};

} // namespace

TribeReactions::TribeReactions(std::shared_ptr<TribeRoomGateway> gateway, ChatRoom &room,
                               std::function<Cubit::Operation()> keep, std::function<void(StatePtr)> report,
                               QObject *parent)
    : QObject(parent), m_gateway(std::move(gateway)), m_room(room), m_keep(std::move(keep)), m_report(std::move(report))
{
}

// Both strings are taken by value because the coroutine can outlive its caller's: apply() starts
// it detached and returns while the request is still waiting.
QCoro::Task<void> TribeReactions::addReaction(QString messageId, QString emoji)
{
    // Held to the end of the coroutine, so the holder's operation spans the wait for the server.
    const auto op = m_keep();
    m_report(std::make_shared<const AddReaction>());
    const auto result = co_await m_gateway->reactToMessage(m_room.roomId(), messageId, emoji);
    if (result.isFailure())
        qCInfo(lcNet) << "a reaction did not reach the server";
}

QCoro::Task<void> TribeReactions::removeReaction(QString messageId, QString emoji)
{
    const auto op = m_keep();
    m_report(std::make_shared<const RemoveReaction>());
    const auto result = co_await m_gateway->removeReaction(m_room.roomId(), messageId, emoji);
    if (result.isFailure())
        qCInfo(lcNet) << "a reaction's removal did not reach the server";
}

void TribeReactions::react(const QString &messageId, const QString &emoji)
{
    // An id the room does not hold is ignored, and no request goes out.
    if (const TribeMessageModel *message = m_room.messages().find(messageId))
        apply(messageId, reaction_rules::tapChip(*message, m_room.currentUserId(), emoji));
}

void TribeReactions::pickEmoji(const QString &messageId, int emojiId)
{
    if (const TribeMessageModel *message = m_room.messages().find(messageId))
        apply(messageId, reaction_rules::pickEmoji(*message, m_room.currentUserId(), emojiId));
}

void TribeReactions::apply(const QString &messageId, const reaction_rules::Change &change)
{
    using Kind = reaction_rules::Change::Kind;
    // A change that is neither Remove nor Add starts nothing, so the rules can answer a tap with
    // no request.
    if (change.kind == Kind::Remove)
        runDetached(removeReaction(messageId, change.emoji), "tribe room reaction");
    else if (change.kind == Kind::Add)
        runDetached(addReaction(messageId, change.emoji), "tribe room reaction");
}

int TribeReactions::selectedEmojiId(const QString &messageId) const
{
    const TribeMessageModel *message = m_room.messages().find(messageId);
    // Zero is also the answer for a message the room does not hold.
    return message ? reaction_rules::selectedEmojiId(*message, m_room.currentUserId()) : 0;
}

QVariantList TribeReactions::reactionEmojis(bool all)
{
    QVariantList out;
    const auto add = [&out](const EmojiModel &e) {
        out.append(QVariantMap{{QStringLiteral("id"), e.id},
                               {QStringLiteral("emoji"), e.emoji},
                               {QStringLiteral("shown"), drawnText(e.emoji)}});
    };
    if (all) {
        for (const EmojiModel &e : CustomEmojis::emojisList())
            add(e);
    } else {
        // The picker keeps the order of the shortlist. An id added to it has to exist in the
        // table, since the lookup's result is dereferenced directly.
        for (const int id : kShortlistEmojiIds)
            add(*CustomEmojis::byId(id));
    }
    return out;
}

bool TribeReactions::takeUpdate(const TribeMessageModel &message)
{
    // Written once: the room's row, a pin's and a member page's all show it.
    return m_room.messages().replace(message);
}

} // namespace tamsel
