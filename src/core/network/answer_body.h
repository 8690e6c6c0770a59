#pragma once

#include "core/network/http_request.h"

#include <QByteArray>
#include <QJsonValue>

namespace tamsel {

// The body of an answer as `type` reads it (HttpResponse::data): parsed JSON, or the text
// when the body is not JSON (or plain text was asked for); null for bytes and empty bodies.
QJsonValue decodeAnswerBody(const QByteArray &body, ResponseType type);

// JSON answers at least this long are parsed, and built into their models, on a worker
// thread, so that a long page does not hold up the interface.
inline constexpr qsizetype kOffThreadAnswerBytes = 64 * 1024;

} // namespace tamsel
