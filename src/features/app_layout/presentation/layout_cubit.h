#pragma once

#include "core/bloc/cubit.h"

#include <QCoroTask>
#include <QtQml/qqmlregistration.h>

namespace tamsel {

TAMSEL_SIMPLE_STATE(LayoutInitial)
TAMSEL_SIMPLE_STATE(ChangeLanguage)
TAMSEL_SIMPLE_STATE(ChangeTheme)
TAMSEL_SIMPLE_STATE(ChangePrimaryColor)
TAMSEL_SIMPLE_STATE(IncreaseChallengesCups)

// The process-wide holder of the shell's settings: language, theme and primary colour.
// Its states carry no data; listeners re-read the session values.
class LayoutCubit : public Cubit {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Taken from the registry")

public:
    LayoutCubit();

    // Sets the language ("ar" or "en") and saves it; nothing when it is already active.
    Q_INVOKABLE void changeLanguage(const QString &languageCode);
    // Sets dark mode, saves it and hands it to the home-screen widgets.
    Q_INVOKABLE void changeTheme(bool isDark);
    // Sets the primary colour (palette index 0..12) and saves it.
    Q_INVOKABLE void changePrimaryColor(int index);
    // Adds won challenge cups to the user's cups (session value) and tells the listeners.
    Q_INVOKABLE void increaseChallengesCups(int cups);
    // Stores whether the device can check biometrics at all; emits nothing.
    QCoro::Task<void> checkIfDeviceSupportBiometric();
};

} // namespace tamsel
