// Piecewise functions of the function editor: evaluation at random abscissae of functions of 10, 1,000
// and 1e5 cubic pieces (aims: under 70 ns per point at 10, under 300 ns at 1e5), and one start moved
// in a 1,000-piece function, with the function's update passed on (aim: under 5 ms); the first
// evaluation after a piece was added and deleted; and a function built by appending 1,000 to 1e6
// pieces, each announced (the cost per piece should not grow with the count).
#include "KORFunction.h"
#include "KORPolynomialFunction.h"
#include "KORRawColldouble.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

namespace
{
// Cubic pieces of unit width from 0, built silently under an end marker set past the last start first,
// so that each piece is simply appended.
std::unique_ptr<KORFunction> MakeFunction(int iPieces)
{
  auto function = std::make_unique<KORFunction>();
  std::mt19937 random(static_cast<unsigned>(iPieces));
  std::uniform_real_distribution<double> coefficient(-1.0, 1.0);
  const auto cubic = [&] {
    auto* coefficients = new KORRawColldouble();
    for (int j = 0; j < 4; ++j)
      coefficients->Append(coefficient(random));
    return coefficients;
  };
  function->AddPrimaryFunction(new KORPolynomialFunction(nullptr, 0.0, cubic()), 1);
  function->SetFunctionEnd(static_cast<double>(iPieces), 1);
  for (int i = 1; i < iPieces; ++i)
    function->AddPrimaryFunction(new KORPolynomialFunction(nullptr, static_cast<double>(i), cubic()), 1);
  return function;
}

void BM_FunctionEvaluateRandom(benchmark::State& ioState)
{
  const int pieces = static_cast<int>(ioState.range(0));
  std::unique_ptr<KORFunction> function = MakeFunction(pieces);
  std::mt19937 random(7);
  std::uniform_real_distribution<double> where(0.0, static_cast<double>(pieces));
  std::vector<double> abscissae(1 << 16);
  for (double& x : abscissae)
    x = where(random);
  for (auto _ : ioState)
  {
    double sum = 0.0;
    for (const double x : abscissae)
      sum += function->Evaluate(x, 0);
    benchmark::DoNotOptimize(sum);
  }
  ioState.SetItemsProcessed(ioState.iterations() * static_cast<int64_t>(abscissae.size()));
  ioState.counters["ns/point"] = benchmark::Counter(static_cast<double>(ioState.iterations() * abscissae.size()),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
                                                    benchmark::Counter::kIs1000);
}
BENCHMARK(BM_FunctionEvaluateRandom)->Arg(10)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// A piece added in the middle, silently, and taken out again, each followed by one evaluation: what
// a change of the list costs the next evaluation (the dense copy of the pieces is rebuilt whole).
void BM_FunctionEvaluateAfterListEdit(benchmark::State& ioState)
{
  const int pieces = static_cast<int>(ioState.range(0));
  std::unique_ptr<KORFunction> function = MakeFunction(pieces);
  const double middle = pieces / 2 + 0.5;
  for (auto _ : ioState)
  {
    auto* piece = new KORPolynomialFunction(nullptr, middle, new KORRawColldouble{1.0, 2.0});
    function->AddPrimaryFunction(piece, 1);
    benchmark::DoNotOptimize(function->Evaluate(middle, 0));
    function->RemPrimaryFunction(piece);
    delete piece;
    benchmark::DoNotOptimize(function->Evaluate(middle, 0));
  }
}
BENCHMARK(BM_FunctionEvaluateAfterListEdit)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// A start in the middle moved back and forth; each move rebuilds both pieces' neighbours and the y range.
void BM_FunctionMoveStart(benchmark::State& ioState)
{
  std::unique_ptr<KORFunction> function = MakeFunction(1000);
  KORPrimaryFunction* piece = (*function->GetPrimaryFunctions())[500];
  const double start = piece->GetIntervalStart();
  bool shifted = false;
  for (auto _ : ioState)
  {
    shifted = !shifted;
    piece->SetIntervalStart(shifted ? start + 0.25 : start, 0);
  }
  benchmark::DoNotOptimize(function->GetYMax());
}
BENCHMARK(BM_FunctionMoveStart)->Unit(benchmark::kMillisecond);

// Pieces appended one after the other past the end, each announced: the end marker moves every time.
void BM_FunctionAppendPieces(benchmark::State& ioState)
{
  const int pieces = static_cast<int>(ioState.range(0));
  for (auto _ : ioState)
  {
    KORFunction function;
    for (int i = 0; i < pieces; ++i)
      new KORPolynomialFunction(&function, static_cast<double>(i), new KORRawColldouble{0.5, -1.0, 2.0, 0.25});
    benchmark::DoNotOptimize(function.GetYMax());
  }
  ioState.counters["ns/piece"] = benchmark::Counter(static_cast<double>(ioState.iterations()) * pieces,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
                                                    benchmark::Counter::kIs1000);
}
BENCHMARK(BM_FunctionAppendPieces)->Arg(1000)->Arg(100000)->Arg(1000000)->Iterations(1)->Unit(benchmark::kMillisecond);
} // namespace
