// HaloTallyExtension: the home-screen widgets of Tamsel, with a small host of their own.
//
//   HaloTallyExtension [--store FILE] [--rtl|--ltr] [--refresh-minutes N]
//       opens a window with the four widgets, read from the shared widget store and
//       refreshed whenever the application asks the widgets to reload;
//   HaloTallyExtension --render KIND --out FILE.png [--family medium|large] [--store FILE]
//       [--dark|--light] [--placeholder] [--scale N] [--rtl|--ltr]
//       draws one widget to a PNG file and exits;
//   HaloTallyExtension --screen-out FILE.png [--store FILE] [--rtl|--ltr]
//       draws the window's home screen once to a PNG file and exits;
//   HaloTallyExtension --list
//       prints the bundle's widgets.

#include "halo_tally_bundle.h"
#include "host_window.h"
#include "render_command.h"
#include "widget_host.h"
#include "widget_store.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QLocale>
#include <QTextStream>

#include <cstdio>

using namespace halo_tally;

namespace {

// Looks at the raw arguments because the answer is needed before QGuiApplication exists, and so
// before the parser can run. An option with a value is matched in both of its forms, "--render
// KIND" and "--render=KIND".
bool wantsHeadless(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "--render" || arg.startsWith("--render=") || arg == "--screen-out" ||
            arg.startsWith("--screen-out=") || arg == "--list" || arg == "--help" || arg == "-h")
            return true;
    }
    return false;
}

} // namespace

// Takes the first mode that applies, in the order --list, --render, --screen-out, and otherwise
// opens the window. The exit code is 0 on success and 2 for a refused value or a failed drawing;
// in window mode it is the event loop's result.
int main(int argc, char **argv)
{
    // Rendering to a file needs no display.
    if (wantsHeadless(argc, argv) && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform plugin is chosen in this constructor, so the environment variable has to be set
    // by now. A QT_QPA_PLATFORM that already has a value is left as it is.
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("HaloTallyExtension"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Tamsel's home-screen widgets."));
    parser.addHelpOption();
    const QCommandLineOption storeOption(QStringLiteral("store"),
                                         QStringLiteral("The shared widget store file (default: %1).")
                                             .arg(WidgetStore::defaultPath()),
                                         QStringLiteral("file"));
    const QCommandLineOption renderOption(QStringLiteral("render"), QStringLiteral("Draw one widget kind to a file."),
                                          QStringLiteral("kind"));
    const QCommandLineOption familyOption(QStringLiteral("family"), QStringLiteral("medium or large."),
                                          QStringLiteral("size"), QStringLiteral("medium"));
    const QCommandLineOption outOption(QStringLiteral("out"), QStringLiteral("The PNG file to write."),
                                       QStringLiteral("file"));
    const QCommandLineOption darkOption(QStringLiteral("dark"), QStringLiteral("Draw with the dark theme."));
    const QCommandLineOption lightOption(QStringLiteral("light"), QStringLiteral("Draw with the light theme."));
    const QCommandLineOption placeholderOption(QStringLiteral("placeholder"),
                                               QStringLiteral("Draw the placeholder instead of the store's values."));
    const QCommandLineOption scaleOption(QStringLiteral("scale"), QStringLiteral("Pixels per point (default 2)."),
                                         QStringLiteral("n"), QStringLiteral("2"));
    const QCommandLineOption rtlOption(QStringLiteral("rtl"), QStringLiteral("Lay out right to left."));
    const QCommandLineOption ltrOption(QStringLiteral("ltr"), QStringLiteral("Lay out left to right."));
    const QCommandLineOption refreshOption(QStringLiteral("refresh-minutes"),
                                           QStringLiteral("The host's refresh budget (default 15)."),
                                           QStringLiteral("minutes"), QStringLiteral("15"));
    const QCommandLineOption screenOption(QStringLiteral("screen-out"),
                                          QStringLiteral("Draw the window's home screen to a PNG file and exit."),
                                          QStringLiteral("file"));
    const QCommandLineOption listOption(QStringLiteral("list"), QStringLiteral("List the bundle's widgets."));
    parser.addOptions({storeOption, renderOption, familyOption, outOption, darkOption, lightOption,
                       placeholderOption, scaleOption, rtlOption, ltrOption, refreshOption, screenOption, listOption});
    // Ends the program by itself after --help, and with an error message for an unknown option or
    // a missing value. The code below therefore only has to check what the values mean.
    parser.process(app);

    QTextStream err(stderr);
    QTextStream out(stdout);
    const QString storeFile = parser.isSet(storeOption) ? parser.value(storeOption) : WidgetStore::defaultPath();
    // The system's text direction is only the default. When both options are given, --ltr wins
    // because it is tested last.
    Qt::LayoutDirection direction = QLocale::system().textDirection();
    if (parser.isSet(rtlOption))
        direction = Qt::RightToLeft;
    if (parser.isSet(ltrOption))
        direction = Qt::LeftToRight;

    if (parser.isSet(listOption)) {
        // One line per widget with tab-separated columns: kind, display name, description and the
        // sizes joined by commas.
        for (const WidgetConfiguration &w : HaloTallyBundle::widgets()) {
            QStringList families;
            for (WidgetFamily f : w.supportedFamilies)
                families << familyName(f);
            out << w.kind << "\t" << w.displayName << "\t" << w.description << "\t" << families.join(u',') << "\n";
        }
        return 0;
    }

    if (parser.isSet(renderOption)) {
        RenderRequest request;
        request.kind = parser.value(renderOption);
        // Without --family the parser returns the option's default, "medium", so only a name that
        // was typed in can fail here.
        const std::optional<WidgetFamily> family = familyFromName(parser.value(familyOption));
        if (!family) {
            err << "unknown size \"" << parser.value(familyOption) << "\" (medium or large)\n";
            return 2;
        }
        request.family = *family;
        request.storeFile = storeFile;
        // With neither option, darkMode stays unset and the entry keeps its own theme flag. With
        // both, --dark wins.
        if (parser.isSet(darkOption))
            request.darkMode = true;
        else if (parser.isSet(lightOption))
            request.darkMode = false;
        request.placeholder = parser.isSet(placeholderOption);
        bool scaleOk = false;
        request.scale = parser.value(scaleOption).toDouble(&scaleOk);
        // Text that is no number is turned into -1, which lies outside the range renderRequest()
        // accepts. "--scale x" and "--scale 0" thus end in the same error message, and the range
        // is kept in one place.
        if (!scaleOk)
            request.scale = -1;
        request.direction = direction;
        if (!parser.isSet(outOption)) {
            err << "--render needs --out FILE.png\n";
            return 2;
        }
        // The message is empty on success. An unknown kind, an unsupported size, a bad scale and a
        // failed write are all reported this way.
        const QString error = renderToFile(request, parser.value(outOption));
        if (!error.isEmpty()) {
            err << error << "\n";
            return 2;
        }
        return 0;
    }

    bool minutesOk = false;
    // Read only after the modes above have returned, since the interval is used by the host alone.
    // Fractions are allowed.
    const double minutes = parser.value(refreshOption).toDouble(&minutesOk);
    if (!minutesOk || minutes <= 0) {
        err << "--refresh-minutes needs a positive number\n";
        return 2;
    }
    // Minutes become whole milliseconds, with any remaining fraction cut: 15 gives 900000 and 0.5
    // gives 30000.
    WidgetHost host(Provider(storeFile), std::chrono::milliseconds(qint64(minutes * 60'000)));
    // Logs each entry change. It is connected before start() so that an entry announced during
    // that call is logged too.
    QObject::connect(&host, &WidgetHost::entryChanged, &host, [&host](const QString &kind) {
        const SimpleEntry e = host.entry(kind);
        qInfo().noquote() << "timeline" << kind << "counter" << e.counter << "darkMode" << e.darkMode;
    });
    // Declared after the host, so it is destroyed first; it keeps a reference to the host. It is
    // also built before start(), which lets it hear of the first entries.
    HostWindow window(host, direction);
    host.start();
    // The picture is taken straight after start(), without running the event loop, so it shows the
    // entries the host holds at that moment. It is drawn at two pixels per point, and the window
    // is not shown.
    if (parser.isSet(screenOption)) {
        if (!window.screenImage(2).save(parser.value(screenOption), "PNG")) {
            err << "cannot write " << parser.value(screenOption) << "\n";
            return 2;
        }
        return 0;
    }
    // From here on, repaints, key presses and the host's later entries are handled by the event
    // loop until the window is closed.
    window.show();
    return app.exec();
}
