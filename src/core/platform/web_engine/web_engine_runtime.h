#pragma once

#include <QTimer>

namespace tamsel {

// The web engine that draws the embedded video player (Qt WebEngine, started by the first web
// view the process makes). Where the engine would refuse to start, it takes the whole process
// with it, so a view asks first.
class WebEngineRuntime {
public:
    virtual ~WebEngineRuntime() = default;
    // False where the engine cannot start in this process: no web view may be made then.
    virtual bool canStart() const = 0;
    // A web view was made, or went. Once the last has gone, the engine gives back what it can.
    virtual void viewOpened() = 0;
    virtual void viewClosed() = 0;
};

// What decides whether the engine starts on this machine.
struct WebEngineConditions {
    bool runsAsRoot = false;
    // Its sandbox is off: QTWEBENGINE_DISABLE_SANDBOX is set (to any value), or the engine's
    // flags (QTWEBENGINE_CHROMIUM_FLAGS) hold --no-sandbox. The engine does not read the
    // application's own command line for it.
    bool sandboxOff = false;
    // The sandbox's own rooms (user namespaces) can be made by this user.
    bool userNamespaces = true;
    // The engine's QML module is installed.
    bool moduleInstalled = true;

    // The engine refuses to run its sandbox as root, and a sandbox it cannot build.
    bool engineStarts() const { return moduleInstalled && (sandboxOff || (!runsAsRoot && userNamespaces)); }
};

// This desktop's engine.
class DesktopWebEngineRuntime final : public WebEngineRuntime {
public:
    DesktopWebEngineRuntime();
    ~DesktopWebEngineRuntime() override;

    // Called before the application object is made. As root the engine's sandbox cannot run:
    // it is turned off (the player shows only the video service's embedded page), and the log
    // says so. Without a sandbox the engine starts its page processes without its launchers,
    // so that they end with their page. Returns whether it turned the sandbox off.
    static bool prepareProcess(bool runsAsRoot);
    static bool prepareProcess();
    // This process's conditions.
    static WebEngineConditions conditions();

    bool canStart() const override;
    void viewOpened() override;
    void viewClosed() override;

private:
    // Hands the engine's idle memory back to the system: the heap's free pages and the
    // resident pages of the engine's library, which come back from the file when it runs again.
    static void giveBackMemory();

    int m_views = 0;
    QTimer m_idle;
};

} // namespace tamsel
