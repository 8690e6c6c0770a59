#pragma once

#include <QString>
#include <QStringList>

namespace tamsel {

struct CrashReportingOptions {
    QString dsn;
    double tracesSampleRate = 0.1;
};

// The crash-reporting service: binds to the process at the very start (uncaught errors
// from then on are recorded) and is started with its options before the root view runs.
class CrashReporting {
public:
    virtual ~CrashReporting() = default;
    virtual void bind() = 0;
    virtual void start(const CrashReportingOptions &options) = 0;
    virtual void recordError(const QString &description) = 0;
};

// Desktop form: writes uncaught errors (an exception that ends the program, a fatal Qt
// message, a crash by a signal such as SIGSEGV) with their time to crash.log in the
// application's data folder. The log is opened at binding, so that a signal handler can
// write to it; the signal then ends the process as it would have.
class FileCrashReporting final : public CrashReporting {
public:
    explicit FileCrashReporting(QString logFilePath = defaultLogFilePath());
    void bind() override;
    void start(const CrashReportingOptions &options) override;
    void recordError(const QString &description) override;

    QString logFilePath() const { return m_path; }
    static QString defaultLogFilePath();

private:
    QString m_path;
    CrashReportingOptions m_options;
    bool m_started = false;
};

} // namespace tamsel
