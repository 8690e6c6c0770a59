/*
 * Decides where a tapped inbox entry leads. routeInboxTap() flattens the entry into a payload map
 * and gives it to the installed router; while none is installed, openPostOfComment() handles the
 * same map. The router is one shared value for the whole process, so setInboxTapRouter() affects
 * taps from then on.
 */
#include "features/notifications/presentation/notification_tap_router.h"

#include "core/logging/app_log.h"
#include "core/router/root_navigator.h"
#include "features/notifications/data/models/notification_model.h"

#include <QRegularExpression>

namespace tamsel {

namespace {

// Made at first use, so a router can be installed however early. It starts as an empty function,
// which tests false and means that none is installed.
InboxTapRouter &installedRouter()
{
    static InboxTapRouter router;
    return router;
}

// A comment opens its post; an entry whose post number is missing or not a whole number
// cannot be opened and only gets its read mark.
void openPostOfComment(const QVariantMap &payload)
{
    if (payload.value(QStringLiteral("type")).toString() != QLatin1String("comment"))
        return;
    // Nine digits at most keep the number within int, so toInt() below cannot overflow: " 42 "
    // opens post 42, while "4.5", an empty text or ten digits are turned away.
    static const QRegularExpression whole(QStringLiteral(R"(^\s*-?\d{1,9}\s*$)"));
    const QString modelId = payload.value(QStringLiteral("model_id")).toString();
    if (!whole.match(modelId).hasMatch()) {
        qCWarning(lcNotify) << "a comment notification without a post number cannot be opened";
        return;
    }
    if (RootNavigator *navigator = rootNavigator())
        navigator->push(QStringLiteral("/single-post"), modelId.trimmed().toInt());
    else
        qCWarning(lcRouter) << "no navigator to open a notification";
}

} // namespace

// Replaces the earlier router; an empty function brings the built-in route back.
void setInboxTapRouter(InboxTapRouter router)
{
    installedRouter() = std::move(router);
}

QVariantMap inboxTapPayload(const NotificationModel &n)
{
    // An absent value becomes an invalid QVariant under its key, so the payload has all five keys.
    // Its toString() is empty, which the built-in route rejects as a post number.
    const auto text = [](const std::optional<QString> &v) { return v ? QVariant(*v) : QVariant(); };
    return {
        {QStringLiteral("type"), text(n.type)},
        {QStringLiteral("subtype"), text(n.subtype)},
        {QStringLiteral("model_id"), n.data ? text(n.data->modelId) : QVariant()},
        {QStringLiteral("title"), text(n.title)},
        {QStringLiteral("body"), n.data ? text(n.data->body) : QVariant()},
    };
}

void routeInboxTap(const NotificationModel &notification)
{
    const QVariantMap payload = inboxTapPayload(notification);
    if (installedRouter())
        installedRouter()(payload);
    else
        openPostOfComment(payload);
}

} // namespace tamsel
