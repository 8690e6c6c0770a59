/*
 * Reads the journey texts from the application's Qt resources and groups them by page kind.
 * Parsing is kept apart from file access, so the same parser serves both the real asset and the
 * missing-file case.
 */
#include "features/journey/data/app_pages_content.h"

#include "core/logging/app_log.h"
#include "core/utilities/json_fields.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace tamsel {

QMap<int, QStringList> AppPagesContent::parseJourneyPages(const QByteArray &json)
{
    QMap<int, QStringList> pages;
    // Every kind gets a key up front, so malformed JSON, which yields an empty root object, still
    // returns five empty lists.
    for (int kind = 0; kind < journeyPageKinds; ++kind)
        pages.insert(kind, {});
    const QJsonObject root = QJsonDocument::fromJson(json).object();
    for (int kind = 0; kind < journeyPageKinds; ++kind) {
        QStringList &texts = pages[kind];
        for (const QJsonValue &value : json::looseArray(root.value(QString::number(kind)))) {
            if (value.isString())
                texts << value.toString();
        }
    }
    return pages;
}

const QMap<int, QStringList> &AppPagesContent::getAllJourneyPages()
{
    // Initialised once, on the first call, so a failed open leaves the lists empty until the
    // application restarts.
    static const QMap<int, QStringList> pages = [] {
        QFile file(QStringLiteral(":/assets/data/journey_pages.json"));
        if (!file.open(QIODevice::ReadOnly)) {
            qCWarning(lcStorage) << "journey texts missing";
            return parseJourneyPages({});
        }
        return parseJourneyPages(file.readAll());
    }();
    return pages;
}

} // namespace tamsel
