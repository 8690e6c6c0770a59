#pragma once

// Test doubles of "core/platform/web_engine/web_engine_runtime.h".
#include "core/platform/web_engine/web_engine_runtime.h"

namespace tamsel {

// Test double: starts when `starts` says so, and counts the web views open.
class FakeWebEngineRuntime final : public WebEngineRuntime {
public:
    bool starts = true;
    int viewsOpen = 0;

    bool canStart() const override { return starts; }
    void viewOpened() override { ++viewsOpen; }
    void viewClosed() override { --viewsOpen; }
};

} // namespace tamsel
