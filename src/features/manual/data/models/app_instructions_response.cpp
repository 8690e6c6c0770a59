#include "features/manual/data/models/app_instructions_response.h"

#include <QJsonArray>

namespace tamsel {

InstructionModel InstructionModel::fromJson(const QJsonObject &json)
{
    InstructionModel model;
    model.id = json.value(QLatin1String("id")).toInt();
    model.title = json.value(QLatin1String("title")).toString();
    model.content = json.value(QLatin1String("content")).toString();
    model.icon = json.value(QLatin1String("icon")).toString();
    return model;
}

AppInstructionsResponse AppInstructionsResponse::fromJson(const QJsonObject &json)
{
    AppInstructionsResponse response;
    response.success = json.value(QLatin1String("success")).toBool(false);
    response.message = json.value(QLatin1String("message")).toString();
    const QJsonValue data = json.value(QLatin1String("data"));
    if (data.isArray()) {
        QList<InstructionModel> instructions;
        for (const QJsonValue &item : data.toArray())
            instructions.append(InstructionModel::fromJson(item.toObject()));
        response.data = std::move(instructions);
    }
    return response;
}

} // namespace tamsel
