#pragma once

// The test doubles of the platform layers and the registrations that install them: every
// executable linked with the test support runs configureDependencies(PlatformEnvironment::Test)
// with the desktop registrations replaced by these doubles (in-memory stores and database,
// an offline network, a temporary file cache).
#include "core/di/service_locator.h"
#include "support/doubles/audio_player_double.h"
#include "support/doubles/audio_recorder_double.h"
#include "support/doubles/audio_waveform_double.h"
#include "support/doubles/background_task_manager_double.h"
#include "support/doubles/biometric_authenticator_double.h"
#include "support/doubles/clipboard_double.h"
#include "support/doubles/clock_double.h"
#include "support/doubles/cloud_messaging_platform_double.h"
#include "support/doubles/connectivity_service_double.h"
#include "support/doubles/crash_reporting_double.h"
#include "support/doubles/deep_link_source_double.h"
#include "support/doubles/device_identifier_double.h"
#include "support/doubles/fake_local_notifications.h"
#include "support/doubles/home_widget_bridge_double.h"
#include "support/doubles/image_cropper_double.h"
#include "support/doubles/image_picker_double.h"
#include "support/doubles/microphone_permission_double.h"
#include "support/doubles/network_access_manager_provider_double.h"
#include "support/doubles/pdf_document_double.h"
#include "support/doubles/photo_library_double.h"
#include "support/doubles/preferences_store_double.h"
#include "support/doubles/push_messaging_client_double.h"
#include "support/doubles/secure_store_double.h"
#include "support/doubles/share_sheet_double.h"
#include "support/doubles/social_sign_in_double.h"
#include "support/doubles/store_review_double.h"
#include "support/doubles/url_launcher_double.h"
#include "support/doubles/web_engine_runtime_double.h"

namespace tamsel::test {

// Replaces the platform layers, the database, the network and the file cache in `getIt`.
void installTestDoubles(ServiceLocator &getIt);

} // namespace tamsel::test
