#pragma once

#include <QLoggingCategory>

// Logging categories of the application. Nothing logged here may carry a session token,
// a password, a code or a whole response body.
Q_DECLARE_LOGGING_CATEGORY(lcBloc)
Q_DECLARE_LOGGING_CATEGORY(lcNet)
Q_DECLARE_LOGGING_CATEGORY(lcStorage)
Q_DECLARE_LOGGING_CATEGORY(lcRouter)
Q_DECLARE_LOGGING_CATEGORY(lcStartup)
Q_DECLARE_LOGGING_CATEGORY(lcSocket)
Q_DECLARE_LOGGING_CATEGORY(lcNotify)
Q_DECLARE_LOGGING_CATEGORY(lcPlatform)
