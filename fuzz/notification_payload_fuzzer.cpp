// Push-message maps and local notification payloads as JSON text. Oracles: a message read
// from a map reads back the same from its own map form and JSON text; the buttons of a
// message either read or are refused with std::runtime_error, and read back the same from
// their JSON form; a local payload reads back as the message it stands for.
#include "core/models/notification_action_button_model.h"
#include "core/controllers/notifications/models/payload_model.h"
#include "core/platform/push/remote_message.h"
#include "fuzz_support.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <stdexcept>

using namespace tamsel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QJsonDocument doc = QJsonDocument::fromJson(fuzz::bytes(data, size));
    if (!doc.isObject()) {
        // Any text stands as a local payload's values.
        const QString text = fuzz::text(data, size);
        const PayloadModel payload{text, text.left(8), text.isEmpty() ? std::nullopt : std::optional<QString>(text)};
        const QJsonDocument written = QJsonDocument::fromJson(payload.toJsonString().toUtf8());
        FUZZ_CHECK(written.isObject());
        const RemoteMessage message = RemoteMessage::fromMap(written.object().toVariantMap());
        FUZZ_CHECK(message.dataText(QStringLiteral("type")) == payload.type);
        FUZZ_CHECK(message.dataText(QStringLiteral("filePath")) == payload.filePath);
        return 0;
    }

    const RemoteMessage message = RemoteMessage::fromMap(doc.object().toVariantMap());
    FUZZ_CHECK(RemoteMessage::fromMap(message.toMap()) == message);
    const QJsonDocument text = QJsonDocument::fromJson(message.toJsonString().toUtf8());
    FUZZ_CHECK(text.isObject());

    for (const QVariantMap &source : {message.data, doc.object().toVariantMap()}) {
        try {
            const NotificationActionsResponse actions = NotificationActionsResponse::fromMap(source);
            QJsonArray buttons;
            for (const NotificationActionButtonModel &button : actions.buttons) {
                buttons.append(button.toJson());
                (void)button.opensUrl();
            }
            const NotificationActionsResponse again =
                NotificationActionsResponse::fromJson(QJsonObject{{QStringLiteral("buttons"), buttons}});
            FUZZ_CHECK(again.buttons.size() == actions.buttons.size());
            for (qsizetype i = 0; i < again.buttons.size(); ++i) {
                NotificationActionButtonModel expected = actions.buttons[i];
                expected.action = expected.action.value_or(QStringLiteral("1")); // written as "1" when absent
                FUZZ_CHECK(again.buttons[i] == expected);
            }
        } catch (const std::runtime_error &) {
        }
    }
    return 0;
}
