#include "core/network/answer_body.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace tamsel {

namespace {

bool isAsciiSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

} // namespace

QJsonValue decodeAnswerBody(const QByteArray &body, ResponseType type)
{
    switch (type) {
    case ResponseType::bytes:
        return QJsonValue();
    case ResponseType::plain:
        return QJsonValue(QString::fromUtf8(body));
    case ResponseType::json:
        break;
    }
    const auto start = std::find_if_not(body.cbegin(), body.cend(), isAsciiSpace);
    if (start == body.cend())
        return QJsonValue();
    QJsonParseError error{};
    if (*start == '{' || *start == '[') {
        // An object or an array (nearly every answer): parsed from the bytes as they are.
        const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
        if (error.error == QJsonParseError::NoError)
            return doc.isObject() ? QJsonValue(doc.object()) : QJsonValue(doc.array());
        return QJsonValue(QString::fromUtf8(body));
    }
    // QJsonDocument reads only objects and arrays: a lone value is read inside an array.
    const QJsonDocument doc = QJsonDocument::fromJson('[' + body + ']', &error);
    if (error.error == QJsonParseError::NoError && doc.array().size() == 1)
        return doc.array().first();
    return QJsonValue(QString::fromUtf8(body));
}

} // namespace tamsel
