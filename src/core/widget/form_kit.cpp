/*
 * Backs form fields with date limits, localized time text and error messages, where an empty
 * string means no error. The day helpers keep results between an optional earliest day and
 * `latestDay`.
 */
#include "core/widget/form_kit.h"

#include "core/utilities/app_form_validator.h"
#include "core/utilities/app_session.h"
#include "core/utilities/clock.h"

#include <QLocale>

namespace tamsel {

FormKit *FormKit::create(QQmlEngine *, QJSEngine *)
{
    static FormKit *kit = new FormKit;
    // The instance is shared and static, so no QML engine may delete it.
    QJSEngine::setObjectOwnership(kit, QJSEngine::CppOwnership);
    return kit;
}

QDate FormKit::pickerDay(const QString &text, const QDate &earliest)
{
    QDate day = QDate::fromString(text.trimmed(), QStringLiteral("yyyy-MM-dd"));
    if (!day.isValid())
        day = clockNow().date();
    // A shown day before the earliest (an edited period that has begun) opens on the earliest.
    if (earliest.isValid() && day < earliest)
        day = earliest;
    // Applied last, so the latest day wins even over a later `earliest`.
    return std::min(day, latestDay());
}

int FormKit::daysInMonth(int year, int month)
{
    const QDate first(year, month, 1);
    // Month 13, for example, makes the date invalid and gives 0.
    return first.isValid() ? first.daysInMonth() : 0;
}

QDate FormKit::clampDay(int year, int month, int day, const QDate &earliest)
{
    year = std::clamp(year, 1, latestDay().year());
    month = std::clamp(month, 1, 12);
    // Year and month are bounded first, so the month's length is known: 31 February 2023 becomes
    // the 28th.
    day = std::clamp(day, 1, daysInMonth(year, month));
    QDate date(year, month, day);
    if (earliest.isValid() && date < earliest)
        date = earliest;
    return std::min(date, latestDay());
}

int FormKit::firstYear(const QDate &earliest)
{
    return earliest.isValid() ? earliest.year() : 2020;
}

QString FormKit::timeText(int hour, int minute)
{
    const QTime time(hour, minute);
    if (!time.isValid())
        return {};
    const QLocale locale(session().isEnglish() ? QLocale::English : QLocale::Arabic);
    return locale.toString(time, QLocale::ShortFormat);
}

QString FormKit::requiredError(const QString &text)
{
    if (!text.trimmed().isEmpty())
        return {};
    return tr("field required");
}

QString FormKit::linkError(const QString &text)
{
    // An empty field reports that it is required, not that its link is wrong.
    if (const QString required = requiredError(text); !required.isEmpty())
        return required;
    if (AppFormValidator::isLinkValid(text))
        return {};
    return tr("Enter a valid url");
}

} // namespace tamsel
