#pragma once

#include "core/utilities/app_session.h"
#include "features/app_layout/presentation/layout_hooks.h"

#include <QObject>

namespace tamsel::test {

// Lets view tests set the session values and the current user's drawer view that the
// pages read (QML singleton `ViewTestSession` of the view tests).
class ViewTestSession : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // An administrator whose rights open the reports entry (12 pending) and the
    // advertisements entry; `admin` false gives an ordinary user with the same profile.
    Q_INVOKABLE void setAdministrator(bool admin)
    {
        session().isAdminUser = admin;
        layoutHooks().drawerProfile = [] {
            DrawerProfile profile;
            profile.canViewReports = true;
            profile.canViewAds = true;
            profile.pendingReports = 12;
            return std::optional<DrawerProfile>(profile);
        };
    }
    Q_INVOKABLE void reset()
    {
        resetLayoutHooks();
        session().isAdminUser = false;
    }
};

} // namespace tamsel::test
