#pragma once

#include <functional>

namespace tamsel {

// Whether the signed-in user may read other members' questionnaire answers: administrators
// (of the current user) have it.
using UserAnswersRight = std::function<bool()>;

bool canViewUserAnswers();
// Replaces the source of the right (tests, and the profile holder once it exists).
void setUserAnswersRight(UserAnswersRight right);

} // namespace tamsel
