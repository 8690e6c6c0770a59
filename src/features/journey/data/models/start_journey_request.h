#pragma once

#include <QJsonObject>
#include <QString>

namespace tamsel {

// The body of POST /journey-start: {"date": ISO-8601 text of the start}.
struct StartJourneyRequest {
    QString date;

    QJsonObject toJson() const { return QJsonObject{{QStringLiteral("date"), date}}; }
    bool operator==(const StartJourneyRequest &) const = default;
};

} // namespace tamsel
