/*
 * Hands the QML engine the registry's player object as its singleton.
 */
#include "core/controllers/now_playing/now_playing.h"

#include "core/di/injection.h"

#include <QJSEngine>

namespace tamsel {

NowPlaying *NowPlaying::create(QQmlEngine *, QJSEngine *)
{
    NowPlaying *playing = getIt().get<NowPlaying>().get();
    // Without this the engine could delete an object it did not make.
    QJSEngine::setObjectOwnership(playing, QJSEngine::CppOwnership);
    return playing;
}

} // namespace tamsel
