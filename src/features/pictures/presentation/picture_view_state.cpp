/*
 * Feeds two QML items from a PicturesCubit. The home card shares ownership of the cubit and stores
 * its own random choice, while its loading state is read from the cubit on demand. The button
 * holds the cubit weakly and passes on download signals for its own address; a press goes to the
 * cubit, and the new state comes back through that signal.
 */
#include "features/pictures/presentation/picture_view_state.h"

#include "core/utilities/app_session.h"
#include "features/pictures/presentation/pictures_cubit.h"

#include <QRandomGenerator>

namespace tamsel {

HomePictureState::HomePictureState(QObject *parent) : QObject(parent) {}

HomePictureState::~HomePictureState() = default;

void HomePictureState::setCubit(std::shared_ptr<PicturesCubit> cubit)
{
    if (m_cubit == cubit)
        return;
    // The cubit can outlive this card or be replaced, so the old one's signals must be cut before
    // the pointer is overwritten.
    if (m_cubit)
        m_cubit->disconnect(this);
    m_cubit = std::move(cubit);
    if (m_cubit) {
        connect(m_cubit.get(), &PicturesCubit::picturesChanged, this, [this] {
            pick();
            emit changed();
        });
        // A status change repaints the card but keeps the picture; a new one is drawn when the
        // list itself changes.
        connect(m_cubit.get(), &PicturesCubit::statusChanged, this, &HomePictureState::changed);
    }
    pick();
    emit changed();
}

PicturesCubit *HomePictureState::cubit() const
{
    return m_cubit.get();
}

bool HomePictureState::loading() const
{
    return m_cubit && m_cubit->loading();
}

bool HomePictureState::hasPicture() const
{
    return m_cubit && m_cubit->status() == LoadStatus::Loaded && !m_picture.isEmpty();
}

void HomePictureState::pick()
{
    const QStringList pictures = m_cubit ? m_cubit->pictures() : QStringList();
    // The bound is exclusive: three pictures give index 0, 1 or 2. An empty list must be caught
    // first, as it has no valid index.
    m_picture = pictures.isEmpty() ? QString()
                                   : pictures.at(int(QRandomGenerator::global()->bounded(qsizetype(pictures.size()))));
}

void DownloadPictureButtonState::setCubit(PicturesCubit *cubit)
{
    if (m_cubit == cubit)
        return;
    disconnect(m_connection);
    m_cubit = cubit;
    if (cubit)
        m_connection = connect(cubit, &PicturesCubit::downloadingChanged, this, [this](const QString &address) {
            // The cubit announces downloads of all addresses, so those of other pictures are
            // dropped here.
            if (address == m_address)
                emit downloadingChanged();
        });
    emit cubitChanged();
    // The answer of downloading() depends on both cubit and address, so a change of either one
    // announces it too.
    emit downloadingChanged();
}

void DownloadPictureButtonState::setAddress(const QString &address)
{
    if (m_address == address)
        return;
    m_address = address;
    emit addressChanged();
    emit downloadingChanged();
}

bool DownloadPictureButtonState::downloading() const
{
    return m_cubit && m_cubit->isDownloading(m_address);
}

void DownloadPictureButtonState::press()
{
    if (m_cubit && !downloading())
        m_cubit->download(m_address);
}

} // namespace tamsel
