#include "features/support/data/models/faqs_response.h"

#include "core/network/models/json_reading.h"

namespace tamsel {

FAQModel FAQModel::fromJson(const QJsonObject &json)
{
    FAQModel m;
    m.id = json_reading::optionalInt(json, "id");
    m.question = json_reading::optionalText(json, "question");
    m.answer = json_reading::optionalText(json, "answer");
    return m;
}

QVariantMap FAQModel::toVariant() const
{
    return {{QStringLiteral("id"), id ? QVariant(*id) : QVariant()},
            {QStringLiteral("question"), question.value_or(QString())},
            {QStringLiteral("answer"), answer.value_or(QString())}};
}

} // namespace tamsel
