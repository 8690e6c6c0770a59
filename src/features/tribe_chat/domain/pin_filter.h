#pragma once

#include "shared/tribe_chat/tribe_message_model.h"

#include <QList>
#include <QString>
#include <QVariantList>

#include <optional>

namespace tamsel::pin_filter {

// The pinned messages page's list: with a type chosen, the pins filed under that type; with
// none (the server gave no types), every pin. The latest pin comes first; two pins pinned at
// the same time keep the room's order, and a pin whose time did not read goes last.
QList<TribeMessageModel> filtered(const QList<TribeMessageModel> &pins, const std::optional<QString> &pinTypeId);

// The pin types as the views list them: [{id, name}] (absent texts empty).
QVariantList typesForView(const QList<TribesPinTypeModel> &types);
// The position of the type with this id, -1 when none is chosen or it is not listed.
int indexOfType(const QList<TribesPinTypeModel> &types, const std::optional<QString> &id);

} // namespace tamsel::pin_filter
