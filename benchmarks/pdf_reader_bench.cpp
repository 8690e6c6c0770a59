// The PDF reader on a 300-page book: the time to show a page, and the resident memory after
// reading from page 1 to page 300, page by page as the reader does (BookReader with Qt PDF).
// Goal: the memory after page 300 is at most 1.3x the memory after page 1, so a long book
// costs what its shown pages cost. The raw baseline does the same work straight on Qt PDF:
// it draws each page and keeps the last three drawings, as the reader does. Each side reads
// in a process of its own, started afresh for every round, so that both start from the same
// empty process (in one process the side that runs second finds the first side's memory
// already taken and grows less); the time is the reading's own, without the process start.

#include "bench_pairs.h"

#include "core/platform/pdf_document/pdf_document.h"
#include "features/library/presentation/single_book/book_reader.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <optional>
#include <deque>
#include <memory>

using namespace tamsel;

namespace {

constexpr int kPages = 300;
// A phone's width at two pixels a point, an A4 page fitted to it.
const QSize kPageSize(720, 1018);

double residentMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

// A 300-page book with text and a drawing on every page.
QString writeBook(const QTemporaryDir &dir)
{
    const QString path = dir.filePath(QStringLiteral("book.pdf"));
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setResolution(72);
    QPainter painter(&writer);
    for (int page = 0; page < kPages; ++page) {
        if (page > 0)
            writer.newPage();
        painter.setFont(QFont(QStringLiteral("Sans"), 22));
        painter.drawText(60, 80, QStringLiteral("The first ninety days"));
        painter.setFont(QFont(QStringLiteral("Sans"), 12));
        for (int line = 0; line < 30; ++line)
            painter.drawText(60, 130 + line * 20, QStringLiteral("Page %1, line %2: recovery is built one day at a time.").arg(page + 1).arg(line + 1));
        painter.drawEllipse(QRect(400, 650, 120, 120));
    }
    painter.end();
    return path;
}

const QString &bookPath()
{
    static QTemporaryDir dir;
    static const QString path = writeBook(dir);
    return path;
}

// What one side's process measured.
struct Reading {
    double firstMB = 0;
    double lastMB = 0;
    double seconds = 0;
};

// The raw side: Qt PDF alone, the last three drawings kept.
Reading readRaw(const QString &path)
{
    Reading reading;
    QtPdfDocument document;
    document.load(path);
    std::deque<QImage> kept;
    const auto show = [&](int page) {
        kept.push_front(document.render(page, kPageSize));
        if (kept.size() > 3)
            kept.pop_back();
    };
    QElapsedTimer timer;
    timer.start();
    show(0);
    reading.firstMB = residentMegabytes();
    for (int page = 1; page < kPages; ++page)
        show(page);
    reading.seconds = timer.nsecsElapsed() / 1e9;
    reading.lastMB = residentMegabytes();
    return reading;
}

Reading readOurs(const QString &path)
{
    Reading reading;
    BookReader reader(std::make_shared<QtPdfDocument>());
    reader.open(path);
    QElapsedTimer timer;
    timer.start();
    reader.pageImage(0, kPageSize);
    reading.firstMB = residentMegabytes();
    for (int page = 1; page < kPages; ++page)
        reader.pageImage(page, kPageSize);
    reading.seconds = timer.nsecsElapsed() / 1e9;
    reading.lastMB = residentMegabytes();
    return reading;
}

// Runs one side in a new process of this program and reads what it measured.
std::optional<Reading> readInOwnProcess(const char *side)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--read-side"), QString::fromLatin1(side), bookPath()});
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return std::nullopt;
    const QList<QByteArray> figures = child.readAllStandardOutput().trimmed().split(' ');
    if (figures.size() != 3)
        return std::nullopt;
    return Reading{figures.at(0).toDouble(), figures.at(1).toDouble(), figures.at(2).toDouble()};
}

void measure(benchmark::State &state, const char *side, const char *label)
{
    for (auto _ : state) {
        const std::optional<Reading> reading = readInOwnProcess(side);
        if (!reading) {
            state.SkipWithError("the reading process failed");
            return;
        }
        state.SetIterationTime(reading->seconds);
        state.counters["rss_page1_MB"] = reading->firstMB;
        state.counters["rss_page300_MB"] = reading->lastMB;
        state.counters["ratio"] = reading->lastMB / reading->firstMB;
        std::printf("%s: %.1f MB after page 1, %.1f MB after page %d: %.2fx (goal at most 1.30x)\n", label,
                    reading->firstMB, reading->lastMB, kPages, reading->lastMB / reading->firstMB);
    }
}

void raw(benchmark::State &state)
{
    measure(state, "raw", "baseline");
}

void ours(benchmark::State &state)
{
    measure(state, "ours", "reader");
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // A side's own process: --read-side raw|ours BOOK prints "first last seconds".
    if (argc == 4 && std::strcmp(argv[1], "--read-side") == 0) {
        const QString path = QString::fromLocal8Bit(argv[3]);
        const Reading reading = std::strcmp(argv[2], "raw") == 0 ? readRaw(path) : readOurs(path);
        std::printf("%.3f %.3f %.6f\n", reading.firstMB, reading.lastMB, reading.seconds);
        return 0;
    }
    bookPath();
    benchmark::RegisterBenchmark("pdf_reader/read_300_pages/raw", raw)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("pdf_reader/read_300_pages/ours", ours)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
    return bench::runBenchmarks(argc, argv);
}
