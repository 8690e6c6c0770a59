#pragma once

#include "shared/account/profile_model.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace tamsel {

// The signed-in user as the views and the holders read it: who the user is, what the user
// may do in each area, and the small counters the badges show. A face over the account
// store (shared/account/account_store.h), which the profile feature keeps in step with each
// profile load, edit and session end; it is in the registry, and views reach the same
// object as the QML singleton `CurrentUser`. A binding over `can`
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
    // The full name, the first name and the e-mail address as the profile gives them.
    Q_PROPERTY(QString name READ name NOTIFY profileChanged)
    Q_PROPERTY(QString firstName READ firstName NOTIFY profileChanged)
    Q_PROPERTY(QString email READ email NOTIFY profileChanged)
    // The gender the session goes by ("M" or "F"): the one the last session kept until the
    // first load, then the profile's; empty once the session has ended.
    Q_PROPERTY(QString gender READ gender NOTIFY profileChanged)
    // The profile picture's address; empty without one.
    Q_PROPERTY(QString picture READ picture NOTIFY profileChanged)
    // The badge the community shows beside the user's name, and its title.
    Q_PROPERTY(bool isBadged READ isBadged NOTIFY profileChanged)
    Q_PROPERTY(QString badgeName READ badgeName NOTIFY profileChanged)
    Q_PROPERTY(bool isAdmin READ isAdmin NOTIFY profileChanged)
    Q_PROPERTY(bool isSuperAdmin READ isSuperAdmin NOTIFY profileChanged)
    Q_PROPERTY(bool canViewAnyTribe READ canViewAnyTribe NOTIFY profileChanged)
    Q_PROPERTY(bool muted READ muted NOTIFY profileChanged)
    Q_PROPERTY(bool donationsOn READ donationsOn NOTIFY profileChanged)
    Q_PROPERTY(int unreadNotifications READ unreadNotifications NOTIFY countersChanged)
    Q_PROPERTY(int pendingPromises READ pendingPromises NOTIFY countersChanged)
    Q_PROPERTY(int pendingPosts READ pendingPosts NOTIFY countersChanged)
    Q_PROPERTY(int pendingReports READ pendingReports NOTIFY countersChanged)
    Q_PROPERTY(int pendingVerificationRequests READ pendingVerificationRequests NOTIFY countersChanged)
    Q_PROPERTY(int challengeCups READ challengeCups NOTIFY countersChanged)

public:
    // The registry's instance, for the views; defined with its registration (the profile
    // module), which makes it.
    static CurrentUser *create(QQmlEngine *, QJSEngine *);

    virtual bool signedIn() const = 0;
    virtual QString id() const = 0;
    virtual QString userName() const = 0;
    virtual QString name() const = 0;
    virtual QString firstName() const = 0;
    virtual QString email() const = 0;
    virtual QString gender() const = 0;
    virtual QString picture() const = 0;
    virtual bool isBadged() const = 0;
    virtual QString badgeName() const = 0;
    virtual bool isAdmin() const = 0;
    virtual bool isSuperAdmin() const = 0;
    virtual bool canViewAnyTribe() const = 0;
    virtual bool muted() const = 0;
    virtual bool donationsOn() const = 0;
    // The whole profile, for C++ that needs a fact the properties above do not name
    // (nothing without a profile). Views read the named properties.
    virtual const std::optional<ProfileModel> &profile() const = 0;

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
