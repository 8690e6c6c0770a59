// The linkifier on ordinary posts and on long words (a hostile post of one long word was
// searched for an e-mail address from each of its characters).
#include "core/widget/linkified_text.h"

#include <benchmark/benchmark.h>

using namespace tamsel;

namespace {

void run(benchmark::State &state, const QString &text)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(LinkifiedText::linkify(text));
    state.SetBytesProcessed(state.iterations() * text.size() * qsizetype(sizeof(QChar)));
}

void OrdinaryPost(benchmark::State &state)
{
    run(state, QStringLiteral("Day %1 clean #recovery, read https://tamsel.test/a and write me@tamsel.test. ")
                   .repeated(state.range(0)));
}

void LongWord(benchmark::State &state)
{
    run(state, QString(state.range(0), QLatin1Char('a')));
}

} // namespace

BENCHMARK(OrdinaryPost)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(LongWord)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
