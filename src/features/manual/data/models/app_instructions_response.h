#pragma once

#include <QJsonObject>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace tamsel {

// One entry of the app manual; also the argument of "/singleAppInstruction".
struct InstructionModel {
    Q_GADGET
    QML_VALUE_TYPE(instructionModel)
    Q_PROPERTY(int id MEMBER id)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString content MEMBER content)
    Q_PROPERTY(QString icon MEMBER icon)
public:
    int id = 0;
    QString title;
    QString content; // the body as HTML
    QString icon;    // address of an SVG picture on the network

    static InstructionModel fromJson(const QJsonObject &json);
    bool operator==(const InstructionModel &) const = default;
};

// The answer of GET "/instructions". Every field may be missing.
struct AppInstructionsResponse {
    bool success = false;
    QString message;
    std::optional<QList<InstructionModel>> data; // in the order received

    static AppInstructionsResponse fromJson(const QJsonObject &json);
    bool operator==(const AppInstructionsResponse &) const = default;
};

} // namespace tamsel
