#pragma once

#include <QMetaType>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace tamsel {

// The trophy of a won challenge, built from a challenge push message; the argument of the
// trophy page "/challenges-trophy".
struct ChallengeTrophyModel {
    Q_GADGET
    QML_VALUE_TYPE(challengeTrophyModel)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString body MEMBER body)
    Q_PROPERTY(QString cups MEMBER cups)

public:
    QString title;
    QString body;
    QString cups; // decimal text

    // `title` and `body` from the notification part's map form, `cups` from the data.
    static ChallengeTrophyModel fromJson(const QVariantMap &notification, const QVariantMap &data);
    bool operator==(const ChallengeTrophyModel &) const = default;
};

} // namespace tamsel

Q_DECLARE_METATYPE(tamsel::ChallengeTrophyModel)
