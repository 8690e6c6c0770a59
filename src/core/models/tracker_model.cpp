#include "core/models/tracker_model.h"

#include "core/utilities/json_fields.h"

namespace tamsel {

namespace {

QString localDateText(const QJsonObject &json, const char *key)
{
    return json::stringOr(json, key, QString()).remove(QLatin1Char('Z'));
}

} // namespace

TrackerModel TrackerModel::fromJson(const QJsonObject &json)
{
    TrackerModel model;
    model.counterStartDate = localDateText(json, "counter_start_date");
    model.cleanDays = json::optInt(json, "clean_days");
    model.slipDays = json::optInt(json, "slip_days");
    model.lastCleanDate = localDateText(json, "last_clean_date");
    model.numberOfSlips = json::optInt(json, "number_of_slips");
    model.longestCleanDays = json::optInt(json, "longest_clean_days");
    model.lastShieldShown = json::optInt(json, "last_shield_shown");
    model.lastCertificateShown = json::optInt(json, "last_certificate_shown");
    model.counterShape = json::optInt(json, "counter_shape");
    return model;
}

QJsonObject TrackerModel::toJson() const
{
    return QJsonObject{
        {QStringLiteral("counter_start_date"), counterStartDate},
        {QStringLiteral("clean_days"), json::orNull(cleanDays)},
        {QStringLiteral("slip_days"), json::orNull(slipDays)},
        {QStringLiteral("last_clean_date"), lastCleanDate},
        {QStringLiteral("number_of_slips"), json::orNull(numberOfSlips)},
        {QStringLiteral("longest_clean_days"), json::orNull(longestCleanDays)},
        {QStringLiteral("last_shield_shown"), json::orNull(lastShieldShown)},
        {QStringLiteral("last_certificate_shown"), json::orNull(lastCertificateShown)},
        {QStringLiteral("counter_shape"), json::orNull(counterShape)},
    };
}

} // namespace tamsel
