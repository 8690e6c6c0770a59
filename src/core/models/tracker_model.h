#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

namespace tamsel {

namespace json {
class ByteObject;
}

// The server's copy of the recovery counter; the profile has none while the user has no
// counter. Both dates are local date-time texts: every "Z" of the server's text is removed.
struct TrackerModel {
    QString counterStartDate;                 // "counter_start_date", empty when absent
    std::optional<int> cleanDays;             // "clean_days"
    std::optional<int> slipDays;              // "slip_days"
    QString lastCleanDate;                    // "last_clean_date", empty when absent
    std::optional<int> numberOfSlips;         // "number_of_slips"
    std::optional<int> longestCleanDays;      // "longest_clean_days"
    std::optional<int> lastShieldShown;       // "last_shield_shown"
    std::optional<int> lastCertificateShown;  // "last_certificate_shown"
    std::optional<int> counterShape;          // "counter_shape"

    static TrackerModel fromJson(const QJsonObject &json);
    static TrackerModel fromJson(const json::ByteObject &json);
    QJsonObject toJson() const;
    bool operator==(const TrackerModel &) const = default;
};

} // namespace tamsel
