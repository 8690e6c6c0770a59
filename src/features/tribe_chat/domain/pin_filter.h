#pragma once

#include "shared/tribe_chat/tribe_message_model.h"

#include <QList>
#include <QString>

#include <optional>

namespace tamsel::pin_filter {

// The pinned messages page's list: with a type chosen, the pins filed under that type; with
// none (the server gave no types), every pin. The latest pin comes first; two pins pinned at
// the same time keep the room's order, and a pin whose time did not read goes last.
QList<TribeMessageModel> filtered(const QList<TribeMessageModel> &pins, const std::optional<QString> &pinTypeId);

} // namespace tamsel::pin_filter
