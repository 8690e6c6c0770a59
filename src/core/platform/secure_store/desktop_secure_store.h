#pragma once

#include "core/platform/secure_store/secure_store.h"

#include <memory>

namespace tamsel {

// The secure store of this desktop: the keyring when a Secret Service is on the session
// bus, else (with a warning) an owner-only file "secure_store.json" in `dataDir`.
std::unique_ptr<SecureStore> openDesktopSecureStore(const QString &dataDir);

} // namespace tamsel
