// What a tapped notification opens.
#include "core/controllers/notifications/notification_taps.h"
#include "core/platform/url_launcher/outside_links.h"
#include "core/utilities/utils.h"

#include "core/controllers/challenge_cups_counter.h"
#include "core/controllers/notifications/local_notifications_services.h"
#include "core/controllers/notifications/notification_prompts.h"
#include "core/logging/app_log.h"
#include "core/router/root_navigator.h"
#include "core/utilities/app_session.h"
#include "core/models/challenge_trophy_model.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

namespace tamsel {

namespace {

const QString kUnlockPage = QStringLiteral("/biometric-auth");
constexpr int kTrophyDelayMs = 1500;

// Derives from std::runtime_error so that the std::exception handlers around the routing catch and
// print it.
class NotificationRouteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

bool unlockPageShowing()
{
    const RootNavigator *navigator = rootNavigator();
    // Comparing the path alone ignores a query: "/biometric-auth?x=1" still counts as the unlock
    // page. Without a navigator the answer is false.
    return navigator && QUrl(navigator->currentLocation()).path() == kUnlockPage;
}

RootNavigator &navigatorWithContext()
{
    // Throws instead of returning null, so callers can push without a check of their own.
    RootNavigator *navigator = rootNavigator();
    if (!navigator || !navigator->hasContext())
        throw NotificationRouteError("no root navigator context");
    return *navigator;
}

int wholeNumber(const RemoteMessage &message, const QString &key)
{
    // Surrounding spaces are accepted, so " 42 " gives 42. Missing text, "4.5" and a number too
    // large for int leave `ok` false and throw, which keeps a failed parse apart from a real 0.
    const std::optional<QString> text = message.dataText(key);
    bool ok = false;
    const int value = text ? text->trimmed().toInt(&ok) : 0;
    if (!ok)
        throw NotificationRouteError(key.toStdString() + " is not a whole number");
    return value;
}

// The trophy of a won challenge; its cups are added to the cup counter at once.
ChallengeTrophyModel awardTrophy(const RemoteMessage &message, ChallengeCupsCounter &counter)
{
    if (!message.notification)
        throw NotificationRouteError("challenge message without a notification part");
    // Trophy and cups are both read before the counter changes, so a message whose cups are
    // missing or malformed throws without adding anything.
    const ChallengeTrophyModel trophy = ChallengeTrophyModel::fromJson(message.notification->toMap(), message.data);
    const int cups = wholeNumber(message, QStringLiteral("cups"));
    counter.addCups(cups);
    return trophy;
}

// Only files the application saved in its own documents folder are opened from a tap.
bool insideDocuments(const QString &path)
{
    // Canonical paths have links and ".." resolved, and are empty for something that does not
    // exist, so a missing file is refused too. The slash added to the folder keeps a sibling out:
    // "/docs-old/a.pdf" starts with "/docs" but not with "/docs/".
    const QString documents = QDir(Utils::applicationDocumentsPath()).canonicalPath();
    const QString file = QFileInfo(path).canonicalFilePath();
    return !documents.isEmpty() && !file.isEmpty() && file.startsWith(documents + QLatin1Char('/'));
}

void holdForLater(const RemoteMessage &message, const std::optional<NotificationActionButtonModel> &actionModel)
{
    // There is room for one message, so a later one replaces it. Of the button just the action
    // text is kept; handlePendingLaunchNotification finds the button again in the message's data.
    session().pendingLaunchNotification = message.toMap();
    session().pendingLaunchNotificationAction = actionModel ? actionModel->action : std::nullopt;
}

} // namespace

NotificationTaps::NotificationTaps(std::shared_ptr<ChallengeCupsCounter> cups, LinksSource links)
    : m_cups(std::move(cups))
    , m_links(std::move(links))
{
}

bool NotificationTaps::handleNotificationAction(const std::optional<NotificationActionButtonModel> &actionModel) const
{
    // False means that no button was tapped or that it opens no URL; the caller then routes the
    // message as a tap on the notification itself.
    if (!actionModel || !actionModel->opensUrl())
        return false;
    m_links()->openOutsideLink(actionModel->url.value_or(QString()));
    return true;
}

// Handles the messages that need no tap and returns true for them. False leaves the message to the
// caller, which may show it as a notification.
bool NotificationTaps::navigateWhenNotification(const RemoteMessage &message) const
{
    const QString type = message.dataText(QStringLiteral("type")).value_or(QString());
    const QString subtype = message.dataText(QStringLiteral("subtype")).value_or(QString());
    if (type == QLatin1String("challenge")
        && (subtype == QLatin1String("achievement") || subtype == QLatin1String("streak"))) {
        // The cups are counted now and the page follows 1.5 seconds later. The timer carries its
        // own copy of the trophy and looks the navigator up when it fires, as the one present now
        // may be gone by then.
        const ChallengeTrophyModel trophy = awardTrophy(message, *m_cups);
        QTimer::singleShot(kTrophyDelayMs, QCoreApplication::instance(), [trophy] {
            if (RootNavigator *navigator = rootNavigator())
                navigator->push(QStringLiteral("/challenges-trophy"), QVariant::fromValue(trophy));
            else
                qCWarning(lcNotify) << "no navigator to open the trophy page";
        });
        return true;
    }
    if (type == QLatin1String("general") && subtype == QLatin1String("rateapp")) {
        NotificationPrompts::instance()->requestRatingDialog();
        return true;
    }
    return false;
}

void NotificationTaps::handleNotificationOnTap(const RemoteMessage &message,
                                               const std::optional<NotificationActionButtonModel> &actionModel) const
{
    // No page opens over the lock: the message waits until the lock is passed and the main
    // layout routes it.
    if (unlockPageShowing()) {
        holdForLater(message, actionModel);
        return;
    }
    // A button that ran leaves the pending launch message as it is.
    if (handleNotificationAction(actionModel))
        return;

    // Fetched before the type is examined, so a missing navigator throws before any cups are
    // added.
    RootNavigator &navigator = navigatorWithContext();
    const QString type = message.dataText(QStringLiteral("type")).value_or(QString());
    const QString subtype = message.dataText(QStringLiteral("subtype")).value_or(QString());

    if (type == QLatin1String("challenge")) {
        if (subtype == QLatin1String("reminder")) {
            navigator.push(QStringLiteral("/challenges"));
        } else {
            // Every challenge subtype other than "reminder" lands here, a missing one included,
            // and throws when the message has no notification part or no valid cups.
            const ChallengeTrophyModel trophy = awardTrophy(message, *m_cups);
            navigator.push(QStringLiteral("/challenges-trophy"), QVariant::fromValue(trophy));
        }
    } else if (type == QLatin1String("download")) {
        const QString path = message.dataText(QStringLiteral("filePath")).value_or(QString());
        // A missing path becomes empty text, which has no canonical form and is refused here as
        // well.
        if (!insideDocuments(path))
            throw NotificationRouteError("refused to open a file outside the documents folder");
        m_links()->openOutsideFile(path);
    } else if (type == QLatin1String("general") && subtype == QLatin1String("rateapp")) {
        NotificationPrompts::instance()->requestRatingDialog();
    } else if (type == QLatin1String("comment")) {
        navigator.push(QStringLiteral("/single-post"), wholeNumber(message, QStringLiteral("model_id")));
    } else if (type == QLatin1String("tribe-message")) {
        // An open tribes screen is not pushed a second time; the message still counts as routed
        // and the pending entry is cleared below.
        if (!session().tribesScreenOpen)
            navigator.push(QStringLiteral("/tribes"));
    } else if (!session().notificationsPageOpen) {
        // The fallback for types not named above, a missing type among them: the notification list
        // opens unless it is already showing.
        navigator.push(QStringLiteral("/notifications"));
    }
    // Routed: no launch message waits any more (a routing that failed leaves it).
    session().pendingLaunchNotification.reset();
    session().pendingLaunchNotificationAction.reset();
}

void NotificationTaps::handlePendingLaunchNotification() const
{
    if (!session().pendingLaunchNotification)
        return;
    const RemoteMessage message = RemoteMessage::fromMap(*session().pendingLaunchNotification);
    const std::optional<QString> actionId = session().pendingLaunchNotificationAction;
    // Cleared before the routing, not after it: if the unlock page is showing,
    // handleNotificationOnTap stores the message again, and a later reset would erase it. It also
    // means that a message whose routing throws is dropped, not tried again on the next call.
    session().pendingLaunchNotification.reset();
    session().pendingLaunchNotificationAction.reset();
    try {
        // When the stored action matches no button in the data, the lookup gives nothing and the
        // message is routed by its type.
        handleNotificationOnTap(message, LocalNotificationsServices::getCurrentAction(actionId, message.data));
    } catch (const std::exception &e) {
        qWarning().noquote() << "pending notification not routed: " + QString::fromUtf8(e.what());
    }
}

} // namespace tamsel
