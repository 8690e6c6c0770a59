#pragma once

#include "core/bloc/bloc_state.h"

namespace tamsel {

namespace account {
// States shared by the login and registration forms.
TAMSEL_SIMPLE_STATE(ResetValidation)
TAMSEL_SIMPLE_STATE(ChangePasswordVisibility)

// The live user-name check and the gender choice, shared by the registration form and the
// profile forms.
TAMSEL_SIMPLE_STATE(VerifyUserNameLoading)
TAMSEL_SIMPLE_STATE(VerifyUserNameSuccess)
TAMSEL_MESSAGE_STATE(VerifyUserNameError)
TAMSEL_SIMPLE_STATE(SelectGender)
} // namespace account

} // namespace tamsel
