#pragma once

#include <QSizeF>
#include <QString>

#include <optional>

namespace halo_tally {

// The home-screen sizes a widget can be placed in, with the sizes in points of a phone of
// 393 points of width.
enum class WidgetFamily { Medium, Large };

QSizeF familySize(WidgetFamily family);
QString familyName(WidgetFamily family); // "medium", "large"
std::optional<WidgetFamily> familyFromName(const QString &name);

} // namespace halo_tally
