#pragma once

// Test doubles of "core/platform/crash_reporting/crash_reporting.h".
#include "core/platform/crash_reporting/crash_reporting.h"

namespace tamsel {

// Test double: records what it is asked.
class FakeCrashReporting final : public CrashReporting {
public:
    bool bound = false;
    bool started = false;
    CrashReportingOptions options;
    QStringList errors;
    void bind() override { bound = true; }
    void start(const CrashReportingOptions &o) override { started = true; options = o; }
    void recordError(const QString &description) override { errors << description; }
};

} // namespace tamsel
