/*
 * Prepares the pinned messages for display: picks the pins of the chosen type, orders them by pin
 * time, and turns the types into the list and index a selector needs. The inputs are left
 * unchanged.
 */
#include "features/tribe_chat/domain/pin_filter.h"

#include <algorithm>
#include <limits>

namespace tamsel::pin_filter {

QList<TribeMessageModel> filtered(const QList<TribeMessageModel> &pins, const std::optional<QString> &pinTypeId)
{
    QList<TribeMessageModel> out;
    for (const TribeMessageModel &pin : pins) {
        // With a type chosen, a pin without a type is dropped.
        if (!pinTypeId || (pin.pinType && pin.pinType->id == *pinTypeId))
            out.append(pin);
    }
    std::stable_sort(out.begin(), out.end(), [](const TribeMessageModel &a, const TribeMessageModel &b) {
        // The smallest instant stands in for a missing time, so pins timed 100, none, 200 come out
        // as 200, 100, none.
        constexpr ChatInstant unread = std::numeric_limits<ChatInstant>::min();
        return a.pinnedAt.value_or(unread) > b.pinnedAt.value_or(unread);
    });
    return out;
}

QVariantList typesForView(const QList<TribesPinTypeModel> &types)
{
    QVariantList out;
    for (const TribesPinTypeModel &type : types)
        out.append(QVariantMap{{QStringLiteral("id"), type.id.value_or(QString())}, {QStringLiteral("name"), type.name.value_or(QString())}});
    return out;
}

int indexOfType(const QList<TribesPinTypeModel> &types, const std::optional<QString> &id)
{
    if (!id)
        return -1;
    for (int i = 0; i < types.size(); ++i) {
        if (types.at(i).id == id)
            return i;
    }
    return -1;
}

} // namespace tamsel::pin_filter
