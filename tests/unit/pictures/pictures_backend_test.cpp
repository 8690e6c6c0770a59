// The pictures library against the local back end (backend/), when TAMSEL_BACKEND_ORIGIN
// names it: the list, the pre-cached files and one picture downloaded as a real JPEG.
#include "core/config/app_config.h"
#include "core/di/injection.h"
#include "core/helpers/database_helper.h"
#include "core/helpers/secure_storage_helper.h"
#include "core/helpers/shared_pref_helper.h"
#include "core/network/network_access_manager_provider.h"
#include "core/platform/file_cache/file_cache.h"
#include "core/utilities/app_session.h"
#include "features/pictures/presentation/pictures_cubit.h"
#include "support/local_backend.h"
#include "support/run_task.h"
#include "support/test_doubles.h"

#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

using namespace tamsel;

// Talks to a real server whose list may change, so it checks a lower bound, the beginning of an
// address and equal counts instead of an exact list.
TEST(PicturesBackend, TheListIsCachedAndAPictureDownloadsIntoThePhotoLibrary)
{
    const QString origin = test::LocalBackend::origin();
    if (origin.isEmpty())
        GTEST_SKIP() << "TAMSEL_BACKEND_ORIGIN is not set";
    // Held in a named variable so that it lives until the test ends; a temporary would be gone
    // before the lookups below.
    const test::LocalBackend backend(origin);

    auto cubit = getIt().get<PicturesCubit>();
    const auto files = getIt().get<FileCache>();
    test::runTask(cubit->getRemotePictures());
    ASSERT_EQ(cubit->status(), LoadStatus::Loaded);
    const QStringList pictures = cubit->pictures();
    ASSERT_GE(pictures.size(), 10);
    EXPECT_TRUE(pictures.first().startsWith(origin + "/static/pictures/")) << pictures.first().toStdString();

    // The table, the stamp and every file follow in the background.
    EXPECT_TRUE(QTest::qWaitFor([&] { return files->getFileFromCache(pictures.last()).has_value(); }, 10000));
    // The wait above looks for the last picture's file, which stands for the end of the background
    // run.
    EXPECT_EQ(getIt().get<DatabaseHelper>()->getFromDatabase("PICTURES").size(), pictures.size());
    EXPECT_TRUE(getIt().get<SharedPrefHelper>()->getString("pictures_edit_date").has_value());
    for (const QString &url : pictures)
        EXPECT_TRUE(files->getFileFromCache(url).has_value()) << url.toStdString();

    // The cast holds only while the registry's library is the fake, whose list gives the paths of
    // the saved files.
    auto &library = static_cast<FakePhotoLibrary &>(*getIt().get<PhotoLibrary>());
    test::runTask(cubit->downloadPicture(pictures.first()));
    ASSERT_TRUE(cubit->isIn<pictures::DownloadPictureSuccess>()) << cubit->stateName().toStdString();
    ASSERT_EQ(library.added.size(), 1);
    QFile file(library.added.first());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // A JPEG begins with FF D8 FF, so an error page or JSON saved under a picture's name fails
    // here, as does a file shorter than three bytes.
    EXPECT_TRUE(file.read(3) == QByteArray("\xFF\xD8\xFF", 3)) << "a JPEG file";
    file.remove();
}
