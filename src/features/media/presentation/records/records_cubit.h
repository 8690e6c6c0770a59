#pragma once

#include "core/bloc/cubit.h"
#include "core/bloc/load_status.h"
#include "core/models/keyed_item_store.h"
#include "core/models/paged_list_model.h"
#include "features/media/data/models/session_model.h"

#include <QCoroTask>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace tamsel {

class SessionsRepo;

namespace media {
TAMSEL_SIMPLE_STATE(RecordsInitial)
TAMSEL_SIMPLE_STATE(GetSessionsCategoriesLoading)
TAMSEL_SIMPLE_STATE(GetSessionsCategoriesSuccess)
TAMSEL_MESSAGE_STATE(GetSessionsCategoriesError)
struct LikeSessionSuccess final : ::tamsel::BlocState {
    TAMSEL_STATE_NAME(LikeSessionSuccess)
    explicit LikeSessionSuccess(int id) : sessionId(id) {}
    int sessionId;
    QVariantMap data() const override { return {{QStringLiteral("sessionId"), sessionId}}; }
};
struct CompleteSessionState final : ::tamsel::BlocState {
    TAMSEL_STATE_NAME(CompleteSessionState)
    CompleteSessionState(int id, bool done) : sessionId(id), completed(done) {}
    int sessionId;
    bool completed;
    QVariantMap data() const override
    {
        return {{QStringLiteral("sessionId"), sessionId}, {QStringLiteral("completed"), completed}};
    }
};
TAMSEL_SIMPLE_STATE(MoveSessionState)
} // namespace media

// Each recorded session held once for what shows it apart from the categories (the player's
// session), so that a like or a watched mark written there shows wherever the session plays.
using SessionStore = KeyedItemStore<SessionModel, int>;
std::shared_ptr<SessionStore> makeSessionStore();

// The recorded sessions of the whole signed-in session, grouped by category: loaded once
// (again after a failure or a new sign-in), liked, marked watched; a session marked watched
// goes to the end of its category. The media page, the category page and the player share it.
class RecordsCubit : public Cubit {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Taken from the registry")
    // Roles: categoryId, title, description, image, sessions (list of session maps), sessionCount.
    Q_PROPERTY(tamsel::PagedListModelBase *categories READ categoriesModel CONSTANT)
    Q_PROPERTY(tamsel::LoadStatusQml::Value status READ status NOTIFY statusChanged)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY statusChanged)
    // The categories' titles and ids in list order (the section's tabs).
    Q_PROPERTY(QStringList categoryTitles READ categoryTitles NOTIFY categoriesListed)
    Q_PROPERTY(QVariantList categoryIds READ categoryIds NOTIFY categoriesListed)

public:
    using CategoryList = PagedListModel<SessionsCategoryModel, int>;

    RecordsCubit(std::shared_ptr<SessionsRepo> repository, std::shared_ptr<SessionStore> sessions);
    ~RecordsCubit() override;

    QCoro::Task<void> getSessionsCategories();
    // Toggles the like; on success the session's flag turns, in the categories and in the store.
    QCoro::Task<void> likeSession(int sessionId);
    // Marks it watched on the server; whatever the answer, it then goes to the end of its category.
    QCoro::Task<void> completeSession(int sessionId, int categoryId);
    QCoro::Task<void> unCompleteSession(int sessionId);
    void moveWatchedSessionToBottom(int categoryId, int sessionId);

    const QList<SessionsCategoryModel> &categories() const { return m_categories.items(); }
    std::optional<SessionModel> findSession(int sessionId) const;

    // For the views.
    // Loads the categories unless they are held already.
    Q_INVOKABLE void load();
    Q_INVOKABLE void like(int sessionId);
    Q_INVOKABLE void complete(int sessionId, int categoryId);
    Q_INVOKABLE void unComplete(int sessionId);
    // One held category as {categoryId, title, description, image, sessions} (empty when unknown).
    Q_INVOKABLE QVariantMap category(int categoryId) const;
    // The held session's liked flag (false when unknown).
    Q_INVOKABLE bool isLiked(int sessionId) const;

    PagedListModelBase *categoriesModel() { return &m_categories; }
    LoadStatus status() const { return m_status; }
    QString errorMessage() const { return m_errorMessage; }

    QStringList categoryTitles() const;
    QVariantList categoryIds() const;

signals:
    void statusChanged();
    void categoriesListed();
    // A session's liked or watched flag changed, or it moved.
    void sessionChanged(int sessionId);

private:
    void changeSession(int sessionId, const std::function<void(SessionModel &)> &change);

    std::shared_ptr<SessionsRepo> m_repository;
    std::shared_ptr<SessionStore> m_sessions;
    CategoryList m_categories;
    LoadStatus m_status = LoadStatus::Idle;
    QString m_errorMessage;
};

} // namespace tamsel
