/*
 * Maps each family to its size and its name, and reads names back, ignoring case and surrounding
 * white space.
 */
#include "widget_family.h"

namespace halo_tally {

QSizeF familySize(WidgetFamily family)
{
    switch (family) {
    case WidgetFamily::Medium:
        return {338, 158};
    case WidgetFamily::Large:
        return {338, 354};
    }
    // Reached only by a value outside the enum; a default QSizeF is invalid (-1 x -1), not zero.
    return {};
}

QString familyName(WidgetFamily family)
{
    return family == WidgetFamily::Large ? QStringLiteral("large") : QStringLiteral("medium");
}

std::optional<WidgetFamily> familyFromName(const QString &name)
{
    const QString n = name.trimmed().toLower();
    if (n == u"medium" || n == u"systemmedium")
        return WidgetFamily::Medium;
    if (n == u"large" || n == u"systemlarge")
        return WidgetFamily::Large;
    return std::nullopt;
}

} // namespace halo_tally
