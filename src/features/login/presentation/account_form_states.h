#pragma once

#include "core/bloc/bloc_state.h"

namespace tamsel {

// States shared by the login and registration forms.
TAMSEL_SIMPLE_STATE(ResetValidation)
TAMSEL_SIMPLE_STATE(ChangePasswordVisibility)

} // namespace tamsel
