#include "KORMathFunctionX.h"
#include "KORMathFunctionXY.h"
#include "KORMathInterval.h"
#include "KORMathLinearXY.h"
#include "KORMathTestQuadric.h"
#include "KORMathTrigonometricX.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

namespace
{
// Counts the allocations made by the thread that counts, so other threads do not disturb a test.
thread_local bool gCountingAllocations = false;
std::atomic<long> gAllocationCount{0};

long CountAllocations(const auto& iWork)
{
  gAllocationCount = 0;
  gCountingAllocations = true;
  iWork();
  gCountingAllocations = false;
  return gAllocationCount;
}
} // namespace

// Every plain and nothrow form is replaced, so that each block is freed by the family that made it.
namespace
{
void* CountedAllocation(std::size_t iSize) noexcept
{
  if (gCountingAllocations)
    ++gAllocationCount;
  return std::malloc(iSize ? iSize : 1);
}

void* CountedAllocationOrThrow(std::size_t iSize)
{
  if (void* block = CountedAllocation(iSize))
    return block;
  throw std::bad_alloc();
}
} // namespace

void* operator new(std::size_t iSize) { return CountedAllocationOrThrow(iSize); }
void* operator new[](std::size_t iSize) { return CountedAllocationOrThrow(iSize); }
void* operator new(std::size_t iSize, const std::nothrow_t&) noexcept { return CountedAllocation(iSize); }
void* operator new[](std::size_t iSize, const std::nothrow_t&) noexcept { return CountedAllocation(iSize); }
void operator delete(void* iBlock) noexcept { std::free(iBlock); }
void operator delete[](void* iBlock) noexcept { std::free(iBlock); }
void operator delete(void* iBlock, std::size_t) noexcept { std::free(iBlock); }
void operator delete[](void* iBlock, std::size_t) noexcept { std::free(iBlock); }
void operator delete(void* iBlock, const std::nothrow_t&) noexcept { std::free(iBlock); }
void operator delete[](void* iBlock, const std::nothrow_t&) noexcept { std::free(iBlock); }

// The point, derivative and interval evaluations of the compositions reuse storage sized once.
TEST(KORMathCompositionAllocation, RepeatedEvaluationsAllocateNothing)
{
  const KORMathTestQuadric quadric;
  // Trigonometric inner functions: the polynomials' interval derivatives build a derivative polynomial.
  const KORMathTrigonometricX x(2.0, 1.0, 0.5, 1.0), y(1.0, 0.0, 0.0, 1.0), z(0.5, -1.0, 1.0, 2.0);
  const std::unique_ptr<KORMathFunctionX> curve(quadric.CreateCompositionX(&x, &y, &z));
  const KORMathLinearXY a(1.0, 0.0, 0.0), b(0.0, 1.0, 0.0), c(1.0, 1.0, 0.5);
  const std::unique_ptr<KORMathFunctionXY> patch(quadric.CreateCompositionXY(&a, &b, &c));
  ASSERT_TRUE(curve && patch);

  double sum = 0.0;
  const auto evaluate = [&](double iT)
  {
    double f = 0.0, d1 = 0.0, d2 = 0.0;
    curve->Eval(iT, KORMathFunctionX::OptionAll, &f, &d1, &d2);
    sum += f + d1 + d2 + curve->Eval(iT) + curve->EvalThirdDeriv(iT);
    const KORMathInterval domain(iT, iT + 0.25);
    sum += curve->Eval(domain).GetHigh() + curve->EvalFirstDeriv(domain).GetHigh() +
           curve->EvalSecondDeriv(domain).GetHigh();
    sum += patch->Eval(iT, 0.5) + patch->EvalSecondDerivXY(iT, 0.5) + patch->EvalThirdDerivX2Y(iT, 0.5);
    sum += patch->Eval(domain, KORMathInterval(0.0, 0.5)).GetHigh() +
           patch->EvalSecondDerivY2(domain, KORMathInterval(0.0, 0.5)).GetLow();
  };
  evaluate(0.1);
  const double first = sum;
  EXPECT_EQ(CountAllocations(
              [&]
              {
                for (double t : {-0.8, 0.3, 1.4, 0.1})
                  evaluate(t);
              }),
            0);
  // The reused storage leaves the results as a fresh evaluation gives them.
  sum = 0.0;
  evaluate(0.1);
  EXPECT_EQ(sum, first);
}
