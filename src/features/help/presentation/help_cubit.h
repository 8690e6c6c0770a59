#pragma once

#include "core/bloc/cubit.h"
#include "features/help/data/models/cards_response.h"

#include <QCoroTask>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tamsel {

class HelpRepository;

namespace help {
TAMSEL_SIMPLE_STATE(HelpInitial)
TAMSEL_SIMPLE_STATE(GetCardLoading)
TAMSEL_SIMPLE_STATE(GetCardError)
TAMSEL_SIMPLE_STATE(ChangeBtnVisibility)

struct GetCardSuccess final : BlocState {
    TAMSEL_STATE_NAME(GetCardSuccess)
    explicit GetCardSuccess(CardModel c) : card(std::move(c)) {}
    CardModel card;
    QVariantMap data() const override
    {
        return {{QStringLiteral("title"), card.title.value_or(QString())},
                {QStringLiteral("content"), card.content.value_or(QString())}};
    }
};
} // namespace help

// The help page's roulette: it spins while the server draws a card of tasks. `spinning` is
// the roulette animation's run flag, which the roulette view follows.
class HelpCubit : public Cubit {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Taken from the registry")
    Q_PROPERTY(bool spinning READ isSpinning NOTIFY spinningChanged)
    Q_PROPERTY(bool btnVisible READ isBtnVisible NOTIFY btnVisibleChanged)
    Q_PROPERTY(QStringList helpBullets READ helpBullets CONSTANT)

public:
    explicit HelpCubit(std::shared_ptr<HelpRepository> repository);
    ~HelpCubit() override;

    // Spins the roulette and asks for a card; only a failed call stops the spin.
    QCoro::Task<void> getCard();
    Q_INVOKABLE void drawCard();
    Q_INVOKABLE void toggleBtnVisibility();
    // Stops the roulette where it stands.
    Q_INVOKABLE void stopRoulette();

    bool isSpinning() const { return m_spinning; }
    bool isBtnVisible() const { return m_btnVisible; }
    const std::optional<CardModel> &card() const { return m_card; }
    // The four explanations of the page, in the current language.
    static QStringList helpBullets();

signals:
    void spinningChanged();
    void btnVisibleChanged();

private:
    void setSpinning(bool spinning);

    std::shared_ptr<HelpRepository> m_repository;
    bool m_spinning = false;
    bool m_btnVisible = true;
    std::optional<CardModel> m_card;
};

} // namespace tamsel
