#pragma once

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

namespace tamsel {

class LayoutCubit;

// The main layout's own state: the loads started when it opens, the double back press
// that leaves the application, the first-frame step and the end of the session's
// long-lived holders when it closes.
class AppLayoutState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The layout's holder, which the page's route hands out ("layoutCubit").
    Q_PROPERTY(QObject *layoutCubit READ layoutCubit WRITE setLayoutCubit NOTIFY layoutCubitChanged)
    Q_PROPERTY(bool isJustSignedIn READ isJustSignedIn WRITE setIsJustSignedIn NOTIFY isJustSignedInChanged)
    Q_PROPERTY(QVariantList pages READ pages NOTIFY pagesChanged)
    Q_PROPERTY(bool armed READ armed NOTIFY armedChanged)
    // The view of the advertisement controller that holds the page view.
    Q_PROPERTY(QString advertisementController READ advertisementController CONSTANT)

public:
    // Two back presses less than this apart leave the application.
    static constexpr qint64 exitWindowMs = 1000;
    // How long after the layout's first frame the allocator's free memory is released.
    static constexpr int kReleaseMemoryDelayMs = 5000;

    using ExitFn = std::function<void(int code)>;

    explicit AppLayoutState(QObject *parent = nullptr);
    ~AppLayoutState() override;

    QObject *layoutCubit() const;
    void setLayoutCubit(QObject *cubit);
    bool isJustSignedIn() const { return m_isJustSignedIn; }
    void setIsJustSignedIn(bool value);
    bool armed() const { return m_armed; }

    // The five bottom-bar pages: title (current language), icon, colour and the view of
    // the page (empty while the page's feature is not part of the application yet).
    QVariantList pages() const;
    static QString advertisementController();

    // Called once the layout exists: starts the profile load and re-applies the colour.
    Q_INVOKABLE void start();
    // Called once the layout has drawn its first frame.
    Q_INVOKABLE void firstFrameDrawn();
    // The system back gesture.
    Q_INVOKABLE void backPressed();
    // Ends the session's state: stops the audio player and resets the long-lived holders.
    // Runs once, at the latest when the layout goes away.
    Q_INVOKABLE void close();

    // How the application leaves (tests replace it).
    void setExitFunction(ExitFn exit) { m_exit = std::move(exit); }

signals:
    void layoutCubitChanged();
    void isJustSignedInChanged();
    void pagesChanged();
    void armedChanged();

private:
    QPointer<LayoutCubit> m_layoutCubit;
    ExitFn m_exit;
    std::optional<QDateTime> m_lastPress;
    bool m_isJustSignedIn = false;
    bool m_armed = false;
    bool m_started = false;
    bool m_firstFrame = false;
    bool m_closed = false;
};

} // namespace tamsel
