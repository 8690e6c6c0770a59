/*
 * Counts each request, then answers with whatever `granted` holds at that moment.
 */
#include "support/doubles/microphone_permission_double.h"

#include <QAudioDevice>
#include <QMediaDevices>

namespace tamsel {

QCoro::Task<bool> FakeMicrophonePermission::request()
{
    ++requestCount;
    co_return granted;
}

} // namespace tamsel
