#pragma once

#include "core/di/injection.h"

namespace tamsel {

// Registrations that replace some of the modules' ones in one environment, made after every
// module by configureDependencies. The product registers the desktop forms only; the tests
// install their doubles as the overlay of PlatformEnvironment::Test.
void setEnvironmentOverlay(PlatformEnvironment environment, DiModuleFn overlay);

} // namespace tamsel
