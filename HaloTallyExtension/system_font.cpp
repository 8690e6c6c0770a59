#include "system_font.h"

#include <QStringList>

namespace halo_tally {

QFont systemFont(qreal points, QFont::Weight weight)
{
    QFont font;
    font.setFamilies({QStringLiteral("Noto Sans"), QStringLiteral("Noto Sans Arabic"),
                      QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(qMax(1, qRound(points)));
    font.setWeight(weight);
    // Glyph outlines follow the painter's scale exactly, so a rendering at 2x is the same
    // layout as one at 1x.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

} // namespace halo_tally
