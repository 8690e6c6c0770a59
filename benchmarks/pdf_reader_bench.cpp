// The PDF reader on a 300-page book: the time to show a page, and the resident memory after
// reading from page 1 to page 300, page by page as the reader does (BookReader with Qt PDF).
// Goal: the memory after page 300 is at most 1.3x the memory after page 1, so a long book
// costs what its shown pages cost. The raw baseline does the same work straight on Qt PDF:
// it draws each page and keeps the last three drawings, as the reader does.

#include "bench_pairs.h"

#include "core/platform/pdf_document/pdf_document.h"
#include "features/library/presentation/book_reader.h"

#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <cstdio>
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

void report(benchmark::State &state, const char *side, double first, double last)
{
    state.counters["rss_page1_MB"] = first;
    state.counters["rss_page300_MB"] = last;
    state.counters["ratio"] = last / first;
    std::printf("%s: %.1f MB after page 1, %.1f MB after page %d: %.2fx (goal at most 1.30x)\n", side, first, last,
                kPages, last / first);
}

void raw(benchmark::State &state)
{
    for (auto _ : state) {
        QtPdfDocument document;
        document.load(bookPath());
        std::deque<QImage> kept;
        const auto show = [&](int page) {
            kept.push_front(document.render(page, kPageSize));
            if (kept.size() > 3)
                kept.pop_back();
        };
        show(0);
        const double first = residentMegabytes();
        for (int page = 1; page < kPages; ++page)
            show(page);
        report(state, "baseline", first, residentMegabytes());
    }
}

void ours(benchmark::State &state)
{
    for (auto _ : state) {
        BookReader reader(std::make_shared<QtPdfDocument>());
        reader.open(bookPath());
        reader.pageImage(0, kPageSize);
        const double first = residentMegabytes();
        for (int page = 1; page < kPages; ++page)
            reader.pageImage(page, kPageSize);
        report(state, "reader", first, residentMegabytes());
    }
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    bookPath();
    benchmark::RegisterBenchmark("pdf_reader/read_300_pages/raw", raw)->Iterations(1)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("pdf_reader/read_300_pages/ours", ours)->Iterations(1)->Unit(benchmark::kMillisecond);
    return bench::runBenchmarks(argc, argv);
}
