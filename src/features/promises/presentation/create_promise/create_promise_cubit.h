#pragma once

#include "core/bloc/cubit.h"
#include "core/bloc/load_status.h"
#include "features/promises/data/models/promise_models.h"

#include <QCoroTask>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace tamsel {

class PromisesRepository;

namespace promises {
TAMSEL_SIMPLE_STATE(CreatePromiseInitial)
// Whether Send may be pressed; emitted only when it changes.
struct ChangeActivationButton final : ::tamsel::BlocState {
    TAMSEL_STATE_NAME(ChangeActivationButton)
    explicit ChangeActivationButton(bool active) : isActive(active) {}
    bool isActive;
};
TAMSEL_SIMPLE_STATE(GetHashtagsLoading)
TAMSEL_SIMPLE_STATE(GetHashtagsSuccess)
TAMSEL_SIMPLE_STATE(SelectHashtag)
TAMSEL_SIMPLE_STATE(ChangeAnonymous)
TAMSEL_SIMPLE_STATE(CreatePromiseLoad)
TAMSEL_SIMPLE_STATE(CreatePromiseSuccess)
// A failed or refused hashtag load or post.
TAMSEL_MESSAGE_STATE(ErrorState)
TAMSEL_SIMPLE_STATE(PromisesInstructionsInitial)
TAMSEL_SIMPLE_STATE(GetInstructionsLoad)
TAMSEL_SIMPLE_STATE(GetInstructionsSuccess)
TAMSEL_MESSAGE_STATE(GetInstructionsError)
} // namespace promises

// The promise composer: the text as typed, anonymous or not, at most one hashtag from the
// server's list. A posted promise waits for review; a second tap while posting sends nothing.
class CreatePromiseCubit : public Cubit {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Taken from the registry")
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    // Send is possible once anything is typed (spaces count).
    Q_PROPERTY(bool canSend READ canSend NOTIFY textChanged)
    Q_PROPERTY(bool anonymous READ anonymous WRITE setAnonymous NOTIFY anonymousChanged)
    Q_PROPERTY(QVariantList hashtags READ hashtags NOTIFY hashtagsChanged)
    Q_PROPERTY(QVariantMap selectedHashtag READ selectedHashtag NOTIFY selectedHashtagChanged)
    Q_PROPERTY(bool loadingHashtags READ loadingHashtags NOTIFY loadingHashtagsChanged)
    Q_PROPERTY(bool posting READ posting NOTIFY postingChanged)

public:
    explicit CreatePromiseCubit(std::shared_ptr<PromisesRepository> repository);
    ~CreatePromiseCubit() override;

    QCoro::Task<void> getHashtags();
    QCoro::Task<void> createPromise();

    QString text() const { return m_text; }
    void setText(const QString &text);
    bool canSend() const { return !m_text.isEmpty(); }
    bool anonymous() const { return m_anonymous; }
    void setAnonymous(bool anonymous);
    QVariantList hashtags() const;
    QVariantMap selectedHashtag() const;
    bool loadingHashtags() const { return m_loadingHashtags; }
    bool posting() const { return m_posting; }
    const std::optional<HashtagModel> &selected() const { return m_selected; }

    // For the view.
    // The hashtag button: the menu at once when the list is here, else the list first.
    Q_INVOKABLE void openHashtags();
    Q_INVOKABLE void selectHashtag(int index);
    void selectHashtag(const HashtagModel &hashtag);
    Q_INVOKABLE void removeHashtag();
    Q_INVOKABLE void send();
    // Leaving asks first only when something is typed.
    Q_INVOKABLE bool leaveNeedsConfirmation() const { return !m_text.isEmpty(); }

signals:
    void textChanged();
    void anonymousChanged();
    void hashtagsChanged();
    void selectedHashtagChanged();
    void loadingHashtagsChanged();
    void postingChanged();
    // The hashtag menu can open.
    void hashtagsReady();
    // Posted: the page closes and the success dialog shows.
    void posted();

private:
    // Send's activation follows the text (emitted only when it changes).
    void changeButtonActivation();

    std::shared_ptr<PromisesRepository> m_repository;
    QString m_text;
    bool m_anonymous = false;
    QList<HashtagModel> m_hashtags;
    std::optional<HashtagModel> m_selected;
    bool m_loadingHashtags = false;
    bool m_posting = false;
};

// The posting rules, fetched once per process: after a first success they are never asked
// for again; after a failure the next visit tries again.
class PromisesInstructionsCubit : public Cubit {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Taken from the registry")
    Q_PROPERTY(QStringList conditions READ conditions NOTIFY statusChanged)
    Q_PROPERTY(tamsel::LoadStatusQml::Value status READ status NOTIFY statusChanged)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY statusChanged)

public:
    explicit PromisesInstructionsCubit(std::shared_ptr<PromisesRepository> repository);
    ~PromisesInstructionsCubit() override;

    QCoro::Task<void> getPromisesInstructions();
    Q_INVOKABLE void load();

    QStringList conditions() const { return m_conditions; }
    LoadStatus status() const { return m_status; }
    QString errorMessage() const { return m_errorMessage; }

signals:
    void statusChanged();

private:
    std::shared_ptr<PromisesRepository> m_repository;
    QStringList m_conditions;
    LoadStatus m_status = LoadStatus::Idle;
    QString m_errorMessage;
};

} // namespace tamsel
