#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace tamsel {

// One certificate from the server.
struct CertificateModel {
    int id = 0;
    QString image; // address of the certificate picture
    int days = 0;  // the days it stands for
    bool obtained = false;

    static CertificateModel fromJson(const QJsonObject &json);
    bool operator==(const CertificateModel &) const = default;
};

struct CertificatesResponse {
    bool success = false;
    QString message;
    std::optional<QList<CertificateModel>> data;

    static CertificatesResponse fromJson(const QJsonObject &json);
};

// One war event of the user's history.
struct WarTitleModel {
    QString name;
    int days = 1;
    QString type; // "1" marks a victory event, anything else a slip event
    bool achieved = false;
    QDateTime date;

    bool isVictory() const { return type == QLatin1String("1") || type.isEmpty(); }
    // `days` as text holding an integer (1 when absent or not an integer); `date` as
    // ISO-8601 text (`now` when absent or unreadable).
    static WarTitleModel fromJson(const QJsonObject &json, const QDateTime &now);
    QJsonObject toJson() const;
    // The row of table WAR_EVENTS (achieved as 1/0, the date as ISO-8601 text).
    QVariantMap toRow() const;
    static WarTitleModel fromRow(const QVariantMap &row, const QDateTime &now);
    bool operator==(const WarTitleModel &) const = default;
};

struct WarTitlesResponse {
    QString message;
    bool success = false;
    std::optional<QList<WarTitleModel>> data;

    static WarTitlesResponse fromJson(const QJsonObject &json);
};

} // namespace tamsel
