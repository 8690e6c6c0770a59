/*
 * Converts a question from the back end's JSON and into the map the views read, with fields that
 * may be absent.
 */
#include "features/support/data/models/faqs_response.h"

#include "core/utilities/json_fields.h"

namespace tamsel {

FAQModel FAQModel::fromJson(const QJsonObject &json)
{
    FAQModel m;
    m.id = json::lenientInt(json, "id");
    m.question = json::lenientText(json, "question");
    m.answer = json::lenientText(json, "answer");
    return m;
}

QVariantMap FAQModel::toVariant() const
{
    // An absent id becomes an invalid QVariant, so it can't be mistaken for id 0.
    return {{QStringLiteral("id"), id ? QVariant(*id) : QVariant()},
            {QStringLiteral("question"), question.value_or(QString())},
            {QStringLiteral("answer"), answer.value_or(QString())}};
}

} // namespace tamsel
