/*
 * Answers a recording request by checking whether Qt lists at least one audio input at that
 * moment, and registers this as the shared MicrophonePermission.
 */
#include "core/platform/microphone/microphone_permission.h"

#include "core/di/injection.h"

#include <QAudioDevice>
#include <QMediaDevices>

namespace tamsel {

QCoro::Task<bool> DesktopMicrophonePermission::request()
{
    co_return !QMediaDevices::audioInputs().isEmpty();
}

TAMSEL_DI_MODULE(di_order::Platform, microphone_permission)
{
    getIt.registerLazySingleton<MicrophonePermission>([] { return std::make_shared<DesktopMicrophonePermission>(); });
}

} // namespace tamsel
