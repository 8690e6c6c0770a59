#include "features/counter/data/models/counter_models.h"

#include "core/utilities/app_date_formatter.h"
#include "core/utilities/clock.h"
#include "core/utilities/json_fields.h"

#include <QJsonArray>

namespace tamsel {

namespace {

QDateTime dateOf(const QJsonValue &value, const QDateTime &now)
{
    if (!value.isString())
        return now;
    const std::optional<QDateTime> parsed = AppDateFormatter::parseIso(value.toString());
    return parsed && parsed->isValid() ? parsed->toLocalTime() : now;
}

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
    m.id = json::lenientInt(json.value(QLatin1String("id"))).value_or(0);
    m.image = json.value(QLatin1String("image")).toString();
    m.days = json::lenientInt(json.value(QLatin1String("days"))).value_or(0);
    m.obtained = json::lenientBool(json.value(QLatin1String("obtained")));
    return m;
}

CertificatesResponse CertificatesResponse::fromJson(const QJsonObject &json)
{
    CertificatesResponse r;
    r.success = json.value(QLatin1String("success")).toBool(false);
    r.message = json.value(QLatin1String("message")).toString();
    const QJsonValue data = json.value(QLatin1String("data"));
    if (data.isArray()) {
        QList<CertificateModel> list;
        for (const QJsonValue &v : data.toArray())
            list.append(CertificateModel::fromJson(v.toObject()));
        r.data = list;
    }
    return r;
}

WarTitleModel WarTitleModel::fromJson(const QJsonObject &json, const QDateTime &now)
{
    WarTitleModel m;
    m.name = json.value(QLatin1String("name")).toString();
    m.days = json::lenientInt(json.value(QLatin1String("days"))).value_or(1);
    m.type = typeOf(json.value(QLatin1String("type")));
    m.achieved = json::lenientBool(json.value(QLatin1String("achieved")));
    m.date = dateOf(json.value(QLatin1String("date")), now);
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
    const int days = row.value(QStringLiteral("days")).toInt(&ok);
    m.days = ok ? days : 1;
    m.type = row.value(QStringLiteral("type")).toString();
    m.achieved = row.value(QStringLiteral("achieved")).toInt() == 1;
    m.date = dateOf(QJsonValue(row.value(QStringLiteral("date")).toString()), now);
    return m;
}

WarTitlesResponse WarTitlesResponse::fromJson(const QJsonObject &json)
{
    WarTitlesResponse r;
    r.message = json.value(QLatin1String("message")).toString();
    r.success = json.value(QLatin1String("success")).toBool(false);
    const QJsonValue data = json.value(QLatin1String("data"));
    if (data.isArray()) {
        const QDateTime now = clockNow();
        QList<WarTitleModel> list;
        for (const QJsonValue &v : data.toArray())
            list.append(WarTitleModel::fromJson(v.toObject(), now));
        r.data = list;
    }
    return r;
}

} // namespace tamsel
