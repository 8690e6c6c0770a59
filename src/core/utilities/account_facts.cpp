/*
 * Holds the one shared instance pointer, null until an account object is constructed.
 */
#include "core/utilities/account_facts.h"

namespace tamsel {

AccountFacts *AccountFacts::s_current = nullptr;

} // namespace tamsel
