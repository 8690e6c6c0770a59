#pragma once

#include <QColor>
#include <QString>

namespace halo_tally {

// Turns a colour text of hexadecimal digits ("#1AC5CF", or the same digits without "#")
// into an opaque sRGB colour. Never fails: where no hexadecimal number can be read the
// colour is black; only the last six digits of a longer number count (no alpha).
QColor colorFromHex(const QString &text);

} // namespace halo_tally
