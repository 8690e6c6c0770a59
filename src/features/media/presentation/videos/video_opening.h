#pragma once

#include <QString>
#include <QUrl>

namespace tamsel {

class OutsideLinks;

// Opens a video's web address outside the application through `links` (the videos are played
// by the browser or the video site's own application). Nothing for an address that is not
// http or https; when nothing could open it (no browser on the desktop), the log says so and
// the person is told nothing. Returns whether it opened.
bool openVideoOutside(const QString &link, const OutsideLinks &links);

// The address of the video service's embedded player for a video id (the configured
// `links/video_embed_host` followed by "/embed/" and the id); empty for an id that is not
// one of the service's (letters, digits, "-" and "_") or when the host is no web address.
QUrl videoPlayerAddress(const QString &videoId);

// True when the embedded player may show `url` in its own frame: an address on the
// player's host (its scheme, host and port). Anything else leaves the player.
bool staysInVideoPlayer(const QUrl &url);

} // namespace tamsel
