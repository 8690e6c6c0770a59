#pragma once

#include "features/challenges/data/models/challenge_models.h"

#include <QMetaType>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace tamsel {

// The argument of "/challenges-champions": the viewer's own row (when known) and the
// round's end as a local wall-clock text ("2025-03-01T21:00:00"; empty: no round end).
struct ChampionsArgs {
    Q_GADGET
    QML_VALUE_TYPE(championsArgs)
    Q_PROPERTY(bool hasUser MEMBER hasUser)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString picture MEMBER picture)
    Q_PROPERTY(int cups MEMBER cups)
    Q_PROPERTY(QString ranking MEMBER ranking)
    Q_PROPERTY(QString roundEndAt MEMBER roundEndAt)

public:
    bool hasUser = false;
    QString name;
    QString picture;
    int cups = 0;
    QString ranking;
    QString roundEndAt;

    static ChampionsArgs of(const std::optional<ChallengeUserModel> &user, const std::optional<QDateTime> &roundEnd)
    {
        ChampionsArgs args;
        if (user) {
            args.hasUser = true;
            args.name = user->name.value_or(QString());
            args.picture = user->picture.value_or(QString());
            args.cups = user->challengeCups;
            args.ranking = user->ranking.value_or(QString());
        }
        if (roundEnd && roundEnd->isValid())
            args.roundEndAt = roundEnd->toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
        return args;
    }
    // The round's end as local time; nothing when none was given.
    std::optional<QDateTime> roundEnd() const
    {
        if (roundEndAt.isEmpty())
            return std::nullopt;
        const QDateTime end = QDateTime::fromString(roundEndAt, Qt::ISODate);
        if (!end.isValid())
            return std::nullopt;
        return QDateTime(end.date(), end.time(), Qt::LocalTime);
    }
    bool operator==(const ChampionsArgs &) const = default;
};

} // namespace tamsel

Q_DECLARE_METATYPE(tamsel::ChampionsArgs)
