/*
 * Works out whether a user may write in the forum, testing the questionnaire before the mute, and
 * builds the notice that gives the mute's end date.
 */
#include "features/forum/presentation/forum_sending_rules.h"

#include <QCoreApplication>

#include "core/utilities/utils.h"
#include "shared/account/current_user.h"

namespace tamsel {

SendingBlock forumSendingBlock(const CurrentUser &user)
{
    // A signed-out user is reported as missing the questionnaire too.
    if (!user.signedIn() || !user.profile() || !user.profile()->usersQuestions)
        return SendingBlock::QuestionnaireMissing;
    if (user.muted())
        return SendingBlock::Muted;
    return SendingBlock::None;
}

QString mutedMessage()
{
    return QCoreApplication::translate("ForumSendingRules", "You have been muted from forum your mute ends at")
        + QLatin1Char(' ') + Utils::getUnMuteDateString();
}

} // namespace tamsel
