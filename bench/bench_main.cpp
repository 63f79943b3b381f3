// The benchmarks' main. `make bench` runs every benchmark but the long ones, whose
// names start with BM_Long (minutes each, such as a whole story with every frame
// drawn); a filter that names one runs it:
//   make bench BENCH_ARGS=--benchmark_filter=BM_LongFrameTimesWholeStory
#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    if (benchmark::GetBenchmarkFilter().empty() || benchmark::GetBenchmarkFilter() == "." ||
        benchmark::GetBenchmarkFilter() == "all")
        benchmark::SetBenchmarkFilter("-^BM_Long");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
