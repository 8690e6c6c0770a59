#pragma once

#include <QFont>

namespace halo_tally {

// The widgets' system font (default design) at a size in points. One point is one
// logical pixel of the widget; the Arabic tip and header fall back to an Arabic face.
QFont systemFont(qreal points, QFont::Weight weight = QFont::Normal);

} // namespace halo_tally
