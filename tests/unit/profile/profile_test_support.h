#pragma once

#include "support/fake_network.h"
#include "support/network_test.h"

#include <QCoroTask>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <stdexcept>

namespace tamsel::test {

// A fixture of tests/data as a JSON object.
inline QJsonObject readJsonFixture(const QString &relative)
{
    QFile file(testDataPath(relative));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("missing fixture " + relative.toStdString());
    return QJsonDocument::fromJson(file.readAll()).object();
}

// The profile (the envelope's "data") of a fixture.
inline QJsonObject profileFixture(const QString &relative)
{
    return readJsonFixture(relative).value(QStringLiteral("data")).toObject();
}

namespace detail {
inline QCoro::Task<bool> finished(QCoro::Task<void> task)
{
    co_await std::move(task);
    co_return true;
}
} // namespace detail

// Runs the event loop until a task without a value is done (rethrows its error).
inline void run(QCoro::Task<void> task)
{
    await(detail::finished(std::move(task)));
}

} // namespace tamsel::test
