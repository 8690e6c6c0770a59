/*
 * Answers the right through one replaceable function, which asks the current user anew on each
 * call unless setUserAnswersRight has put another in its place.
 */
#include "features/users_questions/presentation/user_answers_access.h"

#include "core/di/service_locator.h"
#include "shared/account/current_user.h"

namespace tamsel {

namespace {

UserAnswersRight &rightSource()
{
    static UserAnswersRight source = [] { return getIt().get<CurrentUser>()->isAdmin(); };
    return source;
}

} // namespace

bool canViewUserAnswers()
{
    const UserAnswersRight &source = rightSource();
    // An empty function counts as no right; calling it would throw.
    return source && source();
}

void setUserAnswersRight(UserAnswersRight right)
{
    rightSource() = std::move(right);
}

} // namespace tamsel
