#pragma once

#include "core/helpers/secure_storage_helper.h"
#include "core/helpers/shared_pref_helper.h"
#include "core/platform/secure_store/secure_store.h"
#include "core/router/root_navigator.h"
#include "core/utilities/app_session.h"
#include "features/profile/presentation/profile_cubit.h"
#include "support/fake_navigator.h"
#include "support/fake_network.h"
#include "support/network_test.h"
#include "support/run_task.h"
#include "support/test_doubles.h"

#include <QCoreApplication>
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

// The shared profile holder of a signed-in session over the fake network, with the
// in-memory stores and a recording navigator.
class ProfileHolderTest : public NetworkTest {
protected:
    void SetUp() override
    {
        NetworkTest::SetUp();
        store = dynamic_cast<InMemorySecureStore *>(&getIt().get<SecureStorageHelper>()->store());
        ASSERT_NE(store, nullptr);
        setRootNavigator(&navigator);
        session().sessionToken = QStringLiteral("tok-1");
    }
    void TearDown() override
    {
        settle();
        setRootNavigator(nullptr);
        NetworkTest::TearDown();
    }

    // Answers the profile request with `profile` and loads it through the holder.
    void loadProfile(const QJsonObject &profile)
    {
        network().on("GET", QStringLiteral("/api/v2/user")).reply(200, QJsonObject{{"success", true}, {"data", profile}});
        runTask(cubit->getProfile(false));
        settle();
    }

    // Lets background steps and fire-and-forget requests finish.
    void settle()
    {
        network().waitUntilIdle();
        QCoreApplication::processEvents();
    }

    InMemorySecureStore *store = nullptr;
    FakeNavigator navigator;
    std::shared_ptr<ProfileCubit> cubit;
};

} // namespace tamsel::test
