#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tamsel {

class LayoutSettings;

// The splash page's state: keeps the layout's settings and, when the page goes away after
// the first-screen decision, hands them the loaded theme and language.
class SplashPageState : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit SplashPageState(QObject *parent = nullptr);
    ~SplashPageState() override;

    // The page is being removed.
    Q_INVOKABLE void dispose();

private:
    std::shared_ptr<LayoutSettings> m_layoutSettings;
    bool m_disposed = false;
};

} // namespace tamsel
