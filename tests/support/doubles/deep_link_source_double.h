#pragma once

// Test doubles of "core/platform/deep_links/deep_link_source.h".
#include "core/platform/deep_links/deep_link_source.h"

namespace tamsel {

// Test double: tests set the launch link and emit incoming links and errors.
class FakeDeepLinkSource final : public DeepLinkSource {
    Q_OBJECT
public:
    using DeepLinkSource::DeepLinkSource;
    std::optional<QUrl> launchLink;
    bool listening = false;

    std::optional<QUrl> initialLink() override { return launchLink; }
    void listen() override { listening = true; }
    void sendLink(const QUrl &link) { emit linkReceived(link); }
    void sendError(const QString &message) { emit linkError(message); }
};

} // namespace tamsel
