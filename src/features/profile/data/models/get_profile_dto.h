#pragma once

#include <QDateTime>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace tamsel {

// The counter values the profile load reports while a counter runs.
struct GetProfileCounterValues {
    QDateTime counterStartDate;
    QDateTime lastCleanDate;
    int cleanDays = 0;
    int slipDays = 0;
    int numberOfSlips = 0;
    int longestCleanDays = 0;
    int lastShieldShown = 0;
    int lastCertificateShown = 0;
    int counterShape = 0;
    bool operator==(const GetProfileCounterValues &) const = default;
};

// The query of GET /v2/user: the device's values and, in the long form, the counter's.
struct GetProfileDto {
    QString platform = QStringLiteral("ios");
    QString fcm;                 // "FCM": the push token, empty when it cannot be read
    QString timezone;            // the device zone's short name
    int timezoneOffset = 0;      // whole hours, truncated toward zero
    QString userAppVersion = QStringLiteral("2.0");
    QString deviceId;
    std::optional<GetProfileCounterValues> counter; // the long form only

    // The zone name and the whole-hour offset of `now` (the device clock gives local time).
    static QString timezoneName(const QDateTime &now);
    static int wholeHourOffset(const QDateTime &now);
    // Counter date-times as "yyyy-MM-dd HH:mm:ss.zzz".
    static QString counterDateText(const QDateTime &date);

    QVariantMap toQuery() const;
    bool operator==(const GetProfileDto &) const = default;
};

} // namespace tamsel
