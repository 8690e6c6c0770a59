#include "features/users_questions/presentation/user_answers_access.h"

#include "core/utilities/app_session.h"

namespace tamsel {

namespace {

UserAnswersRight &rightSource()
{
    static UserAnswersRight source = [] { return session().isAdminUser; };
    return source;
}

} // namespace

bool canViewUserAnswers()
{
    const UserAnswersRight &source = rightSource();
    return source && source();
}

void setUserAnswersRight(UserAnswersRight right)
{
    rightSource() = std::move(right);
}

} // namespace tamsel
