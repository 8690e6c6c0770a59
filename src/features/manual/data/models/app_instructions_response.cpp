/*
 * Reads the manual's answer through the loose JSON helpers and keeps a missing list apart from an
 * empty one.
 */
#include "features/manual/data/models/app_instructions_response.h"

#include "core/utilities/json_fields.h"

#include <QJsonArray>

namespace tamsel {

InstructionModel InstructionModel::fromJson(const QJsonObject &json)
{
    InstructionModel model;
    model.id = json::looseInt(json, "id");
    model.title = json::looseText(json, "title");
    model.content = json::looseText(json, "content");
    model.icon = json::looseText(json, "icon");
    return model;
}

AppInstructionsResponse AppInstructionsResponse::fromJson(const QJsonObject &json)
{
    AppInstructionsResponse response;
    response.success = json::looseBool(json, "success");
    response.message = json::looseText(json, "message");
    const QJsonValue data = json::field(json, "data");
    // Without an array, data stays nullopt, which AppManualCubit treats as a failed load; "data":
    // [] gives an empty list, which counts as loaded.
    if (data.isArray()) {
        QList<InstructionModel> instructions;
        for (const QJsonValue &item : data.toArray())
            instructions.append(InstructionModel::fromJson(json::looseObject(item)));
        response.data = std::move(instructions);
    }
    return response;
}

} // namespace tamsel
