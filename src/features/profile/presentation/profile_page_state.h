#pragma once

#include "core/bloc/cubit_page_state.h"
#include "core/di/view_wiring.h"
#include "features/profile/presentation/profile_cubit.h"

#include <QCoroTask>
#include <memory>
#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace tamsel {

class LayoutSettings;
class NetworkInfo;

// The settings page ("/profile"): its entries, the verification entry of the header, what a
// tap or a switch does, and the end of an account deletion started from the edit page.
//
// An entry is a map: key, title, icon, kind ("arrow" or "switch") and, for a switch, checked.
// The verification entry is a map: kind ("none", "verified", "pending" or "unverified"), text,
// and the flags the header shows it by: verified (the badge) and canRequest (the button).
class ProfilePageState : public CubitPageState, public WiredByModule {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(tamsel::ProfileCubit *cubit READ cubit WRITE setCubit NOTIFY cubitChanged)
    Q_PROPERTY(QVariantList entries READ entries NOTIFY changed)
    Q_PROPERTY(QVariantMap verification READ verification NOTIFY changed)
    Q_PROPERTY(bool checkingConnection READ checkingConnection NOTIFY changed)

public:
    explicit ProfilePageState(QObject *parent = nullptr);

    ProfileCubit *cubit() const { return held<ProfileCubit>(); }
    void setCubit(ProfileCubit *cubit);

    QVariantList entries() const;
    QVariantMap verification() const;
    bool checkingConnection() const { return m_checking; }

    // A tap on the entry `key`.
    Q_INVOKABLE void activate(const QString &key);
    // A switch entry turned to `on`.
    Q_INVOKABLE void toggle(const QString &key, bool on);
    // A tap on the verification entry.
    Q_INVOKABLE void openVerification();
    // "Confirm" of the logout dialog.
    Q_INVOKABLE void confirmLogout();

    QCoro::Task<void> requestLogout();

    // What the profile module hands over: the layout's switches (followed from then on) and
    // the connection check before a logout.
    void setLayoutSettings(std::shared_ptr<LayoutSettings> settings);
    void setNetworkInfo(std::shared_ptr<NetworkInfo> networkInfo) { m_networkInfo = std::move(networkInfo); }

signals:
    void cubitChanged();
    void changed();
    // Online: the logout dialog should open.
    void logoutDialogRequested();

private:
    void onState(const QString &name) override;

    bool m_checking = false;
    std::shared_ptr<LayoutSettings> m_layoutSettings;
    std::shared_ptr<NetworkInfo> m_networkInfo;
};

} // namespace tamsel
