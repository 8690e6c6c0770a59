// The web engine of the video player: where it cannot start (it would end the process), and
// the start-up that turns its sandbox off under root.
#include "core/platform/web_engine/web_engine_runtime.h"

#include <gtest/gtest.h>

#include <optional>

using namespace tamsel;

namespace {

// Each test starts without the engine's variables and leaves them as they were.
class WebEngineRuntimeTest : public ::testing::Test {
protected:
    static constexpr const char *kVariables[] = {"QTWEBENGINE_DISABLE_SANDBOX", "QTWEBENGINE_CHROMIUM_FLAGS"};
    std::optional<QByteArray> saved[2];

    void SetUp() override
    {
        for (int i = 0; i < 2; ++i) {
            if (qEnvironmentVariableIsSet(kVariables[i]))
                saved[i] = qgetenv(kVariables[i]);
            qunsetenv(kVariables[i]);
        }
    }
    void TearDown() override
    {
        for (int i = 0; i < 2; ++i) {
            if (saved[i])
                qputenv(kVariables[i], *saved[i]);
            else
                qunsetenv(kVariables[i]);
        }
    }
};

} // namespace

TEST(WebEngineConditions, TheEngineStartsOnlyWithASandboxItCanRunOrWithoutOne)
{
    const struct {
        const char *name;
        WebEngineConditions conditions;
        bool starts;
    } cases[] = {
        {"a user with the sandbox's rooms", {false, false, true, true}, true},
        {"a user without them", {false, false, false, true}, false},
        {"a user without them, the sandbox off", {false, true, false, true}, true},
        {"root with the sandbox on", {true, false, true, true}, false},
        {"root with the sandbox off", {true, true, true, true}, true},
        {"the engine's module missing", {false, true, true, false}, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.conditions.engineStarts(), c.starts) << c.name;
}

// Regression: as root the engine refused its sandbox and took the process down with it.
TEST_F(WebEngineRuntimeTest, RootTurnsTheSandboxOffBeforeTheEngineStarts)
{
    EXPECT_FALSE(DesktopWebEngineRuntime::conditions().sandboxOff);
    EXPECT_FALSE(DesktopWebEngineRuntime::prepareProcess(false));
    EXPECT_FALSE(qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"));

    EXPECT_TRUE(DesktopWebEngineRuntime::prepareProcess(true));
    EXPECT_TRUE(qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"));
    EXPECT_TRUE(DesktopWebEngineRuntime::conditions().sandboxOff);
}

TEST_F(WebEngineRuntimeTest, ASandboxTurnedOffInTheEnginesFlagsIsLeftAsItIs)
{
    const struct {
        const char *flags;
        bool off;
    } cases[] = {
        {"--no-sandbox", true},
        {"--disable-gpu  --no-sandbox", true},
        {"--no-sandboxes", false},
        {"--disable-gpu", false},
    };
    for (const auto &c : cases) {
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", c.flags);
        EXPECT_EQ(DesktopWebEngineRuntime::conditions().sandboxOff, c.off) << c.flags;
        // Root's start-up has nothing to turn off then.
        EXPECT_EQ(DesktopWebEngineRuntime::prepareProcess(true), !c.off) << c.flags;
        qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
    }
}

// Regression: after the video dialog closed, the engine's two process launchers (about 52 MB
// each) stayed for the life of the application. Without a sandbox the engine needs none:
// page processes are then started directly and end with their page. With the sandbox on
// they stay (it needs them), and the engine's flags are left alone.
TEST_F(WebEngineRuntimeTest, TheEnginesProcessLaunchersOutlivedTheVideoWithoutASandbox)
{
    const auto flags = [] { return qEnvironmentVariable("QTWEBENGINE_CHROMIUM_FLAGS"); };
    const struct {
        const char *name;
        bool root;
        const char *disableSandbox; // null: unset
        const char *flagsBefore;    // null: unset
        const char *flagsAfter;
    } cases[] = {
        {"root", true, nullptr, nullptr, "--no-zygote"},
        {"root with flags of its own", true, nullptr, "--disable-gpu", "--disable-gpu --no-zygote"},
        {"root, said already", true, nullptr, "--no-zygote --disable-gpu", "--no-zygote --disable-gpu"},
        {"a user with the sandbox", false, nullptr, nullptr, ""},
        {"a user with flags", false, nullptr, "--disable-gpu", "--disable-gpu"},
        {"a user with the sandbox off", false, "1", nullptr, "--no-zygote"},
        {"a user with the sandbox off in the flags", false, nullptr, "--no-sandbox", "--no-sandbox --no-zygote"},
    };
    // Every process ends the engine's audio process soon (see the next test).
    const QString audioQuit = QStringLiteral("--audio-service-quit-timeout-ms=2000");
    for (const auto &c : cases) {
        qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
        qunsetenv("QTWEBENGINE_CHROMIUM_FLAGS");
        if (c.disableSandbox)
            qputenv("QTWEBENGINE_DISABLE_SANDBOX", c.disableSandbox);
        if (c.flagsBefore)
            qputenv("QTWEBENGINE_CHROMIUM_FLAGS", c.flagsBefore);
        DesktopWebEngineRuntime::prepareProcess(c.root);
        const QString after = QString::fromLatin1(c.flagsAfter);
        EXPECT_EQ(flags(), after.isEmpty() ? audioQuit : after + QLatin1Char(' ') + audioQuit) << c.name;
    }
}

// Regression: the audio process the video's sound started (about 55 MB) stayed for the life of
// the application after the dialog closed, with the sandbox or without it. The engine is told
// to end it two seconds after the last sound; a time given in the flags is kept.
TEST_F(WebEngineRuntimeTest, TheEnginesAudioProcessOutlivedTheVideo)
{
    const struct {
        bool root;
        const char *flagsBefore; // null: unset
        const char *flagsAfter;
    } cases[] = {
        {false, nullptr, "--audio-service-quit-timeout-ms=2000"},
        {true, nullptr, "--no-zygote --audio-service-quit-timeout-ms=2000"},
        {false, "--audio-service-quit-timeout-ms=500", "--audio-service-quit-timeout-ms=500"},
        {true, "--audio-service-quit-timeout-ms=0 --disable-gpu", "--audio-service-quit-timeout-ms=0 --disable-gpu --no-zygote"},
    };
    for (const auto &c : cases) {
        qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
        qunsetenv("QTWEBENGINE_CHROMIUM_FLAGS");
        if (c.flagsBefore)
            qputenv("QTWEBENGINE_CHROMIUM_FLAGS", c.flagsBefore);
        DesktopWebEngineRuntime::prepareProcess(c.root);
        EXPECT_EQ(qEnvironmentVariable("QTWEBENGINE_CHROMIUM_FLAGS"), QString::fromLatin1(c.flagsAfter)) << (c.flagsBefore ? c.flagsBefore : "unset");
    }
}
