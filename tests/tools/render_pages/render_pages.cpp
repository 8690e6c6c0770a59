// Developer tool: renders every page of the route table to PNG files, in Arabic and English,
// light and dark, at the phone design size and a tablet size, with the view tests' doubles
// and small sample answers of the back end (sample_data.js). Not part of the application.
//
//   xvfb-run -a -s "-screen 0 1000x1300x24" build/bin/render_pages /tmp/pages
//   build/bin/render_pages /tmp/pages --route /notifications --route /support --size 360x690
//
// Options: --route PATH (repeatable; default every route), --size WxH (repeatable; default
// 360x690 and 834x1194), --lang ar|en, --theme light|dark, --scenario NAME (content, empty,
// error, loading; default content plus the extras sample_data.js lists for the route),
// --settle MS (the longest a page may take to settle; default 2000), --sample-media (the
// library's reader and the audio sessions' player as on a phone: Qt PDF draws a book of a
// few pages and Qt Multimedia opens a short recording, both made here at start and served
// to the pages in place of the doubles' stand-ins), --chat-server (the tribe rooms connect,
// as on a phone: the back end's chat server is started here and the rooms' connections go
// to it; needs node and the back end's packages, `npm ci` in backend/).
// A page is drawn once it has settled: no picture or loader still loading, no animation
// running that ends by itself, and no new frame for three frame times, or 300 ms after the
// last load or animation that ends by itself where frames keep coming all the same (endless
// motion: spinners, a story's progress, a view's own moves). An animation that ends by
// itself but still runs a second after the page was first drawn (a mark that pulses a few
// times) counts as such motion from then on. The theme's colour fade from the page before
// is taken to its end when a page opens, so a page never waits for it. A page that has not
// settled after --settle MS is drawn as it is, listed at the end with what it was still
// doing, and makes the run fail (exit status 1). The run ends with where its time went
// (opening, settling and grabbing the pages; two threads write the files meanwhile) and
// the pages slowest to settle.
// Files: OUT/<W>x<H>/<route>[-<scenario>]-<lang>-<theme>.png. Dark pages use another
// primary colour so that fixed colours stand out. A QML warning from the application's own
// files is printed with the page that caused it and makes the run fail (exit status 1).
#include "core/config/app_config.h"
#include "core/di/injection.h"
#include "core/helpers/secure_storage_helper.h"
#include "core/helpers/shared_pref_helper.h"
#include "core/platform/file_cache/file_cache.h"
#include "core/theme/app_fonts.h"
#include "core/theme/app_theme.h"
#include "core/platform/audio_player/audio_player.h"
#include "core/platform/pdf_document/pdf_document.h"
#include "core/utilities/app_session.h"
#include "support/chat_server_process.h"
#include "support/loopback_http_server.h"
#include "support/qml_test_backend.h"
#include "support/qml_warning_guard.h"
#include "support/test_picture_network.h"
#include "support/view_test_session.h"

#include <QCommandLineParser>
#include <QDir>
#include <QDataStream>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <memory>

namespace {

// Waits until the window's page has settled (see the top of this file), at most `boundMs`.
class PageSettler {
public:
    explicit PageSettler(QQuickWindow *window) : m_window(window)
    {
        m_clock.start();
        m_swapped = QObject::connect(window, &QQuickWindow::frameSwapped, window, [this] {
            m_lastSwap = m_clock.nsecsElapsed();
            ++m_swaps;
        }, Qt::DirectConnection);
    }
    // The window outlives the settler (the engine that owns it goes later) and draws until then.
    ~PageSettler() { QObject::disconnect(m_swapped); }
    PageSettler(const PageSettler &) = delete;
    PageSettler &operator=(const PageSettler &) = delete;

    // Empty when the page settled; otherwise what it was still doing at the limit.
    QString wait(int boundMs)
    {
        constexpr qint64 kQuietNs = 50'000'000;          // three frames at 60 frames a second
        constexpr qint64 kMotionNs = 300'000'000;        // frames that keep coming after the last load
        constexpr qint64 kLongAnimationNs = 1'000'000'000;
        const qint64 start = m_clock.nsecsElapsed();
        const int swapsAtStart = m_swaps;
        qint64 lastBusy = start;
        qint64 firstDrawn = -1;
        Activity activity;
        m_window->update();
        while (m_clock.nsecsElapsed() - start < qint64(boundMs) * 1'000'000) {
            // A running loop, not processEvents(): objects a page lets go of with deleteLater()
            // are deleted only by an event loop, and would otherwise pile up to the exit.
            QEventLoop loop;
            QTimer::singleShot(4, &loop, &QEventLoop::quit);
            loop.exec();
            const qint64 now = m_clock.nsecsElapsed();
            const bool drawn = m_swaps != swapsAtStart;
            if (drawn && firstDrawn < 0)
                firstDrawn = now;
            activity = Activity{};
            survey(m_window->contentItem(), activity);
            // An animation that ends by itself but still runs a second after the page was
            // first drawn (a mark that pulses a few times) is motion like any other from then on.
            const bool longAnimation = firstDrawn >= 0 && now - firstDrawn >= kLongAnimationNs;
            if (!activity.loading.isEmpty() || (!activity.animations.isEmpty() && !longAnimation)) {
                lastBusy = now;
                continue;
            }
            if (!drawn)
                continue; // the page has not been drawn yet
            const qint64 quietSince = std::max<qint64>(m_lastSwap, lastBusy);
            if (now - quietSince >= kQuietNs || now - lastBusy >= kMotionNs)
                return {};
        }
        QStringList doing;
        if (m_swaps == swapsAtStart)
            doing << QStringLiteral("not drawn");
        if (!activity.loading.isEmpty())
            doing << QStringLiteral("loading ") + activity.loading.join(QStringLiteral(", "));
        if (!activity.animations.isEmpty())
            doing << QStringLiteral("animating ") + activity.animations.join(QStringLiteral(", "));
        return doing.isEmpty() ? QStringLiteral("frames kept coming") : doing.join(QStringLiteral("; "));
    }

private:
    // What still loads, and which animations that end by themselves still run.
    struct Activity {
        QStringList loading;
        QStringList animations;
    };

    // A readable name for what is busy: its own name, or its type and the item it sits in.
    static QString describe(const QObject *object)
    {
        if (!object->objectName().isEmpty())
            return object->objectName();
        QString name = QString::fromLatin1(object->metaObject()->className()).section(QLatin1Char('_'), 0, 0);
        for (const QObject *parent = object->parent(); parent; parent = parent->parent()) {
            if (!parent->objectName().isEmpty())
                return name + QStringLiteral(" in ") + parent->objectName();
        }
        return name;
    }

    // Pictures and loaders still loading, and animations running, under `object`.
    static void survey(QObject *object, Activity &activity)
    {
        if (!object)
            return;
        constexpr int kLoading = 2; // Image.Loading, Loader.Loading
        if ((object->inherits("QQuickImageBase") || object->inherits("QQuickLoader"))
            && object->property("status").toInt() == kLoading) {
            activity.loading << describe(object);
        } else if ((object->inherits("QQuickAbstractAnimation") || object->inherits("QQuickTransition"))
                   && object->property("running").toBool()) {
            // One that runs for ever (a spinner) is motion, not something to wait for.
            const QVariant loops = object->property("loops");
            if (!(loops.isValid() && loops.toInt() < 0))
                activity.animations << describe(object);
        }
        // The visual tree, and the other objects (animations, transitions) of each item.
        if (auto *item = qobject_cast<QQuickItem *>(object)) {
            for (QQuickItem *child : item->childItems())
                survey(child, activity);
        }
        for (QObject *child : object->children()) {
            if (!qobject_cast<QQuickItem *>(child))
                survey(child, activity);
        }
    }

    QQuickWindow *m_window;
    QMetaObject::Connection m_swapped;
    QElapsedTimer m_clock;
    std::atomic<qint64> m_lastSwap{0};
    std::atomic<int> m_swaps{0};
};

QString fileStem(const QString &path)
{
    QString stem = path;
    stem.remove(0, 1);
    stem.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_-]")), QStringLiteral("_"));
    return stem.isEmpty() ? QStringLiteral("splash") : stem;
}

QStringList toStrings(const QVariant &value)
{
    return value.toStringList();
}

// The sample book of the reader ("The first ninety days"), a few A5 pages of our own text.
bool writeSampleBook(const QString &path, bool arabic)
{
    const QStringList chapters = arabic
        ? QStringList{QStringLiteral("الفصل الأول: البداية"), QStringLiteral("الفصل الثاني: الأيام الأولى"),
                      QStringLiteral("الفصل الثالث: حين تشتد الرغبة"), QStringLiteral("الفصل الرابع: عادات جديدة")}
        : QStringList{QStringLiteral("Chapter 1: The beginning"), QStringLiteral("Chapter 2: The first days"),
                      QStringLiteral("Chapter 3: When an urge rises"), QStringLiteral("Chapter 4: New habits")};
    const QString paragraph = arabic
        ? QStringLiteral("كل يوم تمضيه ثابتا يقوي في دماغك طريقا جديدا. لا تنتظر أن تختفي الرغبة، بل تعلم أن تمر بها "
                         "دون أن تطيعها: تنفس، غير مكانك، اتصل بصديق تثق به. الانتكاسة ليست نهاية الطريق، بل درس "
                         "تعود منه أقوى.")
        : QStringLiteral("Every day you stay steady strengthens a new path in your brain. Do not wait for the urge "
                         "to vanish; learn to let it pass without obeying it: breathe, change rooms, call a friend "
                         "you trust. A slip is not the end of the road but a lesson you come back from stronger.");
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A5));
    writer.setPageMargins(QMarginsF(16, 18, 16, 18), QPageLayout::Millimeter);
    writer.setResolution(144);
    writer.setTitle(arabic ? QStringLiteral("التسعون يوما الأولى") : QStringLiteral("The first ninety days"));
    QPainter painter(&writer);
    if (!painter.isActive())
        return false;
    const QRect area = painter.viewport();
    // The reading edge: the leading side of the painter's direction.
    const Qt::Alignment side = Qt::AlignLeading;
    painter.setLayoutDirection(arabic ? Qt::RightToLeft : Qt::LeftToRight);
    for (qsizetype page = 0; page < chapters.size(); ++page) {
        if (page > 0)
            writer.newPage();
        QFont heading(QStringLiteral("Almarai"));
        heading.setPixelSize(40);
        heading.setBold(true);
        painter.setFont(heading);
        painter.setPen(QColor(0x1B, 0xA3, 0xB0));
        QRect used;
        painter.drawText(area, side | Qt::AlignTop | Qt::TextWordWrap, chapters.at(page), &used);
        QFont body(QStringLiteral("Almarai"));
        body.setPixelSize(27);
        painter.setFont(body);
        painter.setPen(QColor(0x22, 0x22, 0x22));
        const QString text = QStringList{paragraph, paragraph}.join(QStringLiteral("\n\n"));
        painter.drawText(area.adjusted(0, used.height() + 36, 0, 0), side | Qt::AlignTop | Qt::TextWordWrap, text);
        painter.setPen(QColor(0x88, 0x88, 0x88));
        painter.drawText(area, Qt::AlignHCenter | Qt::AlignBottom, QString::number(page + 1));
    }
    return painter.end();
}

// A recording of three minutes and 25 seconds: a quiet tone that swells and fades (8 kHz,
// 8-bit mono WAV).
QByteArray sampleRecording()
{
    constexpr int kRate = 8000;
    constexpr int kSeconds = 205;
    QByteArray samples(qsizetype(kRate) * kSeconds, Qt::Uninitialized);
    for (qsizetype i = 0; i < samples.size(); ++i) {
        const double t = double(i) / kRate;
        const double swell = 0.5 - 0.5 * std::cos(2 * M_PI * t / 8);
        samples[i] = char(128 + std::lround(40 * swell * std::sin(2 * M_PI * 220 * t)));
    }
    QByteArray wav;
    QDataStream out(&wav, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + samples.size());
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << quint32(kRate) << quint32(kRate) << quint16(1) << quint16(8);
    out.writeRawData("data", 4);
    out << quint32(samples.size());
    out.writeRawData(samples.constData(), int(samples.size()));
    return wav;
}

// The library's sample media and where the pages find them. The recording is served from a
// thread of its own: the player opens a stream while the interface thread waits.
struct SampleMedia {
    QTemporaryDir folder;
    QThread serving;
    tamsel::test::LoopbackHttpServer *server = nullptr; // lives in `serving`
    QVariantMap paths;                                   // book_ar, book_en (files), recording (address)

    SampleMedia() = default;
    SampleMedia(const SampleMedia &) = delete;
    SampleMedia &operator=(const SampleMedia &) = delete;
    ~SampleMedia()
    {
        if (server)
            QMetaObject::invokeMethod(server, [this] { delete server; }, Qt::BlockingQueuedConnection);
        serving.quit();
        serving.wait();
    }
};

// Makes the sample media and puts Qt PDF and Qt Multimedia in the registry in place of the
// doubles; null when a file could not be written.
std::unique_ptr<SampleMedia> makeSampleMedia()
{
    auto media = std::make_unique<SampleMedia>();
    if (!media->folder.isValid())
        return nullptr;
    for (const char *language : {"ar", "en"}) {
        const QString path = media->folder.filePath(QStringLiteral("book-%1.pdf").arg(QLatin1String(language)));
        if (!writeSampleBook(path, qstrcmp(language, "ar") == 0))
            return nullptr;
        media->paths.insert(QStringLiteral("book_%1").arg(QLatin1String(language)), path);
    }
    QSemaphore listening;
    QObject::connect(&media->serving, &QThread::started, [&media, &listening] {
        media->server = new tamsel::test::LoopbackHttpServer;
        tamsel::test::LoopbackAnswer recording = tamsel::test::LoopbackAnswer::ok(sampleRecording());
        recording.headers = "Content-Type: audio/wav\r\n";
        // The sessions are cloud-drive share links: the drive's direct download is served here.
        media->server->on("/drive/uc", std::move(recording));
        listening.release();
    });
    media->serving.start();
    listening.acquire();
    media->paths.insert(QStringLiteral("recording"), QStringLiteral("https://drive.test/file/d/render-session/view"));
    tamsel::AppConfig config = tamsel::AppConfig::instance();
    config.driveHost = media->server->url(QStringLiteral("/drive"));
    tamsel::AppConfig::setInstance(config);
    tamsel::getIt().registerFactory<tamsel::PdfDocument>([] { return std::make_shared<tamsel::QtPdfDocument>(); });
    tamsel::getIt().registerFactory<tamsel::AudioPlayer>([] { return std::make_shared<tamsel::DesktopAudioPlayer>(); });
    return media;
}

// With a chat server: waits, at most `boundMs`, until the shown page's chat room (the
// holder's `room`, with `live`) is connected, so that the room is drawn as a person sees it
// then. The room connects once its history has loaded.
void waitForChatRoom(QQuickWindow *window, int boundMs)
{
    auto *page = window->property("page").value<QObject *>();
    auto *holder = page ? page->property("cubit").value<QObject *>() : nullptr;
    QPointer<QObject> room = holder ? holder->property("room").value<QObject *>() : nullptr;
    if (!room || room->metaObject()->indexOfProperty("live") < 0)
        return;
    QElapsedTimer clock;
    clock.start();
    while (room && !room->property("live").toBool() && clock.elapsed() < boundMs) {
        QEventLoop loop;
        QTimer::singleShot(10, &loop, &QEventLoop::quit);
        loop.exec();
    }
}

// Starts the back end's chat server and points the chat connections at it, with a session
// token it lets in; null, with the reason printed, when the server did not come up.
std::unique_ptr<tamsel::test::ChatServerProcess> startChatServer(const QDir &backendDir)
{
    auto server = std::make_unique<tamsel::test::ChatServerProcess>(backendDir.absolutePath());
    if (!server->start()) {
        std::fprintf(stderr, "could not start the chat server: %s\n", qPrintable(server->errorText()));
        return nullptr;
    }
    tamsel::AppConfig config = tamsel::AppConfig::instance();
    config.chatScheme = QStringLiteral("http");
    config.chatHost = QStringLiteral("127.0.0.1");
    config.chatPort = server->port();
    tamsel::AppConfig::setInstance(config);
    // Started without users, the server lets in any token that is not empty.
    if (tamsel::session().sessionToken->isEmpty())
        tamsel::session().sessionToken = QStringLiteral("render-pages");
    return server;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("TAMSEL_TESTING", "1");
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Renders every page of the route table to PNG files."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("output"), QStringLiteral("Folder for the PNG files."));
    const QCommandLineOption routeOption(QStringLiteral("route"), QStringLiteral("Only this route."), QStringLiteral("path"));
    const QCommandLineOption sizeOption(QStringLiteral("size"), QStringLiteral("Window size WxH."), QStringLiteral("size"));
    const QCommandLineOption langOption(QStringLiteral("lang"), QStringLiteral("ar or en."), QStringLiteral("code"));
    const QCommandLineOption themeOption(QStringLiteral("theme"), QStringLiteral("light or dark."), QStringLiteral("theme"));
    const QCommandLineOption scenarioOption(QStringLiteral("scenario"), QStringLiteral("content, empty, error or loading."),
                                            QStringLiteral("name"));
    const QCommandLineOption settleOption(QStringLiteral("settle"), QStringLiteral("The longest a page may take to settle, in milliseconds."),
                                          QStringLiteral("ms"), QStringLiteral("2000"));
    const QCommandLineOption sampleMediaOption(QStringLiteral("sample-media"),
                                               QStringLiteral("The reader and the player open sample media of their own."));
    const QCommandLineOption chatServerOption(QStringLiteral("chat-server"),
                                              QStringLiteral("The tribe rooms connect to the back end's chat server, started here."));
    parser.addOptions({routeOption, sizeOption, langOption, themeOption, scenarioOption, settleOption, sampleMediaOption,
                       chatServerOption});
    parser.process(app);
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(2);

    const QDir output(parser.positionalArguments().first());
    QList<QSize> sizes;
    for (const QString &text : parser.values(sizeOption).isEmpty() ? QStringList{QStringLiteral("360x690"), QStringLiteral("834x1194")}
                                                                  : parser.values(sizeOption)) {
        const QStringList parts = text.split(QLatin1Char('x'));
        const QSize size = parts.size() == 2 ? QSize(parts[0].toInt(), parts[1].toInt()) : QSize();
        if (size.isEmpty()) {
            std::fprintf(stderr, "bad size: %s\n", qPrintable(text));
            return 2;
        }
        sizes.append(size);
    }
    const QStringList languages = parser.isSet(langOption) ? parser.values(langOption) : QStringList{QStringLiteral("ar"), QStringLiteral("en")};
    const QStringList themes = parser.isSet(themeOption) ? parser.values(themeOption) : QStringList{QStringLiteral("light"), QStringLiteral("dark")};
    const int settleMs = parser.value(settleOption).toInt();

    QQuickStyle::setStyle(QStringLiteral("Material"));
    tamsel::installAppFonts();
    tamsel::configureDependencies(tamsel::PlatformEnvironment::Test);
    tamsel::test::QmlTestBackend::registerQmlType();
    // The sample answers name the back end's pictures by https addresses (the cache downloads
    // nothing else): they are put in the picture cache here, as if downloaded before, and the
    // views' own network answers them from the folder.
    const QDir backendDir(QFileInfo(QStringLiteral(RENDER_PAGES_QML)).dir().absoluteFilePath(QStringLiteral("../../../backend")));
    const QDir pictureDir(backendDir.absoluteFilePath(QStringLiteral("assets/pictures")));
    {
        const auto cache = tamsel::getIt().get<tamsel::FileCache>();
        for (const QFileInfo &picture : pictureDir.entryInfoList({QStringLiteral("*.jpg")}, QDir::Files)) {
            QFile file(picture.absoluteFilePath());
            if (file.open(QIODevice::ReadOnly))
                cache->putFile(QStringLiteral("https://pictures.test/") + picture.fileName(), file.readAll());
        }
    }
    std::unique_ptr<SampleMedia> sampleMedia;
    if (parser.isSet(sampleMediaOption) && !(sampleMedia = makeSampleMedia())) {
        std::fprintf(stderr, "could not make the sample media\n");
        return 1;
    }
    std::unique_ptr<tamsel::test::ChatServerProcess> chatServer;
    if (parser.isSet(chatServerOption) && !(chatServer = startChatServer(backendDir)))
        return 1;
    tamsel::test::ViewTestSession viewSession;
    tamsel::test::ViewTestSession::registerQmlType(&viewSession);

    int failures = 0;
    QString page = QStringLiteral("(start)");
    tamsel::test::QmlWarningGuard warnings([&failures, &page](const QQmlError &warning) {
        std::fprintf(stderr, "%s: QML warning: %s\n", qPrintable(page), qPrintable(warning.toString()));
        ++failures;
    });
    tamsel::test::TestPictureNetworkFactory pictures(pictureDir.absolutePath());
    QQmlApplicationEngine engine;
    engine.setNetworkAccessManagerFactory(&pictures);
    warnings.watch(&engine);
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.addImportPath(QStringLiteral(TAMSEL_QML_DIR));
    engine.load(QUrl::fromLocalFile(QStringLiteral(RENDER_PAGES_QML)));
    auto *window = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    if (!window)
        return 1;
    if (sampleMedia)
        window->setProperty("sampleMedia", sampleMedia->paths);

    PageSettler settler(window);
    QStringList unsettled;
    struct { qint64 opening = 0, settling = 0, grabbing = 0; } times;
    // The PNG files are written by two threads of their own.
    QThreadPool writers;
    writers.setMaxThreadCount(2);
    std::atomic<int> writeFailures{0};
    QList<std::pair<qint64, QString>> settleTimes; // how long each page took to settle
    QElapsedTimer runTime;
    runTime.start();
    QVariant result;
    QMetaObject::invokeMethod(window, "routePaths", Q_RETURN_ARG(QVariant, result));
    const QStringList routes = parser.isSet(routeOption) ? parser.values(routeOption) : toStrings(result);

    for (const QSize &size : sizes) {
        window->resize(size);
        const QString folder = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
        output.mkpath(folder);
        for (const QString &route : routes) {
            QStringList scenarios;
            if (parser.isSet(scenarioOption)) {
                scenarios = parser.values(scenarioOption);
            } else {
                QMetaObject::invokeMethod(window, "scenarios", Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, route));
                scenarios = toStrings(result);
            }
            for (const QString &scenario : scenarios) {
                for (const QString &language : languages) {
                    for (const QString &theme : themes) {
                        const bool dark = theme == QLatin1String("dark");
                        page = QStringLiteral("%1 (%2, %3, %4, %5x%6)")
                                   .arg(route, scenario, language, theme)
                                   .arg(size.width())
                                   .arg(size.height());
                        QElapsedTimer phase;
                        phase.start();
                        QMetaObject::invokeMethod(window, "show", Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, route),
                                                  Q_ARG(QVariant, language), Q_ARG(QVariant, dark),
                                                  Q_ARG(QVariant, dark ? 2 : 0), Q_ARG(QVariant, scenario));
                        if (!result.toString().isEmpty()) {
                            std::fprintf(stderr, "%s: %s\n", qPrintable(route), qPrintable(result.toString()));
                            ++failures;
                            continue;
                        }
                        // The page is drawn in the theme it opened in, not on its way there: the
                        // colours' fade from the last page's theme is taken to its end.
                        QVariantAnimation &fade = tamsel::AppTheme::instance()->transition();
                        if (fade.state() == QAbstractAnimation::Running)
                            fade.setCurrentTime(fade.totalDuration());
                        times.opening += phase.nsecsElapsed();
                        phase.restart();
                        if (chatServer)
                            waitForChatRoom(window, settleMs);
                        const QString doing = settler.wait(settleMs);
                        if (!doing.isEmpty())
                            unsettled << page + QStringLiteral(": ") + doing;
                        const qint64 settled = phase.nsecsElapsed();
                        times.settling += settled;
                        settleTimes.append({settled, page});
                        phase.restart();
                        const QString name = QStringLiteral("%1/%2%3-%4-%5.png")
                                                 .arg(folder, fileStem(route),
                                                      scenario == QLatin1String("content") ? QString() : QLatin1Char('-') + scenario,
                                                      language, theme);
                        const QImage picture = window->grabWindow();
                        times.grabbing += phase.nsecsElapsed();
                        // Compressed and written beside the next page's settling.
                        writers.start([picture, path = output.filePath(name), &writeFailures] {
                            if (!picture.save(path)) {
                                std::fprintf(stderr, "could not write %s\n", qPrintable(path));
                                ++writeFailures;
                            }
                        });
                        QMetaObject::invokeMethod(window, "unmatchedRequests", Q_RETURN_ARG(QVariant, result));
                        for (const QString &request : toStrings(result))
                            std::fprintf(stderr, "%s (%s): no sample answer for %s\n", qPrintable(route),
                                         qPrintable(scenario), qPrintable(request));
                    }
                }
            }
        }
    }
    QElapsedTimer writing;
    writing.start();
    writers.waitForDone();
    failures += writeFailures;
    std::printf("%lld pages written to %s in %.1f s (opening %.1f s, settling %.1f s, grabbing %.1f s, the last writes %.1f s)\n",
                static_cast<long long>(settleTimes.size()), qPrintable(output.absolutePath()), double(runTime.elapsed()) / 1000,
                double(times.opening) / 1e9, double(times.settling) / 1e9, double(times.grabbing) / 1e9,
                double(writing.elapsed()) / 1000);
    std::sort(settleTimes.begin(), settleTimes.end(), std::greater<>());
    std::printf("slowest to settle:\n");
    for (qsizetype i = 0; i < std::min<qsizetype>(settleTimes.size(), 5); ++i)
        std::printf("  %4lld ms %s\n", static_cast<long long>(settleTimes[i].first / 1'000'000), qPrintable(settleTimes[i].second));
    if (!unsettled.isEmpty()) {
        std::fprintf(stderr, "%lld pages had not settled after %d ms (drawn as they were):\n",
                     static_cast<long long>(unsettled.size()), settleMs);
        for (const QString &name : unsettled)
            std::fprintf(stderr, "  %s\n", qPrintable(name));
    }
    failures += int(unsettled.size());
    if (failures != 0)
        std::fprintf(stderr, "%d failures (QML warnings, pages that did not open or settle)\n", failures);
    return failures == 0 ? 0 : 1;
}
