/*
 * Checks and converts the loosely typed values that navigation calls carry, mostly for the
 * templates in the header, which turn a refusal into a RouteArgumentError.
 */
#include "core/router/page_arguments.h"

#include <cmath>

namespace tamsel::route_args {

bool isAbsent(const QVariant &extra)
{
    return !extra.isValid() || extra.isNull();
}

std::optional<int> toInt(const QVariant &extra)
{
    switch (extra.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong: {
        bool ok = false;
        const int v = extra.toInt(&ok);
        return ok ? std::optional<int>(v) : std::nullopt;
    }
    case QMetaType::Double: {
        const double d = extra.toDouble();
        // 3.0 passes and 3.5 does not; NaN fails the first test and infinity the range test. The
        // range must be checked before the cast, which is undefined for values outside int.
        if (std::trunc(d) != d || d < INT_MIN || d > INT_MAX)
            return std::nullopt;
        return static_cast<int>(d);
    }
    default:
        return std::nullopt;
    }
}

// Fields not given keep their defaults. On false, earlier fields may already be written, so the
// caller must discard the gadget, as convert() does.
bool fillGadget(const QMetaObject &meta, void *gadget, const QVariantMap &fields)
{
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
        const int index = meta.indexOfProperty(it.key().toUtf8().constData());
        if (index < 0)
            return false;
        const QMetaProperty property = meta.property(index);
        QVariant value = it.value();
        if (property.metaType() == QMetaType::fromType<int>()) {
            const auto asInt = toInt(value);
            if (!asInt)
                return false;
            // Stored as int again, since a script may have sent 3 as the double 3.0.
            value = *asInt;
        } else if (property.metaType() != QMetaType::fromType<QVariant>()
                   && value.metaType() != property.metaType()) {
            return false;
        }
        property.writeOnGadget(gadget, value);
    }
    return true;
}

} // namespace tamsel::route_args
