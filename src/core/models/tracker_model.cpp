/*
 * Reads the recovery counter from either of two JSON representations and writes it back as a
 * QJsonObject. Both fromJson overloads end in the same template, so a field added there is read
 * the same way from each source. The two dates lose their "Z" on the way in, and toJson writes
 * them without it.
 */
#include "core/models/tracker_model.h"

#include "core/utilities/json_field_table.h"
#include "core/utilities/json_byte_document.h"
#include "core/utilities/json_fields.h"

namespace tamsel {

namespace {

// The keys in the order of a parsed object's keys.
constexpr const char *kTrackerKeys[] = {
    "clean_days", "counter_shape", "counter_start_date", "last_certificate_shown", "last_clean_date",
    "last_shield_shown", "longest_clean_days", "number_of_slips", "slip_days",
};

template <json::Value V>
QString localDateText(const V &value)
{
    // Only the letter goes; the digits are not shifted to another zone, so "T08:30:00Z" becomes
    // "T08:30:00". An absent date ends as an empty text.
    return json::stringOr(value, QString()).remove(QLatin1Char('Z'));
}

} // namespace

namespace {

template <class Object>
TrackerModel readTracker(const Object &json)
{
    // Fields are looked up through the table, so a new one needs its key in kTrackerKeys, at its
    // alphabetical place, as well as a line below.
    const json::FieldTable<kTrackerKeys, Object> f(json);
    TrackerModel model;
    model.counterStartDate = localDateText(f["counter_start_date"]);
    model.cleanDays = json::optInt(f["clean_days"]);
    model.slipDays = json::optInt(f["slip_days"]);
    model.lastCleanDate = localDateText(f["last_clean_date"]);
    model.numberOfSlips = json::optInt(f["number_of_slips"]);
    model.longestCleanDays = json::optInt(f["longest_clean_days"]);
    model.lastShieldShown = json::optInt(f["last_shield_shown"]);
    model.lastCertificateShown = json::optInt(f["last_certificate_shown"]);
    model.counterShape = json::optInt(f["counter_shape"]);
    return model;
}

} // namespace

TrackerModel TrackerModel::fromJson(const QJsonObject &json)
{
    return readTracker(json);
}

TrackerModel TrackerModel::fromJson(const json::ByteObject &json)
{
    return readTracker(json);
}

// An absent date goes out as an empty text, while an absent number goes out as null.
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
