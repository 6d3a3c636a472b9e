#include "KORMathMinimizeXY.h"

#include "KORMathFunctionXY.h"
#include "KORMinimizeXYWork.h"

#include <cmath>

// The interval search of the two-variable minimiser: a branch and bound over the boxes where the
// slopes may vanish, with interval Newton steps on the slopes where the curvatures have enclosures.

namespace
{
// Boxes examined by one interval search; the boxes left then only start descents.
constexpr long kMinimizeBoxBudget = 4000;
// A box narrower than this fraction of the rectangle on both sides only starts a descent.
constexpr double kSmallestBox = 1e-3;
// Splits of a box whose Newton steps stall, before descents take over.
constexpr int kNewtonDepth = 6;
constexpr int kNewtonSteps = 40;

constexpr long kSlopes = KORMathFunctionXY::OptionIntervalFirstDeriv;
constexpr long kCurvatures = KORMathFunctionXY::OptionIntervalSecondDeriv;

KORMathInterval Lower(const KORMathInterval& iSide)
{
  return KORMathInterval(iSide.GetLow(), iSide.Middle());
}

KORMathInterval Upper(const KORMathInterval& iSide)
{
  return KORMathInterval(iSide.Middle(), iSide.GetHigh());
}

// N strictly inside the side, or the side a single value.
bool StrictlyInside(const KORMathInterval& iN, const KORMathInterval& iSide)
{
  return !(iSide.Width() > 0.0) || (iN.GetLow() > iSide.GetLow() && iN.GetHigh() < iSide.GetHigh());
}

// Whether the box shrank enough for another Newton step to be worth it.
bool Shrank(const KORMathInterval2D& iBefore, const KORMathInterval2D& iAfter)
{
  const double beforeX = iBefore.GetIntervalX().Width();
  const double beforeY = iBefore.GetIntervalY().Width();
  const double afterX = iAfter.GetIntervalX().Width();
  const double afterY = iAfter.GetIntervalY().Width();
  if (beforeX > 0.0 && beforeY > 0.0)
    return afterX * afterY < 0.9 * beforeX * beforeY;
  return afterX < 0.9 * beforeX || afterY < 0.9 * beforeY;
}
} // namespace

KORMathDiagnostic KORMathMinimizeXY::FMinimize(const KORMathInterval2D& iBox, KORMathSetOfPointsND&, long iFlags,
                                               double& ioBest, long iSamplesX, long iSamplesY)
{
  if ((iFlags & FlagIntervalSearch) && _intervals)
  {
    IntervalSearch(iBox);
    return 0;
  }
  return DMinimize(iBox, iFlags, ioBest, iSamplesX, iSamplesY);
}

bool KORMathMinimizeXY::TrustsIntervalForms() const
{
  if (!_function->IsOption(KORMathFunctionXY::OptionIntervalValue | kSlopes))
    return false;
  // A kind may claim interval forms that do not enclose its values; the grid shows it.
  const KORMinimizeXYWork& work = *_work;
  KORMathInterval image;
  KORMathInterval slopeX;
  KORMathInterval slopeY;
  _function->Eval(work.gridBox.GetIntervalX(), work.gridBox.GetIntervalY(),
                  KORMathFunctionXY::OptionIntervalValue | kSlopes, &image, &slopeX, &slopeY, nullptr, nullptr,
                  nullptr);
  for (double value : work.gridValues)
    if (std::isfinite(value) && !image.IsContaining(value, 1e-12 * (std::fabs(value) + 1.0)))
      return false;
  double x = 0.0;
  double y = 0.0;
  work.gridBox.GetMiddle(x, y);
  double fx = 0.0;
  double fy = 0.0;
  _function->Eval(x, y, KORMathFunctionXY::OptionFirstDeriv, nullptr, &fx, &fy, nullptr, nullptr, nullptr);
  return (!std::isfinite(fx) || slopeX.IsContaining(fx, 1e-9 * (std::fabs(fx) + 1.0))) &&
         (!std::isfinite(fy) || slopeY.IsContaining(fy, 1e-9 * (std::fabs(fy) + 1.0)));
}

void KORMathMinimizeXY::PolishMiddle(const KORMathInterval2D& iBox)
{
  double point[2] = {iBox.GetIntervalX().Middle(), iBox.GetIntervalY().Middle()};
  double value = 0.0;
  if (Descend(point, _domain, value))
    AddMinimum(point[0], point[1]);
}

bool KORMathMinimizeXY::SideMayHoldMinima(const KORMathInterval2D& iSide, bool iAlongY, bool iAtLow) const
{
  if (!_intervals)
    return true;
  KORMathInterval f, fx, fy;
  _function->Eval(iSide.GetIntervalX(), iSide.GetIntervalY(), KORMathFunctionXY::OptionIntervalValue | kSlopes, &f,
                  &fx, &fy, nullptr, nullptr, nullptr);
  if (f.GetLow() > _best)
    return false;
  // Going down into the rectangle all along the side: no minimum on it.
  const KORMathInterval& across = iAlongY ? fx : fy;
  return iAtLow ? !(across.GetHigh() < 0.0) : !(across.GetLow() > 0.0);
}

void KORMathMinimizeXY::IntervalSearch(const KORMathInterval2D& iBox)
{
  std::vector<KORMathInterval2D>& boxes = _work->boxes;
  boxes.clear();
  boxes.push_back(iBox);
  const bool curvatures = _function->IsOption(kCurvatures);
  const long mask = KORMathFunctionXY::OptionIntervalValue | kSlopes | (curvatures ? kCurvatures : 0);
  const double smallestX = kSmallestBox * _domain.GetIntervalX().Width();
  const double smallestY = kSmallestBox * _domain.GetIntervalY().Width();
  long budget = kMinimizeBoxBudget;
  while (!boxes.empty())
  {
    const KORMathInterval2D box = boxes.back();
    boxes.pop_back();
    if (--budget < 0)
    {
      PolishMiddle(box);
      continue;
    }
    const KORMathInterval& x = box.GetIntervalX();
    const KORMathInterval& y = box.GetIntervalY();
    KORMathInterval f, fx, fy, fxx, fxy, fyy;
    _function->Eval(x, y, mask, &f, &fx, &fy, &fxx, &fxy, &fyy);
    if (!fx.IsContaining(0.0) || !fy.IsContaining(0.0))
      continue;
    if (std::isfinite(_best))
    {
      // The value's enclosure cut by the mean-value form: no minimum below the bound, nothing to do.
      const double middleX = x.Middle();
      const double middleY = y.Middle();
      const double middle = _function->Eval(middleX, middleY);
      const double rounding = 1e-14 * std::fabs(middle) + 1e-300;
      const KORMathInterval meanValue = KORMathInterval(middle - rounding, middle + rounding) +
                                        fx * (x - middleX) + fy * (y - middleY);
      if (std::fmax(f.GetLow(), meanValue.GetLow()) > _best)
        continue;
    }
    // A stationary point where a curvature is negative, or of a negative Hessian, is no minimum.
    if (curvatures && (fxx.GetHigh() < 0.0 || fyy.GetHigh() < 0.0 || (fxx * fyy - fxy.Square()).GetHigh() < 0.0))
      continue;
    if (x.Width() <= smallestX && y.Width() <= smallestY)
    {
      PolishMiddle(box);
      continue;
    }
    const KORMathInterval curvature[3] = {fxx, fxy, fyy};
    if (curvatures && IntervalNewton(box, 0, curvature) != -1)
      continue;
    const bool splitX = x.Width() * _domain.GetIntervalY().Width() >= y.Width() * _domain.GetIntervalX().Width();
    if (splitX)
    {
      boxes.emplace_back(Lower(x), y);
      boxes.emplace_back(Upper(x), y);
    }
    else
    {
      boxes.emplace_back(x, Lower(y));
      boxes.emplace_back(x, Upper(y));
    }
  }
}

int KORMathMinimizeXY::MinimizeIntervalNewton(const KORMathInterval2D& iBox)
{
  if (!_function->IsOption(kSlopes | kCurvatures) || iBox.IsEmpty())
    return -1;
  return IntervalNewton(iBox, 0, nullptr);
}

int KORMathMinimizeXY::IntervalNewton(const KORMathInterval2D& iBox, int iDepth, const KORMathInterval* iCurvature)
{
  KORMathInterval2D box = iBox;
  const double tiny = 1e-12 * (_domain.Width() + 1.0);
  for (int step = 0; step < kNewtonSteps; ++step)
  {
    const KORMathInterval& x = box.GetIntervalX();
    const KORMathInterval& y = box.GetIntervalY();
    const double cx = x.Middle();
    const double cy = y.Middle();
    // The slopes at the middle, widened by their rounding; the curvatures over the box.
    double slopeX = 0.0;
    double slopeY = 0.0;
    _function->Eval(cx, cy, KORMathFunctionXY::OptionFirstDeriv, nullptr, &slopeX, &slopeY, nullptr, nullptr,
                    nullptr);
    const double rounding = 1e-14 * (std::fabs(slopeX) + std::fabs(slopeY)) + 1e-300;
    const KORMathInterval gx(slopeX - rounding, slopeX + rounding);
    const KORMathInterval gy(slopeY - rounding, slopeY + rounding);
    KORMathInterval hxx, hxy, hyy;
    if (step == 0 && iCurvature)
    {
      hxx = iCurvature[0];
      hxy = iCurvature[1];
      hyy = iCurvature[2];
    }
    else
      _function->Eval(x, y, kCurvatures, nullptr, nullptr, nullptr, &hxx, &hxy, &hyy);
    // Gauss-Seidel on the slopes, preconditioned by the inverse of the middle Hessian.
    const double a = hxx.Middle();
    const double b = hxy.Middle();
    const double d = hyy.Middle();
    const double determinant = a * d - b * b;
    double p11 = 1.0, p12 = 0.0, p21 = 0.0, p22 = 1.0;
    if (std::isfinite(determinant) && std::fabs(determinant) > 1e-300)
    {
      p11 = d / determinant;
      p12 = -b / determinant;
      p21 = -b / determinant;
      p22 = a / determinant;
    }
    const KORMathInterval m11 = p11 * hxx + p12 * hxy;
    const KORMathInterval m12 = p11 * hxy + p12 * hyy;
    const KORMathInterval m21 = p21 * hxx + p22 * hxy;
    const KORMathInterval m22 = p21 * hxy + p22 * hyy;
    const KORMathInterval r1 = p11 * gx + p12 * gy;
    const KORMathInterval r2 = p21 * gx + p22 * gy;
    const KORMathInterval n1 = cx - (r1 + m12 * (y - cy)) / m11;
    const KORMathInterval x1 = x.Intersection(n1);
    if (x1.IsEmpty())
      return 1;
    const KORMathInterval n2 = cy - (r2 + m21 * (x1 - cx)) / m22;
    const KORMathInterval y1 = y.Intersection(n2);
    if (y1.IsEmpty())
      return 1;
    const KORMathInterval2D next(x1, y1);
    // Newton's image inside the box: one stationary point, which a descent reaches.
    if ((StrictlyInside(n1, x) && StrictlyInside(n2, y)) || (x1.Width() <= tiny && y1.Width() <= tiny))
    {
      PolishMiddle(next);
      return 1;
    }
    if (!Shrank(box, next))
    {
      if (step == 0 && iDepth == 0)
        return -1;
      if (iDepth >= kNewtonDepth)
      {
        PolishMiddle(next);
        return 1;
      }
      const bool splitX = x1.Width() * _domain.GetIntervalY().Width() >= y1.Width() * _domain.GetIntervalX().Width();
      const KORMathInterval2D first = splitX ? KORMathInterval2D(Lower(x1), y1) : KORMathInterval2D(x1, Lower(y1));
      const KORMathInterval2D second = splitX ? KORMathInterval2D(Upper(x1), y1) : KORMathInterval2D(x1, Upper(y1));
      for (const KORMathInterval2D& half : {first, second})
        if (IntervalNewton(half, iDepth + 1, nullptr) == -1)
          PolishMiddle(half);
      return 1;
    }
    box = next;
  }
  PolishMiddle(box);
  return 1;
}
