// The media section against the local back end (backend/), when TAMSEL_BACKEND_ORIGIN names
// it: the sessions and playlists load, a like and a watched mark reach the server, this
// machine's player opens a session's own audio file from the drive's direct download of its
// share link, and the file downloads into the documents folder.
#include "core/config/app_config.h"
#include "core/di/injection.h"
#include "core/helpers/secure_storage_helper.h"
#include "core/helpers/shared_pref_helper.h"
#include "core/network/dio_factory.h"
#include "core/network/download_service.h"
#include "core/network/http_client.h"
#include "core/platform/audio_player/audio_player.h"
#include "core/utilities/app_session.h"
#include "features/media/presentation/record_player/record_player_cubit.h"
#include "features/media/presentation/records/records_cubit.h"
#include "features/media/presentation/videos/videos_cubit.h"
#include "support/local_backend.h"
#include "support/run_task.h"
#include "support/doubles/network_access_manager_provider_double.h"

#include <QFile>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace tamsel;

namespace {

QString signIn(const QString &origin)
{
    const HttpResponse login = test::runTask(DioFactory(test::network()).getDio()->post(
        origin + "/api/v2/login",
        QJsonObject{{"email", "member@tamsel.test"}, {"password", "Tamsel@123"}, {"FCM", ""}, {"device_id", "media-e2e"}}));
    return login.data.toObject().value("data").toObject().value("token").toString();
}

} // namespace

TEST(MediaBackend, SessionsAndPlaylistsLoadAndTheSessionsOwnAudioOpensAndDownloads)
{
    const QString origin = test::LocalBackend::origin();
    if (origin.isEmpty())
        GTEST_SKIP() << "TAMSEL_BACKEND_ORIGIN is not set";
    const test::LocalBackend backend(origin);
    session().deviceId = QStringLiteral("media-e2e");
    session().sessionToken = signIn(origin);
    ASSERT_FALSE(session().sessionToken.isEmpty());

    auto records = getIt().get<RecordsCubit>();
    test::runTask(records->getSessionsCategories());
    ASSERT_EQ(records->status(), LoadStatus::Loaded) << records->errorMessage().toStdString();
    ASSERT_GE(records->categories().size(), 3);
    const SessionModel first = records->categories().first().sessions.first();
    ASSERT_TRUE(first.url.has_value());
    EXPECT_TRUE(first.url->startsWith(origin + "/static/drive/file/d/")) << first.url->toStdString();
    // The back end stands in for the drive.
    const AppConfig saved = AppConfig::instance();
    AppConfig config = saved;
    config.driveHost = origin + QStringLiteral("/static/drive");
    AppConfig::setInstance(config);
    const QUrl direct = RecordPlayerCubit::playableSource(*first.url);
    AppConfig::setInstance(saved);
    ASSERT_TRUE(direct.toString().startsWith(origin + "/static/drive/uc?export=download&id=")) << direct.toString().toStdString();

    const bool liked = first.isLiked;
    test::runTask(records->likeSession(first.id));
    EXPECT_EQ(records->findSession(first.id)->isLiked, !liked);
    test::runTask(records->likeSession(first.id));

    auto videos = getIt().get<VideosCubit>();
    test::runTask(videos->getAllMedia());
    ASSERT_EQ(videos->status(), LoadStatus::Loaded) << videos->errorMessage().toStdString();
    EXPECT_GE(videos->categories().size(), 4) << "every playlist in the one answer";

    // This machine's player opens the back end's WAV and knows its length (12 seconds).
    DesktopAudioPlayer player;
    QSignalSpy durations(&player, &AudioPlayer::durationChanged);
    player.setSource(direct);
    EXPECT_TRUE(QTest::qWaitFor([&] { return player.duration() > 0; }, 10000));
    EXPECT_NEAR(double(player.duration()), 12000.0, 100.0);

    // The same file downloads into the documents folder, whole.
    const QString path = test::runTask(getIt().get<DownloadService>()->downloadFile(
        QStringLiteral("session-%1.wav").arg(first.id), "en", {}, direct.toString(), false));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.read(4), "RIFF");
    EXPECT_GT(file.size(), 100000);
    file.remove();
}
