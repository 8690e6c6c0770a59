#pragma once

#include "core/bloc/cubit_page_state.h"

#include <QTimer>
#include <QtQml/qqmlregistration.h>

namespace tamsel {

class HelpCubit;

// The help page's reaction to a drawn card: the button hides, the roulette keeps turning
// for `spinStopDelay` ms and stops, and `dialogDelay` ms later the card is shown and the
// button comes back. An answer without a card stops the roulette at once. Nothing is left
// pending when the page goes away (dispose() or destruction).
class HelpPageState : public CubitPageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tamsel::HelpCubit *cubit READ cubit WRITE setCubit NOTIFY cubitChanged)
    Q_PROPERTY(int spinStopDelay MEMBER m_spinStopDelay NOTIFY delaysChanged)
    Q_PROPERTY(int dialogDelay MEMBER m_dialogDelay NOTIFY delaysChanged)

public:
    explicit HelpPageState(QObject *parent = nullptr);

    HelpCubit *cubit() const;
    void setCubit(HelpCubit *cubit);

signals:
    void cubitChanged();
    void delaysChanged();
    // Open the card dialog.
    void showCard(const QString &title, const QString &content);

private:
    void onState(const QString &name) override;
    void onDispose() override;

    QTimer m_stopTimer;
    QTimer m_dialogTimer;
    QString m_title;
    QString m_content;
    int m_spinStopDelay = 3000;
    int m_dialogDelay = 500;
};

} // namespace tamsel
