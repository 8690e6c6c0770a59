#pragma once

#include <QCoroTask>
#include <QString>

namespace tamsel {

// The project options of the cloud messaging platform (build constants).
struct CloudProjectOptions {
    QString apiKey, appId, senderId, projectId, databaseUrl, storageBucket, iosClientId, bundleId;
    static CloudProjectOptions fromConfig();
};

// The cloud messaging platform, initialised once at start.
class CloudMessagingPlatform {
public:
    virtual ~CloudMessagingPlatform() = default;
    virtual QCoro::Task<void> initialize(CloudProjectOptions options) = 0;
};

// This desktop has no cloud messaging: initialising does nothing.
class DesktopCloudMessagingPlatform final : public CloudMessagingPlatform {
public:
    QCoro::Task<void> initialize(CloudProjectOptions) override { co_return; }
};

} // namespace tamsel
