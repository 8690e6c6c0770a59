/*
 * Defines the application's logging categories. QtInfoMsg is the lowest level enabled by default,
 * so qCDebug output stays hidden until a logging rule turns it on.
 */
#include "core/logging/app_log.h"

Q_LOGGING_CATEGORY(lcBloc, "tamsel.bloc", QtInfoMsg)
Q_LOGGING_CATEGORY(lcNet, "tamsel.net", QtInfoMsg)
Q_LOGGING_CATEGORY(lcStorage, "tamsel.storage", QtInfoMsg)
Q_LOGGING_CATEGORY(lcRouter, "tamsel.router", QtInfoMsg)
Q_LOGGING_CATEGORY(lcStartup, "tamsel.startup", QtInfoMsg)
Q_LOGGING_CATEGORY(lcSocket, "tamsel.socket", QtInfoMsg)
Q_LOGGING_CATEGORY(lcNotify, "tamsel.notify", QtInfoMsg)
Q_LOGGING_CATEGORY(lcPlatform, "tamsel.platform", QtInfoMsg)
