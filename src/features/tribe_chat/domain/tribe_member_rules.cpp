/*
 * Decides which actions a tribe's screens offer, from the records passed in and without keeping
 * state. The option and button structs start all false and a function switches on what applies, so
 * an early return leaves the rest off. memberButtons asks hasTitle whether there is a title to
 * move to, so a true promote or demote also means that title and its id are present.
 */
#include "features/tribe_chat/domain/tribe_member_rules.h"

#include <QCoreApplication>


namespace tamsel::tribe_rules {

MessageOptions messageOptions(const TribeMessageModel &message, const QString &currentUserId, bool mayPin)
{
    MessageOptions o;
    const bool pinned = message.isPinned.value_or(false);
    const bool mine = message.userId == currentUserId;
    o.reactions = !message.convertedReactions.isEmpty();
    // A missing voice URL and an empty one both count as a text message.
    o.copy = message.voiceMessageUrl.value_or(QString()).isEmpty();
    o.settings = !mine;
    o.edit = pinned && mine;
    o.pin = mayPin && !pinned;
    o.unpin = mayPin && pinned;
    return o;
}

UniversalMessageOptions universalMessageOptions(const TribeMessageModel &message, const QString &currentUserId)
{
    UniversalMessageOptions o;
    o.copy = message.voiceMessageUrl.value_or(QString()).isEmpty();
    o.report = message.userId != currentUserId;
    return o;
}

QStringList reportReasons()
{
    return {QCoreApplication::translate("TribeMemberRules", "Verbal Abuse"),    QCoreApplication::translate("TribeMemberRules", "Impersonation"),
            QCoreApplication::translate("TribeMemberRules", "Sexual Content"),       QCoreApplication::translate("TribeMemberRules", "Sharing private links"),
            QCoreApplication::translate("TribeMemberRules", "False information"), QCoreApplication::translate("TribeMemberRules", "Inciting arguments")};
}

bool hasTitle(const std::optional<TribeUserTitle> &title)
{
    return title && title->id && !title->id->isEmpty();
}

MemberButtons memberButtons(const SingleTribeData *tribe, const TribeAllowedActions &actions, const QString &currentUserId,
                            const QString &memberUserId, bool hasMessage, const std::optional<TribeUserTitlesData> &titles)
{
    MemberButtons b;
    const bool self = memberUserId == currentUserId;
    // Reporting needs no tribe details, so it is settled before the early returns and stays
    // offered while the tribe loads and for the chief.
    b.report = hasMessage && !self;
    if (!tribe)
        return b;
    const bool leader = tribe->isLeader;
    const bool chief = tribe->tribeChef && *tribe->tribeChef == memberUserId;
    if (chief)
        return b;
    // Until the titles are loaded neither move is offered, even to the leader.
    b.promote = (leader || actions.canPromoteMemberTitle) && !self && titles && hasTitle(titles->previousTitle);
    b.demote = (leader || actions.canReduceMemberTitle) && !self && titles && hasTitle(titles->nextTitle);
    b.kick = (leader || actions.canRemoveMember) && !chief;
    return b;
}

SheetActions sheetActions(const SingleTribeData *tribe, const TribeAllowedActions &actions)
{
    if (!tribe)
        return {};
    return {tribe->isLeader || actions.editTribe, tribe->isLeader || actions.canSendMessageToMembers};
}

bool leaveNeedsNewLeader(const SingleTribeData &tribe, const QString &currentUserId)
{
    if (tribe.tribeChef.value_or(QString()) != currentUserId)
        return false;
    // A chief alone in the list (size 1) may simply leave, with 2 members a successor is needed; a
    // missing list counts as 0.
    return tribe.members.value_or(QList<TribeMember>{}).size() > 1;
}

} // namespace tamsel::tribe_rules
