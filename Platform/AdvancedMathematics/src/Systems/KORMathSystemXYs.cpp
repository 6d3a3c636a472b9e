#include "KORMathSystemXYs.h"

#include "KORClassNameMacros.h"
#include "KORMathAttrExclusion2D.h"
#include "KORMathFunctionX.h"
#include "KORSquareSolver.h"

#include <cstring>

namespace
{
// The range and derivative range of f over the interval: its interval forms, the range taken at the
// ends where f is monotone (its derivative, over the interval or over the parent interval, of one
// sign).
void MonotoneRange(const KORMathFunctionX& iFunction, const KORMathInterval& iInterval,
                   const KORMathInterval& iParentDerivative, KORMathInterval& oRange, KORMathInterval& oDerivative)
{
  iFunction.Eval(iInterval, KORMathFunctionX::OptionIntervalValue | KORMathFunctionX::OptionIntervalFirstDeriv,
                 &oRange, &oDerivative, nullptr);
  const bool increasing = iParentDerivative.GetLow() >= 0.0 || oDerivative.GetLow() >= 0.0;
  const bool decreasing = iParentDerivative.GetHigh() <= 0.0 || oDerivative.GetHigh() <= 0.0;
  if (!increasing && !decreasing)
    return;
  const KORMathInterval ends = iFunction.Eval(KORMathInterval(iInterval.GetLow()))
                                   .Hull(iFunction.Eval(KORMathInterval(iInterval.GetHigh())));
  const KORMathInterval meet = oRange.Intersection(ends);
  if (!meet.IsEmpty())
    oRange = meet;
}

// a(x) - b(y) and its partials, as masked point forms ask them.
void EvalDifference(const KORMathFunctionX& iA, const KORMathFunctionX& iB, const double& iX, const double& iY,
                    long iMask, double* oV, double* oVx, double* oVy, double* oVxx, double* oVxy, double* oVyy)
{
  double a = 0.0, da = 0.0, dda = 0.0, b = 0.0, db = 0.0, ddb = 0.0;
  iA.Eval(iX, iMask, &a, &da, &dda);
  iB.Eval(iY, iMask, &b, &db, &ddb);
  if ((iMask & 1) && oV)
    *oV = a - b;
  if ((iMask & 2) && oVx && oVy)
  {
    *oVx = da;
    *oVy = -db;
  }
  if ((iMask & 4) && oVxx && oVxy && oVyy)
  {
    *oVxx = dda;
    *oVxy = 0.0;
    *oVyy = -ddb;
  }
}

// The same over [x] x [y], bits 0x10 (or 1) the value, 0x20 (or 2) the first partials.
void EvalDifference(const KORMathFunctionX& iA, const KORMathFunctionX& iB, const KORMathInterval& iX,
                    const KORMathInterval& iY, long iMask, KORMathInterval* oV, KORMathInterval* oVx,
                    KORMathInterval* oVy)
{
  const long mask = (iMask | (iMask << 4)) & 0x30;
  KORMathInterval a, da, b, db;
  iA.Eval(iX, mask, &a, &da, nullptr);
  iB.Eval(iY, mask, &b, &db, nullptr);
  if ((mask & 0x10) && oV)
    *oV = a - b;
  if ((mask & 0x20) && oVx && oVy)
  {
    *oVx = da;
    *oVy = -db;
  }
}
} // namespace

KORMathSystemXYs::KORMathSystemXYs(const KORMathFunctionX* iF1, const KORMathFunctionX* iF2,
                                   const KORMathFunctionX* iF3, const KORMathFunctionX* iF4)
  : _f1(iF1)
  , _f2(iF2)
  , _f3(iF3)
  , _f4(iF4)
{
}

int KORMathSystemXYs::IsOption(long iMask) const
{
  if ((iMask & ~0xfL) == 0)
    return 1;
  return _f1->IsOption(iMask) && _f2->IsOption(iMask) && _f3->IsOption(iMask) && _f4->IsOption(iMask);
}

KORImplementIsA(KORMathSystemXYs, KORMathSystemXY)

// ---------------------------------------------------------------------------------------------------
// f = F1(x) - F3(y), g = F2(x) - F4(y).

void KORMathSystemXYs::EvalF(const double& iX, const double& iY, long iMask, double* oF, double* oFx, double* oFy,
                             double* oFxx, double* oFxy, double* oFyy) const
{
  EvalDifference(*_f1, *_f3, iX, iY, iMask, oF, oFx, oFy, oFxx, oFxy, oFyy);
}

double KORMathSystemXYs::EvalF(const double& iX, const double& iY) const
{
  return _f1->Eval(iX) - _f3->Eval(iY);
}

void KORMathSystemXYs::EvalG(const double& iX, const double& iY, long iMask, double* oG, double* oGx, double* oGy,
                             double* oGxx, double* oGxy, double* oGyy) const
{
  EvalDifference(*_f2, *_f4, iX, iY, iMask, oG, oGx, oGy, oGxx, oGxy, oGyy);
}

double KORMathSystemXYs::EvalG(const double& iX, const double& iY) const
{
  return _f2->Eval(iX) - _f4->Eval(iY);
}

double KORMathSystemXYs::EvalFirstDerivFX(const double& iX, const double&) const
{
  return _f1->EvalFirstDeriv(iX);
}

double KORMathSystemXYs::EvalFirstDerivFY(const double&, const double& iY) const
{
  return -_f3->EvalFirstDeriv(iY);
}

double KORMathSystemXYs::EvalFirstDerivGX(const double& iX, const double&) const
{
  return _f2->EvalFirstDeriv(iX);
}

double KORMathSystemXYs::EvalFirstDerivGY(const double&, const double& iY) const
{
  return -_f4->EvalFirstDeriv(iY);
}

double KORMathSystemXYs::EvalSecondDerivFX2(const double& iX, const double&) const
{
  return _f1->EvalSecondDeriv(iX);
}

double KORMathSystemXYs::EvalSecondDerivFXY(const double&, const double&) const
{
  return 0.0;
}

double KORMathSystemXYs::EvalSecondDerivFY2(const double&, const double& iY) const
{
  return -_f3->EvalSecondDeriv(iY);
}

double KORMathSystemXYs::EvalSecondDerivGX2(const double& iX, const double&) const
{
  return _f2->EvalSecondDeriv(iX);
}

double KORMathSystemXYs::EvalSecondDerivGXY(const double&, const double&) const
{
  return 0.0;
}

double KORMathSystemXYs::EvalSecondDerivGY2(const double&, const double& iY) const
{
  return -_f4->EvalSecondDeriv(iY);
}

void KORMathSystemXYs::EvalF(const KORMathInterval& iX, const KORMathInterval& iY, long iMask, KORMathInterval* oF,
                             KORMathInterval* oFx, KORMathInterval* oFy) const
{
  EvalDifference(*_f1, *_f3, iX, iY, iMask, oF, oFx, oFy);
}

void KORMathSystemXYs::EvalG(const KORMathInterval& iX, const KORMathInterval& iY, long iMask, KORMathInterval* oG,
                             KORMathInterval* oGx, KORMathInterval* oGy) const
{
  EvalDifference(*_f2, *_f4, iX, iY, iMask, oG, oGx, oGy);
}

// ---------------------------------------------------------------------------------------------------
// The search.

KORMathDiagnostic KORMathSystemXYs::Solve(const KORMathInterval2D& iBox, KORMathSetOfPointsND& ioRoots,
                                          const KORMathAttrList* iOptions)
{
  // Without interval forms nothing bounds a rectangle: the search by samples of the base.
  if (!IsOption(OptionIntervalValue | OptionIntervalFirstDeriv))
    return KORMathSystemXY::Solve(iBox, ioRoots, iOptions);
  SolveScope scope(*this, iBox, ioRoots, iOptions);
  if (!scope.IsOpen())
    return 0;
  const KORMathInterval whole = KORMathInterval::WholeLine();
  RSolve(iBox, 0, whole, whole, whole, whole, whole, whole);
  GetSolver()->SampleAfterBudget();
  return GetSolver()->HasContinuum() ? 10 : 0;
}

long KORMathSystemXYs::RSolve(const KORMathInterval2D& iBox, long iMode, const KORMathInterval& iR1,
                              const KORMathInterval& iR2, const KORMathInterval& iD1, const KORMathInterval& iD2,
                              const KORMathInterval& iE1, const KORMathInterval& iE2)
{
  KORSquareSolver* solver = GetSolver();
  if (!solver || solver->IsStopped() || !solver->CountBox())
    return -1;
  if (GetExclusion() && iBox.IsIncludedIn(GetExclusion()->GetBox()))
    return 0;
  KORMathInterval box[] = {iBox.GetIntervalX(), iBox.GetIntervalY()};
  if (solver->IsExcluded(box))
    return 0;

  // Ranges of F1, F2 over X (a) and of F3, F4 over Y (b), with their derivatives (p over X, q over Y).
  const KORMathInterval whole = KORMathInterval::WholeLine();
  KORMathInterval a1, a2, p1, p2, b1, b2, q1, q2;
  if (iMode == 1)
  {
    b1 = iR1, b2 = iR2, q1 = iD1, q2 = iD2;
    MonotoneRange(*_f1, box[0], iE1, a1, p1);
    MonotoneRange(*_f2, box[0], iE2, a2, p2);
  }
  else if (iMode == 2)
  {
    a1 = iR1, a2 = iR2, p1 = iD1, p2 = iD2;
    MonotoneRange(*_f3, box[1], iE1, b1, q1);
    MonotoneRange(*_f4, box[1], iE2, b2, q2);
  }
  else
  {
    MonotoneRange(*_f1, box[0], whole, a1, p1);
    MonotoneRange(*_f2, box[0], whole, a2, p2);
    MonotoneRange(*_f3, box[1], whole, b1, q1);
    MonotoneRange(*_f4, box[1], whole, b2, q2);
  }
  if ((a1 - b1).DistanceTo(0.0) > 0.0 || (a2 - b2).DistanceTo(0.0) > 0.0)
    return 0;

  const KORMathInterval jacobian[] = {p1, -q1, p2, -q2};
  switch (solver->IntervalStep(box, jacobian))
  {
  case KORSquareSolver::BoxOutcome::Empty:
    return 0;
  case KORSquareSolver::BoxOutcome::Unique:
  {
    const double centre[] = {box[0].Middle(), box[1].Middle()};
    return Solve_Newton(centre);
  }
  case KORSquareSolver::BoxOutcome::AtMostOne:
    return Solve_IntervalNewton(KORMathInterval2D(box[0], box[1]));
  case KORSquareSolver::BoxOutcome::Undecided:
    break;
  }
  const KORMathInterval2D contracted(box[0], box[1]);
  const bool tinyX = box[0].Width() <= GetMinimalWidthX();
  const bool tinyY = box[1].Width() <= GetMinimalWidthY();
  if (tinyX && tinyY)
    return Solve_MaxDepth(contracted);
  const bool halveX = tinyY || (!tinyX && b1.Width() + b2.Width() < a1.Width() + a2.Width());
  if (halveX)
  {
    const KORMathInterval ranges[] = {b1, b2, q1, q2, p1, p2};
    return Halve(contracted, true, ranges);
  }
  const KORMathInterval ranges[] = {a1, a2, p1, p2, q1, q2};
  return Halve(contracted, false, ranges);
}

long KORMathSystemXYs::Halve(const KORMathInterval2D& iBox, bool iHalveX, const KORMathInterval* iRanges)
{
  const KORMathInterval& axis = iHalveX ? iBox.GetIntervalX() : iBox.GetIntervalY();
  const double middle = axis.Middle();
  const double overlap = (axis.Norm() + 1.0) * KOREpsilon;
  const KORMathInterval low(axis.GetLow(), std::min(axis.GetHigh(), middle + overlap));
  const KORMathInterval high(std::max(axis.GetLow(), middle - overlap), axis.GetHigh());
  const long mode = iRanges ? (iHalveX ? 1 : 2) : 0;
  const KORMathInterval whole = KORMathInterval::WholeLine();
  const KORMathInterval* ranges = iRanges;
  const KORMathInterval none[] = {whole, whole, whole, whole, whole, whole};
  if (!ranges)
    ranges = none;
  long found = 0;
  for (const KORMathInterval& half : {low, high})
  {
    const KORMathInterval2D box = iHalveX ? KORMathInterval2D(half, iBox.GetIntervalY())
                                          : KORMathInterval2D(iBox.GetIntervalX(), half);
    const long result = RSolve(box, mode, ranges[0], ranges[1], ranges[2], ranges[3], ranges[4], ranges[5]);
    if (result < 0)
      return -1;
    found = found || result != 0;
  }
  return found;
}

long KORMathSystemXYs::Solve_MaxDepth(const KORMathInterval2D& iBox)
{
  return DSolve(iBox.GetIntervalX().GetLow(), iBox.GetIntervalX().GetHigh(), iBox.GetIntervalY().GetLow(),
                iBox.GetIntervalY().GetHigh(), 2, 2);
}

long KORMathSystemXYs::Solve_Newton(const double* iStart)
{
  KORSquareSolver* solver = GetSolver();
  return solver ? solver->NewtonAndStore(iStart) : -1;
}

long KORMathSystemXYs::Solve_IntervalNewton(const KORMathInterval2D& iBox)
{
  KORSquareSolver* solver = GetSolver();
  if (!solver)
    return -1;
  KORMathInterval box[] = {iBox.GetIntervalX(), iBox.GetIntervalY()};
  const int settled = solver->IntervalNewton(box);
  if (settled != 2)
    return settled;
  const KORMathInterval2D contracted(box[0], box[1]);
  const bool tinyX = box[0].Width() <= GetMinimalWidthX();
  const bool tinyY = box[1].Width() <= GetMinimalWidthY();
  if (tinyX && tinyY)
    return Solve_MaxDepth(contracted);
  const double domainX = GetDomain().GetIntervalX().Width() + 1.0;
  const double domainY = GetDomain().GetIntervalY().Width() + 1.0;
  const bool halveX = tinyY || (!tinyX && box[0].Width() / domainX >= box[1].Width() / domainY);
  return Halve(contracted, halveX, nullptr);
}
