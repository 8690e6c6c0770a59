#pragma once

#include <QString>

namespace tamsel {

class PostLinks {
public:
    // A post share link (the web base followed by a post number) opens /single-post inside
    // the application; any other link goes to OutsideLinks::openUrl.
    static void launchPostUrl(const QString &url);
};

} // namespace tamsel
