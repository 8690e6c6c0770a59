#include "features/forum/presentation/forum_sending_rules.h"

#include "core/utilities/utils.h"
#include "l10n/localization_helper.h"
#include "shared/account/current_user.h"

namespace tamsel {

SendingBlock forumSendingBlock(const CurrentUser &user)
{
    if (!user.signedIn() || !user.profile() || !user.profile()->usersQuestions)
        return SendingBlock::QuestionnaireMissing;
    if (user.muted())
        return SendingBlock::Muted;
    return SendingBlock::None;
}

QString mutedMessage()
{
    return localized("You have been muted from forum your mute ends at", "تم كتمك لانتهاكك قوانين المنتدى ينتهي الكتم في ")
        + QLatin1Char(' ') + Utils::getUnMuteDateString();
}

} // namespace tamsel
