/*
 * Converts certificates and war events between server JSON, database rows and structs. Reading is
 * lenient: a missing or unreadable field takes a default, so one odd value does not lose the whole
 * list. In both responses data stays unset when the answer holds no array, which differs from an
 * empty list, and the repository relies on that difference when it stores events. JSON and rows
 * are not interchangeable: toJson writes days as text and achieved as a boolean, toRow writes days
 * as a number and achieved as 1 or 0.
 */
#include "features/counter/data/models/counter_models.h"

#include "core/utilities/app_date_formatter.h"
#include "core/utilities/clock.h"
#include "core/utilities/json_fields.h"

#include <QJsonArray>

namespace tamsel {

namespace {

// Gives local time. Only ISO text is read as a date; a JSON number, such as a timestamp, yields
// now.
QDateTime dateOf(const QJsonValue &value, const QDateTime &now)
{
    if (!value.isString())
        return now;
    const std::optional<QDateTime> parsed = AppDateFormatter::parseIso(value.toString());
    return parsed && parsed->isValid() ? parsed->toLocalTime() : now;
}

// Brings numbers and text to one form, so 1 and "1" both satisfy isVictory. Null gives an empty
// type, which isVictory also counts as a victory, while a fractional number such as 1.5 becomes
// "0".
QString typeOf(const QJsonValue &value)
{
    if (value.isDouble())
        return QString::number(value.toInt());
    return value.toString();
}

} // namespace

CertificateModel CertificateModel::fromJson(const QJsonObject &json)
{
    CertificateModel m;
    m.id = json::lenientInt(json, "id").value_or(0);
    m.image = json::looseText(json, "image");
    m.days = json::lenientInt(json, "days").value_or(0);
    m.obtained = json::lenientBool(json::field(json, "obtained"));
    return m;
}

CertificatesResponse CertificatesResponse::fromJson(const QJsonObject &json)
{
    CertificatesResponse r;
    r.success = json::looseBool(json, "success");
    r.message = json::looseText(json, "message");
    const QJsonValue data = json::field(json, "data");
    if (data.isArray()) {
        QList<CertificateModel> list;
        // An element that is not an object turns into an empty one, so it yields an entry of
        // defaults rather than being skipped.
        for (const QJsonValue &v : data.toArray())
            list.append(CertificateModel::fromJson(v.toObject()));
        r.data = list;
    }
    return r;
}

WarTitleModel WarTitleModel::fromJson(const QJsonObject &json, const QDateTime &now)
{
    WarTitleModel m;
    m.name = json::looseText(json, "name");
    // An event counts for at least its default of one day, whereas a certificate without days gets
    // 0.
    m.days = json::lenientInt(json, "days").value_or(1);
    m.type = typeOf(json::field(json, "type"));
    m.achieved = json::lenientBool(json::field(json, "achieved"));
    m.date = dateOf(json::field(json, "date"), now);
    return m;
}

QJsonObject WarTitleModel::toJson() const
{
    return QJsonObject{{QStringLiteral("name"), name},
                       {QStringLiteral("days"), QString::number(days)},
                       {QStringLiteral("type"), type},
                       {QStringLiteral("achieved"), achieved},
                       {QStringLiteral("date"), date.toString(Qt::ISODateWithMs)}};
}

QVariantMap WarTitleModel::toRow() const
{
    return QVariantMap{{QStringLiteral("name"), name},
                       {QStringLiteral("days"), days},
                       {QStringLiteral("type"), type},
                       {QStringLiteral("achieved"), achieved ? 1 : 0},
                       {QStringLiteral("date"), date.toString(Qt::ISODateWithMs)}};
}

WarTitleModel WarTitleModel::fromRow(const QVariantMap &row, const QDateTime &now)
{
    WarTitleModel m;
    m.name = row.value(QStringLiteral("name")).toString();
    bool ok = false;
    // A NULL or non-numeric column clears ok and gives 1, the same default as in fromJson.
    const int days = row.value(QStringLiteral("days")).toInt(&ok);
    m.days = ok ? days : 1;
    m.type = row.value(QStringLiteral("type")).toString();
    m.achieved = row.value(QStringLiteral("achieved")).toInt() == 1;
    // The column text is wrapped as a JSON value so that rows and server answers share the same
    // date rules.
    m.date = dateOf(QJsonValue(row.value(QStringLiteral("date")).toString()), now);
    return m;
}

WarTitlesResponse WarTitlesResponse::fromJson(const QJsonObject &json)
{
    WarTitlesResponse r;
    r.message = json::looseText(json, "message");
    r.success = json::looseBool(json, "success");
    const QJsonValue data = json::field(json, "data");
    if (data.isArray()) {
        // Read once for the whole list, so all undated events of one answer get the same date.
        const QDateTime now = clockNow();
        QList<WarTitleModel> list;
        for (const QJsonValue &v : data.toArray())
            list.append(WarTitleModel::fromJson(v.toObject(), now));
        r.data = list;
    }
    return r;
}

} // namespace tamsel
