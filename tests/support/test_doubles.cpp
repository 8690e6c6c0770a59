/*
 * Registers the test doubles in the service locator and hooks that registration into the Test
 * environment. A static initialiser hands the overlay over before main() runs; when the overlay is
 * applied, it calls installTestDoubles() on the given registry. Code under test then asks the
 * registry for the usual interfaces and gets the doubles, so a new platform layer needs a line
 * here as well.
 */
#include "support/test_doubles.h"

#include "core/di/environment_overlay.h"
#include "core/helpers/database_helper.h"
#include "core/platform/file_cache/file_cache.h"

namespace tamsel::test {

// Each entry is keyed by the interface and builds the double, so code that asks for the interface
// needs no change. Audio players, recorders and PDF documents are registered as factories, the
// rest as singletons; a test that wants to steer a double through the registry depends on that
// difference.
void installTestDoubles(ServiceLocator &getIt)
{
    getIt.registerLazySingleton<DatabaseHelper>([] { return DatabaseHelper::inMemory(); });
    // Tests never reach the real network: every request fails until a test installs a fake.
    getIt.registerSingleton<NetworkAccessManagerProvider>([] { return std::make_shared<SwitchableNetworkAccessManagerProvider>(); });
    getIt.registerLazySingleton<FileCache>([] { return FileCache::inTemporaryFolder(); });
    getIt.registerFactory<AudioPlayer>([] { return std::make_shared<FakeAudioPlayer>(); });
    getIt.registerFactory<AudioRecorder>([] { return std::make_shared<FakeAudioRecorder>(); });
    getIt.registerLazySingleton<AudioWaveform>([] { return std::make_shared<FakeAudioWaveform>(); });
    getIt.registerLazySingleton<BackgroundTaskManager>([] { return std::make_shared<InMemoryBackgroundTaskManager>(); });
    getIt.registerLazySingleton<BiometricAuthenticator>([] { return std::make_shared<FakeBiometricAuthenticator>(); });
    getIt.registerLazySingleton<Clipboard>([] { return std::make_shared<FakeClipboard>(); });
    getIt.registerSingleton<ConnectivityService>([] { return std::make_shared<FakeConnectivityService>(); });
    getIt.registerLazySingleton<DeepLinkSource>([] { return std::make_shared<FakeDeepLinkSource>(); });
    getIt.registerLazySingleton<DeviceIdentifierProvider>([] { return std::make_shared<FixedDeviceIdentifier>(); });
    getIt.registerLazySingleton<HomeWidgetBridge>([] { return std::make_shared<InMemoryHomeWidgetBridge>(); });
    getIt.registerLazySingleton<ImageCropper>([] { return std::make_shared<FakeImageCropper>(); });
    getIt.registerLazySingleton<ImagePicker>([] { return std::make_shared<FakeImagePicker>(); });
    getIt.registerLazySingleton<LocalNotificationsPlugin>([] { return std::make_shared<FakeLocalNotifications>(); });
    getIt.registerFactory<PdfDocument>([] { return std::make_shared<FakePdfDocument>(); });
    getIt.registerLazySingleton<MicrophonePermission>([] { return std::make_shared<FakeMicrophonePermission>(); });
    getIt.registerLazySingleton<PhotoLibrary>([] { return std::make_shared<FakePhotoLibrary>(); });
    getIt.registerLazySingleton<PreferencesStore>([] { return std::make_shared<InMemoryPreferencesStore>(); });
    getIt.registerLazySingleton<PushMessagingClient>([] { return std::make_shared<FakePushMessagingClient>(); });
    getIt.registerLazySingleton<SecureStore>([] { return std::make_shared<InMemorySecureStore>(); });
    getIt.registerLazySingleton<ShareSheet>([] { return std::make_shared<FakeShareSheet>(); });
    // ViewTestSession casts the registered object back to FakeGoogleSignIn to steer it; another
    // type here would make that cast give null.
    getIt.registerLazySingleton<GoogleSignIn>([] { return std::make_shared<FakeGoogleSignIn>(); });
    getIt.registerLazySingleton<AppleSignIn>([] { return std::make_shared<FakeAppleSignIn>(); });
    getIt.registerLazySingleton<StoreReview>([] { return std::make_shared<FakeStoreReview>(); });
    getIt.registerLazySingleton<UrlLauncher>([] { return std::make_shared<FakeUrlLauncher>(); });
    getIt.registerLazySingleton<WebEngineRuntime>([] { return std::make_shared<FakeWebEngineRuntime>(); });
}

} // namespace tamsel::test

// The linker keeps this file in every test executable (tests/CMakeLists.txt names this
// symbol), so the doubles are installed before any test configures the registry.
extern "C" const int tamsel_test_doubles_installed = [] {
    // This runs during static initialisation, before main() creates the application object, so
    // nothing here may depend on one. The extern "C" directly on the constant also gives it
    // external linkage and a plain name, which a namespace-scope const would otherwise lack and
    // the linker option needs.
    tamsel::setEnvironmentOverlay(tamsel::PlatformEnvironment::Test,
                                  [](tamsel::ServiceLocator &getIt, tamsel::PlatformEnvironment) {
                                      tamsel::test::installTestDoubles(getIt);
                                  });
    // The value carries no meaning; the constant exists so that its initialiser runs.
    return 1;
}();
