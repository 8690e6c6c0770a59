#pragma once

#include <QString>

namespace tamsel {

class OutsideLinks;

class PostLinks {
public:
    // A post share link (the web base followed by a post number) opens /single-post inside
    // the application; any other link goes to `links`' openOutsideLink, which tells the person
    // when it could not be opened.
    static void launchPostUrl(const QString &url, const OutsideLinks &links);
};

} // namespace tamsel
