// The HTML filter on ordinary pages and on hostile shapes that a quadratic filter spends
// seconds on: the time per input byte must stay flat as the inputs grow.
#include "core/utilities/html_filter.h"

#include <benchmark/benchmark.h>

using namespace tamsel;

namespace {

QString ordinaryPage(int paragraphs)
{
    QString html;
    for (int i = 0; i < paragraphs; ++i)
        html += QStringLiteral("<h3>Section %1</h3><p>Some <b>bold</b> and <i>italic</i> text with a "
                               "<a href=\"https://tamsel.test/p/%1?a=1&amp;b=2\">link</a> &amp; an entity.</p>"
                               "<ul><li>one</li><li>two</li></ul>")
                    .arg(i);
    return html;
}

void run(benchmark::State &state, const QString &html)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(HtmlFilter::sanitize(html));
    state.SetBytesProcessed(state.iterations() * html.size() * qsizetype(sizeof(QChar)));
}

void OrdinaryPage(benchmark::State &state)
{
    run(state, ordinaryPage(int(state.range(0))));
}

// "<b>" * n + "</i>" * n: every close tag searched the whole stack of open tags.
void DeepNestingWithStrayCloses(benchmark::State &state)
{
    const int n = int(state.range(0));
    run(state, QStringLiteral("<b>").repeated(n) + QStringLiteral("</i>").repeated(n));
}

// "<a" * n: every "<" scanned the rest of the text for its '>'.
void UnclosedTags(benchmark::State &state)
{
    run(state, QStringLiteral("<a").repeated(state.range(0)));
}

// "<a \"" * n: quotes that make each scan see the text in another phase.
void UnclosedTagsWithQuotes(benchmark::State &state)
{
    run(state, QStringLiteral("<a \"").repeated(state.range(0)));
}

// One huge link tag full of attribute-like text.
void HugeAttributeText(benchmark::State &state)
{
    run(state, QStringLiteral("<a ") + QStringLiteral(" x=\" href=\"").repeated(state.range(0)) + QStringLiteral(">t</a>"));
}

} // namespace

BENCHMARK(OrdinaryPage)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(DeepNestingWithStrayCloses)->Arg(4000)->Arg(40000)->Unit(benchmark::kMillisecond);
BENCHMARK(UnclosedTags)->Arg(4000)->Arg(40000)->Unit(benchmark::kMillisecond);
BENCHMARK(UnclosedTagsWithQuotes)->Arg(4000)->Arg(40000)->Unit(benchmark::kMillisecond);
BENCHMARK(HugeAttributeText)->Arg(4000)->Arg(40000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
