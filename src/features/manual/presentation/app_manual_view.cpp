/*
 * Picks the chevron by language; the icon is derived from the code point, so the two can't
 * disagree.
 */
#include "features/manual/presentation/app_manual_view.h"

namespace tamsel {

int AppManualView::chevronCodePoint(const QString &language)
{
    // The match is exact: "ar" gives 0xF579, while "ar-EG" or "AR" gives 0xF571.
    return language == QLatin1String("ar") ? kChevronArabic : kChevronOther;
}

QUrl AppManualView::chevronIcon(const QString &language)
{
    return chevronCodePoint(language) == kChevronArabic ? QUrl(QStringLiteral("qrc:/assets/icons/chevron_forward.svg"))
                                                        : QUrl(QStringLiteral("qrc:/assets/icons/chevron_back.svg"));
}

} // namespace tamsel
