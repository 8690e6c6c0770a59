#pragma once

#include "core/bloc/cubit.h"
#include "l10n/translated_into.h"

#include <QCoroTask>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tamsel {

class CounterStore;
class HomeWidgetsService;
class LocalAuthHelper;
class SecureStorageHelper;

namespace app_layout {
TAMSEL_SIMPLE_STATE(LayoutInitial)
TAMSEL_SIMPLE_STATE(ChangeBottomNavBar)
TAMSEL_SIMPLE_STATE(ChangeLanguage)
TAMSEL_SIMPLE_STATE(ChangeTheme)
TAMSEL_SIMPLE_STATE(ChangePrimaryColor)
TAMSEL_SIMPLE_STATE(ChangeCounterShape)
TAMSEL_SIMPLE_STATE(ChangeBiometricStatus)
TAMSEL_SIMPLE_STATE(IncreaseChallengesCups)
} // namespace app_layout

// The process-wide holder of what the shell and the settings change: the bottom-bar page,
// the language, dark mode, the primary colour, the counter shape and the biometric lock.
// Its states carry no data; listeners re-read its fields and the session values.
class LayoutCubit : public Cubit {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Taken from the registry")
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY changed)
    Q_PROPERTY(int selectedShape READ selectedShape NOTIFY changed)
    Q_PROPERTY(QString appLanguage READ appLanguage NOTIFY changed)
    Q_PROPERTY(bool isDarkMode READ isDarkMode NOTIFY changed)
    Q_PROPERTY(int appPrimaryColor READ appPrimaryColor NOTIFY changed)
    Q_PROPERTY(bool biometricLockEnabled READ biometricLockEnabled NOTIFY changed)

public:
    // The reason shown by the biometric prompt that turns the lock on.
    static QString biometricReason() { return l10n::inArabic(QT_TRANSLATE_NOOP("ArabicInBothLanguages", "Confirm the fingerprint")); }

    LayoutCubit(std::shared_ptr<CounterStore> counter, std::shared_ptr<LocalAuthHelper> localAuth,
                std::shared_ptr<SecureStorageHelper> secure,
                std::shared_ptr<HomeWidgetsService> widgets);

    int currentIndex() const { return m_currentIndex; }
    int selectedShape() const { return m_selectedShape; }
    QString appLanguage() const;
    bool isDarkMode() const;
    int appPrimaryColor() const;
    bool biometricLockEnabled() const;

    // Selects a bottom-bar page (0..4).
    Q_INVOKABLE void changeBottomNavBarIndex(int index);
    // Sets the language ("ar" or "en") and saves it; nothing when it is already active.
    Q_INVOKABLE void changeLanguage(const QString &languageCode);
    // Sets dark mode, saves it and hands it to the home-screen widgets.
    Q_INVOKABLE void changeTheme(bool isDark);
    // Sets the primary colour (palette index 0..12) and saves it.
    Q_INVOKABLE void changePrimaryColor(int index);
    // Chooses a counter shape without saving it.
    Q_INVOKABLE void selectShape(int shape);
    // Saves the chosen counter shape.
    Q_INVOKABLE void changeCounterShape();
    // Turns the biometric lock on (only after a passed prompt) or off.
    QCoro::Task<void> changeBiometricStatus(bool enable);
    Q_INVOKABLE void requestBiometricStatus(bool enable);
    // Stores whether the device can check biometrics at all; emits nothing.
    QCoro::Task<void> checkIfDeviceSupportBiometric();
    // Tells listeners that the challenge cups changed (the value lives in the profile values).
    Q_INVOKABLE void increaseChallengesCups();

signals:
    // Every new state: the fields above may have changed.
    void changed();

private:
    std::shared_ptr<CounterStore> m_counter;
    std::shared_ptr<LocalAuthHelper> m_localAuth;
    std::shared_ptr<SecureStorageHelper> m_secure;
    std::shared_ptr<HomeWidgetsService> m_widgets;
    int m_currentIndex = 0;
    int m_selectedShape = 0;
};

} // namespace tamsel
