/*
 * Builds the query parameters of the profile request from plain fields. The static helpers turn a
 * date-time into a zone name, a whole-hour offset and the counter's date text. toQuery calls only
 * the last of them, so the caller must fill timezone and timezoneOffset beforehand.
 */
#include "features/profile/data/models/get_profile_dto.h"

namespace tamsel {

QString GetProfileDto::timezoneName(const QDateTime &now)
{
    return now.timeZoneAbbreviation();
}

int GetProfileDto::wholeHourOffset(const QDateTime &now)
{
    // Integer division truncates toward zero: +5:30 gives 5, -3:30 gives -3.
    return now.offsetFromUtc() / 3600;
}

// The value is moved to the device's zone first, so a UTC date-time goes out as local wall-clock
// time, and the text carries no zone mark.
QString GetProfileDto::counterDateText(const QDateTime &date)
{
    return date.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
}

QVariantMap GetProfileDto::toQuery() const
{
    QVariantMap query{
        {QStringLiteral("platform"), platform},
        {QStringLiteral("FCM"), fcm},
        {QStringLiteral("timezone"), timezone},
        {QStringLiteral("timezone_offset"), timezoneOffset},
        {QStringLiteral("user_app_version"), userAppVersion},
        {QStringLiteral("device_id"), deviceId},
    };
    // Without a counter its nine keys are left out altogether, not sent as zeros.
    if (counter) {
        query.insert(QStringLiteral("counter_start_date"), counterDateText(counter->counterStartDate));
        query.insert(QStringLiteral("last_clean_date"), counterDateText(counter->lastCleanDate));
        query.insert(QStringLiteral("clean_days"), counter->cleanDays);
        query.insert(QStringLiteral("slip_days"), counter->slipDays);
        query.insert(QStringLiteral("number_of_slips"), counter->numberOfSlips);
        query.insert(QStringLiteral("longest_clean_days"), counter->longestCleanDays);
        query.insert(QStringLiteral("last_shield_shown"), counter->lastShieldShown);
        query.insert(QStringLiteral("last_certificate_shown"), counter->lastCertificateShown);
        query.insert(QStringLiteral("counter_shape"), counter->counterShape);
    }
    return query;
}

} // namespace tamsel
