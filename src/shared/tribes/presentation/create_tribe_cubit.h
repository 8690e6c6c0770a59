#pragma once

#include "core/bloc/cubit.h"
#include "core/bloc/load_status.h"
#include "core/network/http_request.h"
#include "shared/tribes/single_tribe_data.h"
#include "shared/tribes/tribes_responses.h"

#include <QCoroTask>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <memory>
#include <optional>

namespace tamsel {

class AccountStore;
class TribesRepository;

namespace create_tribe {
TAMSEL_SIMPLE_STATE(CreateTribeInitial)
TAMSEL_SIMPLE_STATE(GetTribesIconsLoading)
TAMSEL_SIMPLE_STATE(GetTribesIconsSuccess)
TAMSEL_SIMPLE_STATE(GetTribesIconsFailure)
TAMSEL_SIMPLE_STATE(CreateTribeLoading)
TAMSEL_MESSAGE_STATE(CreateTribeSuccess)
TAMSEL_MESSAGE_STATE(CreateTribeFailure)
TAMSEL_SIMPLE_STATE(UpdateTribeLoading)
TAMSEL_MESSAGE_STATE(UpdateTribeSuccess)
TAMSEL_MESSAGE_STATE(UpdateTribeFailure)
TAMSEL_SIMPLE_STATE(SelectTribeIcon)
TAMSEL_SIMPLE_STATE(ChangeInvitationType)
TAMSEL_SIMPLE_STATE(SelectCountry)
TAMSEL_SIMPLE_STATE(TypingRender)
TAMSEL_SIMPLE_STATE(ChangeRequiredCups)
} // namespace create_tribe

// The only values a tribe may require, and the step of a value.
namespace cups_steps {
inline constexpr std::array<int, 26> kSteps{0,    300,  600,  1000, 1300, 1600, 2000, 2300, 2600,
                                            3000, 3300, 3600, 4000, 4300, 4600, 5000, 5500, 6000,
                                            6500, 7000, 7500, 8000, 8500, 9000, 9500, 10000};
// The step of `cups`: its own when it is one, else the nearest (the lower of two as near), so
// that a tribe saved with another value still opens the form on a step.
int indexOf(int cups);
// One step up (after the last comes the first) and one step down (before the first, the last).
int next(int index);
int previous(int index);
} // namespace cups_steps

// The form that creates a tribe, or edits the one given: badge, name, description, location
// (a country's name in the interface language), type and required cups. A created or edited
// tribe becomes the user's tribe for the session; an edit goes to the user's own tribe.
class CreateTribeCubit : public Cubit {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Taken from the registry")
    Q_PROPERTY(bool editing READ editing NOTIFY formChanged)
    Q_PROPERTY(tamsel::LoadStatusQml::Value formStatus READ formStatus NOTIFY formChanged)
    Q_PROPERTY(tamsel::LoadStatusQml::Value iconsStatus READ iconsStatus NOTIFY iconsChanged)
    Q_PROPERTY(QVariantList icons READ icons NOTIFY iconsChanged)
    Q_PROPERTY(QString selectedIcon READ selectedIcon NOTIFY formChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY formChanged)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY formChanged)
    Q_PROPERTY(QString location READ location NOTIFY formChanged)
    Q_PROPERTY(int invitationType READ invitationType NOTIFY formChanged)
    Q_PROPERTY(int requiredCups READ requiredCups NOTIFY formChanged)
    Q_PROPERTY(bool canCreate READ canCreate NOTIFY formChanged)
    Q_PROPERTY(bool canUpdate READ canUpdate NOTIFY formChanged)
    Q_PROPERTY(bool submitting READ submitting NOTIFY submittingChanged)

public:
    CreateTribeCubit(std::shared_ptr<TribesRepository> repository, std::shared_ptr<AccountStore> accountStore);
    ~CreateTribeCubit() override;

    // Prepares the form: empty for a new tribe, or filled from `tribe`; then the badges.
    QCoro::Task<void> initForm(std::optional<SingleTribeData> tribe);
    // Loads the tribe `tribeId` and fills the form from it (editing from the room).
    QCoro::Task<void> initFormFor(const QString &tribeId);
    QCoro::Task<void> getTribeIcons();
    QCoro::Task<void> createTribe();
    QCoro::Task<void> updateTribe();

    // For the views.
    Q_INVOKABLE void startCreating();
    Q_INVOKABLE void startEditing(const QString &tribeId);
    Q_INVOKABLE void selectTribeIcon(int index);
    Q_INVOKABLE void changeInvitationType();
    Q_INVOKABLE void increaseRequiredCups();
    Q_INVOKABLE void decreaseRequiredCups();
    // A text field turned empty or got its first character: what depends on it is drawn again.
    void typingRender();
    // The countries a picker offers, in the interface language: [{code, name}].
    Q_INVOKABLE QVariantList countries(const QString &query) const;
    Q_INVOKABLE void selectCountry(const QString &code);
    Q_INVOKABLE void create();
    Q_INVOKABLE void update();

    bool editing() const { return m_editedTribe.has_value(); }
    LoadStatus formStatus() const { return m_formStatus; }
    LoadStatus iconsStatus() const { return m_iconsStatus; }
    QVariantList icons() const;
    QString selectedIcon() const;
    QString name() const { return m_name; }
    void setName(const QString &name);
    QString description() const { return m_description; }
    void setDescription(const QString &description);
    QString location() const { return m_location; }
    int invitationType() const { return m_invitationType; }
    int stepIndex() const { return m_stepIndex; }
    int requiredCups() const { return cups_steps::kSteps.at(std::size_t(m_stepIndex)); }
    bool canCreate() const;
    bool canUpdate() const;
    bool submitting() const { return m_submitting; }
    const std::optional<TribeIcon> &selectedTribeIcon() const { return m_selectedIcon; }
    // The multipart form sent by create and edit.
    HttpFormData form() const;

signals:
    void formChanged();
    void iconsChanged();
    void submittingChanged();

private:
    void fillFrom(const SingleTribeData &tribe);

    std::shared_ptr<TribesRepository> m_repository;
    std::shared_ptr<AccountStore> m_accountStore;
    std::optional<SingleTribeData> m_editedTribe;
    LoadStatus m_formStatus = LoadStatus::Loaded;
    LoadStatus m_iconsStatus = LoadStatus::Idle;
    QList<TribeIcon> m_icons;
    std::optional<TribeIcon> m_selectedIcon;
    QString m_name;
    QString m_description;
    QString m_location;
    int m_invitationType = 1;
    int m_stepIndex = 0;
    bool m_submitting = false;
};

} // namespace tamsel
