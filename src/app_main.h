#pragma once

#include <QtGlobal>

#if defined(App_EXPORTS)
#define TAMSEL_APP_EXPORT Q_DECL_EXPORT
#else
#define TAMSEL_APP_EXPORT Q_DECL_IMPORT
#endif

namespace tamsel {

// The application's entry point: brings the services up in their fixed order and runs
// the user interface. `--background-task NAME` runs one background task instead.
TAMSEL_APP_EXPORT int appMain(int argc, char *argv[]);

} // namespace tamsel
