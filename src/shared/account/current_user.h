#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace tamsel {

// The signed-in user as every feature reads it: who the user is, what the user may do in
// each area, and the small counters the badges show. The profile feature provides it
// through the registry and keeps it in step with each profile load, edit and session end;
// views reach the same object as the QML singleton `CurrentUser`. A binding over `can`
// reads `signedIn` too, which makes it follow each change of the profile:
//
//     visible: CurrentUser.signedIn && CurrentUser.can("community.post", "edit")
//
// Nothing here changes the user; a change arrives with the next load or edit.
class CurrentUser : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // A profile is held (loaded or read from the cache); false before the first load and
    // after the session ends.
    Q_PROPERTY(bool signedIn READ signedIn NOTIFY profileChanged)
    Q_PROPERTY(QString id READ id NOTIFY profileChanged)
    Q_PROPERTY(QString userName READ userName NOTIFY profileChanged)
    Q_PROPERTY(QString gender READ gender NOTIFY profileChanged)
    Q_PROPERTY(bool isAdmin READ isAdmin NOTIFY profileChanged)
    Q_PROPERTY(bool isSuperAdmin READ isSuperAdmin NOTIFY profileChanged)
    Q_PROPERTY(bool canViewAnyTribe READ canViewAnyTribe NOTIFY profileChanged)
    Q_PROPERTY(bool muted READ muted NOTIFY profileChanged)
    Q_PROPERTY(bool donationsOn READ donationsOn NOTIFY profileChanged)
    // The whole profile under its wire keys (empty without one).
    Q_PROPERTY(QVariantMap profile READ profile NOTIFY profileChanged)
    Q_PROPERTY(int unreadNotifications READ unreadNotifications NOTIFY countersChanged)
    Q_PROPERTY(int pendingPromises READ pendingPromises NOTIFY countersChanged)
    Q_PROPERTY(int pendingPosts READ pendingPosts NOTIFY countersChanged)
    Q_PROPERTY(int pendingReports READ pendingReports NOTIFY countersChanged)
    Q_PROPERTY(int pendingVerificationRequests READ pendingVerificationRequests NOTIFY countersChanged)
    Q_PROPERTY(int challengeCups READ challengeCups NOTIFY countersChanged)

public:
    // The registry's instance, for the views.
    static CurrentUser *create(QQmlEngine *, QJSEngine *);

    virtual bool signedIn() const = 0;
    virtual QString id() const = 0;
    virtual QString userName() const = 0;
    virtual QString gender() const = 0;
    virtual bool isAdmin() const = 0;
    virtual bool isSuperAdmin() const = 0;
    virtual bool canViewAnyTribe() const = 0;
    virtual bool muted() const = 0;
    virtual bool donationsOn() const = 0;
    virtual QVariantMap profile() const = 0;

    // Whether the user holds `right` in `area`, both by their wire keys: an area's rights
    // block ("announcement", "ads", "user", "tribes", "community", "report",
    // "community.post", "community.story", "community.comment"; "tribe" and
    // "community_story" are the server's other spellings) and one of its rights ("view",
    // "edit", "partial-ban", "attach_image", ...); or ("verification_requests", "manage").
    // False without a profile, for an absent block or right, and for an unknown name.
    Q_INVOKABLE virtual bool can(const QString &area, const QString &right) const = 0;

    // The counters are zero without a profile.
    virtual int unreadNotifications() const = 0;
    virtual int pendingPromises() const = 0;
    virtual int pendingPosts() const = 0;
    virtual int pendingReports() const = 0;
    virtual int pendingVerificationRequests() const = 0;
    virtual int challengeCups() const = 0;

signals:
    // The profile, and with it the rights, changed: a load, an edit, the session's end.
    void profileChanged();
    // One of the counters changed.
    void countersChanged();

protected:
    using QObject::QObject;
};

} // namespace tamsel
