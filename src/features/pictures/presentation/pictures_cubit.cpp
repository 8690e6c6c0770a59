/*
 * Holds the picture list for the views and runs loads and single downloads as detached coroutines.
 * A load goes from Loading to Loaded or Failed, and the list is replaced before Loaded is
 * announced. A download passes the photo access question, the repository and then the photo
 * library, with two address sets keeping out a second run for the same picture. Progress is
 * reported twice, through Qt signals for property bindings and through emitted states.
 */
#include "features/pictures/presentation/pictures_cubit.h"

#include "core/helpers/cache_manager_helper.h"
#include "core/logging/app_log.h"
#include "core/utilities/web_address.h"
#include "core/platform/photo_library/photo_library.h"
#include "features/pictures/data/repo/pictures_repo.h"

namespace tamsel {

using namespace pictures;

PicturesCubit::PicturesCubit(std::shared_ptr<PicturesRepo> repository, std::shared_ptr<PhotoLibrary> photoLibrary,
                             std::shared_ptr<CacheManagerHelper> files)
    : Cubit(std::make_shared<const PicturesInitial>())
    , m_repository(std::move(repository))
    , m_photoLibrary(std::move(photoLibrary))
    , m_files(std::move(files))
{
}

PicturesCubit::~PicturesCubit() = default;

QCoro::Task<void> PicturesCubit::getRemotePictures()
{
    const auto op = begin(m_loading, &PicturesCubit::loadingChanged);
    if (!op)
        co_return; // already loading
    setStatus(m_status, LoadStatus::Loading, &PicturesCubit::statusChanged);
    emitNew<GetPicturesLoading>();
    const NetworkResult<PicturesResponse> result = co_await m_repository->getRemotePictures();
    if (result.isFailure()) {
        // Set before the status, so a listener to statusChanged already reads the new message. The
        // held list stays as it was.
        m_errorMessage = NetworkExceptions::getErrorMessage(result.error());
        setStatus(m_status, LoadStatus::Failed, &PicturesCubit::statusChanged);
        emitNew<GetPicturesError>();
        co_return;
    }
    // A load replaces the list: this holder outlives sign-ins, and adding would list every
    // picture once more at each load. An answer that did not succeed keeps what is held
    // and ends the load, so the page shows the list instead of a spinner forever.
    if (result.data().success) {
        QStringList addresses;
        for (const PictureModel &picture : result.data().data.files)
            addresses << picture.url;
        // An unchanged list sends no signal, so the home card does not draw another picture after
        // a reload that brought nothing new.
        if (addresses != m_pictures) {
            m_pictures = std::move(addresses);
            emit picturesChanged();
        }
    }
    // Comes after the list, so a view that reacts to Loaded finds the new pictures in place.
    setStatus(m_status, LoadStatus::Loaded, &PicturesCubit::statusChanged);
    if (result.data().success)
        emitNew<GetPicturesSuccess>();
}

QCoro::Task<void> PicturesCubit::downloadPicture(QString address)
{
    const auto op = begin();
    // The sets are separate because isDownloading looks at m_downloading alone: an open access
    // question blocks a second call but does not show as a running download.
    if (m_downloading.contains(address) || m_askingAccess.contains(address))
        co_return;
    if (!m_photoLibrary->canAddPhotos()) {
        // Entered before the wait, since another press can arrive while the question is open.
        m_askingAccess.insert(address);
        QCoro::Task<bool> asking = m_photoLibrary->requestAccess();
        const bool granted = co_await std::move(asking);
        m_askingAccess.remove(address);
        if (!granted)
            co_return; // refused: no state, no message
    }
    // No suspension lies between leaving m_askingAccess and this insert, so a second call cannot
    // slip in. The set changes before the signal because the button reads isDownloading back when
    // it fires.
    m_downloading.insert(address);
    emit downloadingChanged(address);
    emitNew<DownloadPictureLoading>(address);
    // The picture's download shows no progress.
    QCoro::Task<NetworkResult<QString>> downloading = m_repository->downloadPhoto([](qint64, qint64) {}, address);
    const NetworkResult<QString> result = co_await std::move(downloading);
    m_downloading.remove(address);
    emit downloadingChanged(address);
    if (result.isFailure()) {
        emitNew<DownloadPictureError>(address);
        co_return;
    }
    // The holder may have been closed during the download; the file is then kept but not added to
    // the photo library.
    if (!isClosed())
        saveImageInGallery(result.data());
    // Also reached when the photo library refuses the image, since saveImageInGallery logs that
    // and returns normally.
    emitNew<DownloadPictureSuccess>(address);
}

void PicturesCubit::saveImageInGallery(const QString &filePath)
{
    try {
        m_photoLibrary->addImage(filePath);
    } catch (const std::exception &e) {
        qCWarning(lcPlatform) << "picture not added to the photo library:" << e.what();
    }
}

QString PicturesCubit::cachedCopy(const QString &address) const
{
    if (!isWebAddress(QUrl(address)))
        return {};
    try {
        if (const std::optional<CachedFile> cached = m_files->checkCachedFile(address))
            return QUrl::fromLocalFile(cached->filePath).toString();
    } catch (const std::exception &e) {
        // An unreadable cache counts as no copy, so the view falls back to the address itself.
        qCWarning(lcStorage) << "file cache unreadable:" << e.what();
    }
    return {};
}

void PicturesCubit::load()
{
    // Needs no check of its own: getRemotePictures returns at once while another load runs.
    runDetached(getRemotePictures(), "pictures load");
}

void PicturesCubit::download(const QString &address)
{
    // A button whose address has not been set yet passes an empty one.
    if (address.isEmpty())
        return;
    runDetached(downloadPicture(address), "picture download");
}

} // namespace tamsel
