#pragma once

#include <QMetaObject>
#include <QString>

#include <functional>

class QObject;

namespace tamsel {

// The settings that the layout holder applies to the whole application: dark mode, the
// language and the biometric lock. The layout provides it through the registry, so the
// settings page and the splash page change them without knowing the layout; the values
// themselves are read from the session.
class LayoutSettings {
public:
    virtual ~LayoutSettings() = default;
    // Sets dark mode, saves it and hands it to the home-screen widgets.
    virtual void changeTheme(bool isDark) = 0;
    // Sets the language ("ar" or "en") and saves it; nothing when it is already active.
    virtual void changeLanguage(const QString &languageCode) = 0;
    // Turns the biometric lock on (only after a passed prompt) or off.
    virtual void requestBiometricStatus(bool enable) = 0;
    // Calls `changed` whenever one of these settings may have changed, while `context` lives.
    virtual QMetaObject::Connection onChanged(QObject *context, std::function<void()> changed) = 0;
};

} // namespace tamsel
