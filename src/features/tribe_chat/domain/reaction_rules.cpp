/*
 * Decides what a tap on an emoji does to the user's reaction and lays out the sheet that lists who
 * reacted. The tap rules don't change the message: they return a Change of kind Add or Remove, or
 * a default one when there is no emoji to act on.
 */
#include "features/tribe_chat/domain/reaction_rules.h"

#include "shared/tribe_chat/custom_emojis.h"

namespace tamsel::reaction_rules {

Change pickEmoji(const TribeMessageModel &message, const QString &currentUserId, int emojiId)
{
    const std::optional<EmojiModel> emoji = CustomEmojis::byId(emojiId);
    if (!emoji || emoji->emoji.isEmpty())
        return {};
    if (message.myReactionEmojiIndex(currentUserId) == emojiId)
        return {Change::Kind::Remove, emoji->emoji};
    // Also reached when the user has another reaction: the Change then names just the new emoji.
    return {Change::Kind::Add, emoji->emoji};
}

Change tapChip(const TribeMessageModel &message, const QString &currentUserId, const QString &emoji)
{
    if (emoji.isEmpty())
        return {};
    const TribeMessageReactionModel *mine = message.myReaction(currentUserId);
    // Compared by text, so a chip's emoji is not looked up in CustomEmojis here.
    if (mine && mine->reactionName == emoji)
        return {Change::Kind::Remove, emoji};
    return {Change::Kind::Add, emoji};
}

int selectedEmojiId(const TribeMessageModel &message, const QString &currentUserId)
{
    return message.myReactionEmojiIndex(currentUserId).value_or(0);
}

QStringList tabTitles(const QList<TribeMessageReactionModel> &reactions)
{
    // Holds no title for tab 0 of sheetRows(), the one that joins the groups, so titles[0] belongs
    // to tab 1.
    QStringList titles;
    titles.reserve(reactions.size());
    for (const TribeMessageReactionModel &r : reactions)
        titles << r.reactionName + QStringLiteral("  ") + QString::number(r.count);
    return titles;
}

namespace {
void appendGroup(QList<SheetRow> &rows, const TribeMessageReactionModel &reaction)
{
    if (!reaction.users)
        return;
    // Marks the group's opening row: three users give true, false, false.
    bool first = true;
    for (const ReactionUserModel &user : *reaction.users) {
        rows.append(SheetRow{user.id.value_or(QString()), user.firstName.value_or(QString()),
                             user.pictureUrl.value_or(QString()), reaction.reactionName, first});
        first = false;
    }
}
} // namespace

// Tab 0 joins the groups of all reactions; tab n shows reactions[n - 1]. With two reactions, tabs
// 1 and 2 pick a group, while 3 or -1 gives no rows.
QList<SheetRow> sheetRows(const QList<TribeMessageReactionModel> &reactions, int tab)
{
    QList<SheetRow> rows;
    if (tab == 0) {
        for (const TribeMessageReactionModel &r : reactions)
            appendGroup(rows, r);
    } else if (tab > 0 && tab <= reactions.size()) {
        appendGroup(rows, reactions.at(tab - 1));
    }
    return rows;
}

} // namespace tamsel::reaction_rules
