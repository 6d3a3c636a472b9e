#include "KORFEAxisTestSupport.h"

#include "KOR2DViewer.h"
#include "KORFEAxisManager.h"
#include "KORFEAxisRep.h"
#include "KORFunction.h"
#include "KORGraphicFunction.h"
#include "KORPolynomialFunction.h"
#include "KORXAxis.h"
#include "KORYAxis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace
{
// A Y axis counting its display updates.
class CountingYAxis : public KORYAxis
{
public:
  explicit CountingYAxis(KORRawColldouble* iValues) : KORYAxis("y", "", iValues) {}
  void UpdateDisplay() override
  {
    ++displayUpdates;
    KORYAxis::UpdateDisplay();
  }
  int displayUpdates = 0;
};

// A Y axis whose data range a test sets as it likes.
class RawYAxis : public KORYAxis
{
public:
  RawYAxis() : KORYAxis("raw", "", nullptr) {}
  void Force(double iMin, double iMax) { SetDataRange(iMin, iMax); }
};

// y = a x + b on [iStart, iEnd], one polynomial piece and the end marker.
KORFunction* AxisTestLine(double iA, double iB, double iStart, double iEnd)
{
  auto* function = new KORFunction;
  new KORPolynomialFunction(function, iStart, KORFEValues({iA, iA * iStart + iB}));
  function->SetFunctionEnd(iEnd, 1);
  return function;
}
}

TEST(KORFEAxis, ScaleCoefficientsRedrawOnlyOnChangeButAlwaysNotify)
{
  CountingYAxis axis(nullptr);
  KORFEUpdateCounter counter;
  counter.Listen(&axis);
  const int before = axis.displayUpdates;
  axis.SetScaleCoefficients(2.0, 0.5, -1.0, 3.0, 0);
  EXPECT_EQ(axis.displayUpdates, before + 1);
  EXPECT_EQ(counter.count, 1);
  axis.SetScaleCoefficients(2.0, 0.5, -1.0, 3.0, 0);
  axis.SetScaleCoefficients(2.0, 0.5, 0);
  EXPECT_EQ(axis.displayUpdates, before + 1);
  EXPECT_EQ(counter.count, 3);
  axis.SetScaleCoefficients(2.0, 0.5, 1);
  EXPECT_EQ(counter.count, 3);
  EXPECT_DOUBLE_EQ(axis.GetScaleMagnitude(), 2.0);
  EXPECT_DOUBLE_EQ(axis.GetScaleOffset(), 0.5);
  EXPECT_DOUBLE_EQ(axis.GetMinToDisplay(), -1.0);
  EXPECT_DOUBLE_EQ(axis.GetMaxToDisplay(), 3.0);
  axis.SetUnit("mm", 1);
  EXPECT_EQ(axis.displayUpdates, before + 2);
  EXPECT_EQ(axis.GetUnit(), KORUnicodeString("mm"));
}

TEST(KORFEAxis, ExplicitValuesFollowTheListGiven)
{
  KORYAxis implicit("y", "", nullptr);
  EXPECT_EQ(implicit.HasExplicitValues(), 0);
  EXPECT_EQ(implicit.GetVisibility(), -3);
  // With no function the range is [0, 1], ticks at its step.
  EXPECT_DOUBLE_EQ(implicit.GetMin(), 0.0);
  EXPECT_DOUBLE_EQ(implicit.GetMax(), 1.0);
  EXPECT_EQ(implicit.GetValuesToDisplay()->Size(), 11);
  implicit.SetValuesToDisplay(KORFEValues({-4.0, 2.0}), 1);
  EXPECT_EQ(implicit.HasExplicitValues(), 1);
  implicit.ComputeMinMax();
  EXPECT_DOUBLE_EQ(implicit.GetMin(), -4.0);
  EXPECT_DOUBLE_EQ(implicit.GetMax(), 2.0);
  implicit.SetValuesToDisplay(nullptr, 1);
  EXPECT_EQ(implicit.HasExplicitValues(), 0);
  ASSERT_NE(implicit.GetValuesToDisplay(), nullptr);
}

TEST(KORYAxis, ComputeMinMaxCoversTheAttachedFunctionsWithReadableLimits)
{
  auto* axis = new KORYAxis("y", "", nullptr);
  // y = 0.73 x on [0, 10]: y in [0, 7.3], step 1.
  auto* first = new KORGraphicFunction(AxisTestLine(0.73, 0.0, 0.0, 10.0), axis, nullptr);
  EXPECT_DOUBLE_EQ(axis->GetMin(), 0.0);
  EXPECT_DOUBLE_EQ(axis->GetMax(), 8.0);
  // A second function reaching down to -12.5: [-12.5, 7.3], step 2.
  auto* second = new KORGraphicFunction(AxisTestLine(-1.25, 0.0, 0.0, 10.0), axis, nullptr);
  EXPECT_EQ(axis->GetAttachedFunction()->Size(), 2);
  EXPECT_DOUBLE_EQ(axis->GetMin(), -14.0);
  EXPECT_DOUBLE_EQ(axis->GetMax(), 8.0);
  // Leaving the axis updates it; the last function to leave deletes it.
  delete second;
  EXPECT_EQ(axis->GetAttachedFunction()->Size(), 1);
  EXPECT_DOUBLE_EQ(axis->GetMin(), 0.0);
  EXPECT_DOUBLE_EQ(axis->GetMax(), 8.0);
  axis->DetachFunction(first, 1);
  EXPECT_DOUBLE_EQ(axis->GetMin(), 0.0);
  EXPECT_DOUBLE_EQ(axis->GetMax(), 1.0);
  axis->AttachFunction(first, 1);
  delete first;
}

TEST(KORYAxis, AConstantFunctionGetsAUnitMarginEachSide)
{
  auto* axis = new KORYAxis("y", "", nullptr);
  auto* constant = new KORGraphicFunction(AxisTestLine(0.0, 3.0, -2.0, 2.0), axis, nullptr);
  EXPECT_DOUBLE_EQ(axis->GetMin(), 2.0);
  EXPECT_DOUBLE_EQ(axis->GetMax(), 4.0);
  auto* zero = new KORYAxis("z", "", nullptr);
  auto* flat = new KORGraphicFunction(AxisTestLine(0.0, 0.0, 0.0, 1.0), zero, nullptr);
  EXPECT_DOUBLE_EQ(zero->GetMin(), -1.0);
  EXPECT_DOUBLE_EQ(zero->GetMax(), 1.0);
  delete flat;
  delete constant;
}

TEST(KORFEAxisManager, PlotRatioTable)
{
  struct Case
  {
    int width, height, labelLength;
    double ratio;
  };
  const Case cases[] = {
    {400, 300, 1, 235.0 / 319.0}, // (H - 65)/(W - L), L = 81
    {100, 50, 1, 0.5},            // low viewer: H/W
    {60, 300, 1, 5.0},            // margin wider than the viewer: H/W
    {0, 300, 1, 1.0},             // no width
    {81, 300, 1, 1.0},            // W = L
    {200, 65, 0, 1.0},            // no height left
    {200, 0, 0, 1.0},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(KORFEAxisManager::PlotRatio(c.width, c.height, c.labelLength), c.ratio)
      << c.width << " x " << c.height;
}

TEST(KORFEAxisManager, AxesZeroAndPositiveAndSymmetricShareOneRange)
{
  // No document: x range [0, 1] and a square plot, so the common range spans 1.
  KORFEAxisManager manager(nullptr);
  KORYAxis positive("p", "", KORFEValues({0.0, 10.0}));
  KORYAxis symmetric("s", "", KORFEValues({-5.0, 5.0}));
  manager.AddAxis(&positive);
  manager.AddAxis(&symmetric);
  EXPECT_EQ(manager.LocateAxis(&symmetric), 2);
  // Normalised [-1, 1]: m' = -M'.
  const double high = manager.GetMax();
  EXPECT_DOUBLE_EQ(high, 0.5);
  EXPECT_DOUBLE_EQ(manager.GetMin(), -high);
  EXPECT_DOUBLE_EQ(positive.GetScaleMagnitude(), high / 10.0);
  EXPECT_DOUBLE_EQ(positive.GetMinToDisplay(), -10.0);
  EXPECT_DOUBLE_EQ(positive.GetMaxToDisplay(), 10.0);
  EXPECT_DOUBLE_EQ(symmetric.GetScaleMagnitude(), high / 5.0);
  EXPECT_DOUBLE_EQ(symmetric.GetMinToDisplay(), -5.0);
  EXPECT_DOUBLE_EQ(symmetric.GetMaxToDisplay(), 5.0);
  EXPECT_DOUBLE_EQ(positive.GetScaleOffset(), 0.0);
  EXPECT_DOUBLE_EQ(symmetric.GetScaleOffset(), 0.0);
  manager.RemAxis(&positive);
  manager.RemAxis(&symmetric);
}

TEST(KORFEAxisManager, OneAxisIsNormalisedByItsLargerSide)
{
  KORFEAxisManager manager(nullptr);
  KORYAxis axis("a", "", KORFEValues({-2.0, 1.0}));
  manager.AddAxis(&axis);
  // Normalised [-1, 0.5] over d = 1.5.
  EXPECT_DOUBLE_EQ(manager.GetMin(), -1.0 / 1.5);
  EXPECT_DOUBLE_EQ(manager.GetMax(), 0.5 / 1.5);
  EXPECT_DOUBLE_EQ(axis.GetScaleMagnitude(), (-1.0 / 1.5) / -2.0);
  EXPECT_DOUBLE_EQ(axis.GetMinToDisplay(), -2.0);
  EXPECT_DOUBLE_EQ(axis.GetMaxToDisplay(), 1.0);
  manager.RemAxis(&axis);
}

TEST(KORFEAxisManager, EveryAxisFillsTheCommonRangeWithItsZeroAtZero)
{
  const double ranges[][2] = {{-3.0, 9.0}, {0.5, 2.0}, {-40.0, -10.0}, {-1.0, 1.0}, {-0.2, 0.1}};
  KORFEAxisManager manager(nullptr);
  std::vector<std::unique_ptr<KORYAxis>> axes;
  for (const auto& range : ranges)
  {
    axes.push_back(std::make_unique<KORYAxis>("a", "", KORFEValues({range[0], range[1]})));
    manager.AddAxis(axes.back().get());
  }
  const double low = manager.GetMin();
  const double high = manager.GetMax();
  EXPECT_LT(low, 0.0);
  EXPECT_GT(high, 0.0);
  for (auto& axis : axes)
  {
    const double s = axis->GetScaleMagnitude();
    EXPECT_GT(s, 0.0);
    // The data range is inside the display range, which is inside the common range, and the display
    // range touches the common range on the axis' larger side.
    EXPECT_LE(axis->GetMinToDisplay(), axis->GetMin() + 1e-12);
    EXPECT_GE(axis->GetMaxToDisplay(), axis->GetMax() - 1e-12);
    EXPECT_GE(axis->GetMinToDisplay() * s, low - 1e-12);
    EXPECT_LE(axis->GetMaxToDisplay() * s, high + 1e-12);
    const bool touches = std::fabs(axis->GetMinToDisplay() * s - low) < 1e-12 ||
                         std::fabs(axis->GetMaxToDisplay() * s - high) < 1e-12;
    EXPECT_TRUE(touches);
  }
  for (auto& axis : axes)
    manager.RemAxis(axis.get());
}

TEST(KORFEAxisManager, DegenerateAxesLeaveTheLayoutFinite)
{
  KORFEAxisManager manager(nullptr);
  KORYAxis usable("u", "", KORFEValues({-1.0, 4.0}));
  RawYAxis zero;
  zero.Force(0.0, 0.0);
  RawYAxis empty;
  empty.Force(2.0, -2.0);
  manager.AddAxis(&zero);
  manager.AddAxis(&empty);
  EXPECT_DOUBLE_EQ(manager.GetMin(), -1.0);
  EXPECT_DOUBLE_EQ(manager.GetMax(), 1.0);
  manager.AddAxis(&usable);
  EXPECT_TRUE(std::isfinite(manager.GetMin()));
  EXPECT_TRUE(std::isfinite(manager.GetMax()));
  EXPECT_TRUE(std::isfinite(zero.GetScaleMagnitude()));
  EXPECT_TRUE(std::isfinite(usable.GetScaleMagnitude()));
  EXPECT_GT(manager.GetMax(), manager.GetMin());
  EXPECT_DOUBLE_EQ(zero.GetScaleMagnitude(), 1.0);
  manager.RemAxis(&zero);
  manager.RemAxis(&empty);
  manager.RemAxis(&usable);
}
