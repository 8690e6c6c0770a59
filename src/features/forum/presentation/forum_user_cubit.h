#pragma once

#include "core/bloc/load_status.h"
#include "core/bloc/cubit.h"
#include "features/forum/data/models/forum_user_profile_data.h"

#include <QCoroTask>

#include <memory>
#include <optional>

namespace tamsel {

class ForumRepository;

namespace forum {
TAMSEL_SIMPLE_STATE(ForumUserInitial)
TAMSEL_SIMPLE_STATE(GetUserDataLoading)
TAMSEL_SIMPLE_STATE(GetUserDataSuccess)
TAMSEL_MESSAGE_STATE(GetUserDataError)
} // namespace forum

// A forum member's page data: the member's public profile. A new one per page.
class ForumUserCubit : public Cubit {
    Q_OBJECT
    // Where the load of the member stands (Idle until it starts).
    Q_PROPERTY(tamsel::LoadStatusQml::Value status READ status NOTIFY statusChanged)

public:
    explicit ForumUserCubit(std::shared_ptr<ForumRepository> repository, QObject *parent = nullptr);

    // Forgets the member loaded before and loads `userId`.
    Q_INVOKABLE void getUserData(const QString &userId, bool isAnonymous);
    QCoro::Task<void> getUserDataTask(QString userId, bool isAnonymous);

    const std::optional<ForumUserProfileData> &userData() const { return m_userData; }
    QString userId() const { return m_userId; }
    bool isAnonymous() const { return m_isAnonymous; }
    bool isCurrentUser() const { return m_isCurrentUser; }
    LoadStatus status() const { return m_status; }

signals:
    void statusChanged();

private:
    std::shared_ptr<ForumRepository> m_repository;
    std::optional<ForumUserProfileData> m_userData;
    QString m_userId;
    bool m_isAnonymous = false;
    bool m_isCurrentUser = false;
    LoadStatus m_status = LoadStatus::Idle;
};

} // namespace tamsel
