#include "KORMathSystemXY.h"

#include "FunctionsXY/KORDifferenceSteps.h"
#include "KORClassNameMacros.h"
#include "KORMathAttrExclusion2D.h"
#include "KORMathAttrList.h"
#include "KORMathAttrNames.h"
#include "KORMathIntervalND.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathSystemXYModel.h"
#include "KORSystemSupport.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
// Ten times the scaled residual under which the default root test takes a point for a root.
constexpr double kRootTestSlack = 1e-9;

double EnclosureMagnitude(const KORMathInterval& iRange)
{
  return std::max(std::fabs(iRange.GetLow()), std::fabs(iRange.GetHigh()));
}

// NaN bounds never count as off zero.
bool KeepsOffZero(const KORMathInterval& iRange, double iMargin)
{
  return iRange.GetLow() > iMargin || iRange.GetHigh() < -iMargin;
}

bool ExcludedDownTo(const KORMathSystemXY& iSystem, const KORMathInterval& iX, const KORMathInterval& iY, int iDepth,
                    double iMarginF, double iMarginG)
{
  KORMathInterval range;
  iSystem.EvalF(iX, iY, 0x10, &range, nullptr, nullptr);
  if (KeepsOffZero(range, iMarginF))
    return true;
  iSystem.EvalG(iX, iY, 0x10, &range, nullptr, nullptr);
  if (KeepsOffZero(range, iMarginG))
    return true;
  if (iDepth <= 0)
    return false;
  const double middleX = iX.Middle();
  const double middleY = iY.Middle();
  const KORMathInterval halvesX[2] = {KORMathInterval(iX.GetLow(), middleX), KORMathInterval(middleX, iX.GetHigh())};
  const KORMathInterval halvesY[2] = {KORMathInterval(iY.GetLow(), middleY), KORMathInterval(middleY, iY.GetHigh())};
  for (const KORMathInterval& x : halvesX)
    for (const KORMathInterval& y : halvesY)
      if (!ExcludedDownTo(iSystem, x, y, iDepth - 1, iMarginF, iMarginG))
        return false;
  return true;
}
// Samples per axis when the options give none.
constexpr long kDefaultSamplesXY = 6;

using PartialOf = double (KORMathSystemXY::*)(const double&, const double&) const;

double CentralDifferenceX(const KORMathSystemXY& iSystem, PartialOf iPartial, double iX, double iY, double iRelative)
{
  const double step = KORDifferenceSteps::Step(iX, iRelative);
  return ((iSystem.*iPartial)(iX + step, iY) - (iSystem.*iPartial)(iX - step, iY)) / (2.0 * step);
}

double CentralDifferenceY(const KORMathSystemXY& iSystem, PartialOf iPartial, double iX, double iY, double iRelative)
{
  const double step = KORDifferenceSteps::Step(iY, iRelative);
  return ((iSystem.*iPartial)(iX, iY + step) - (iSystem.*iPartial)(iX, iY - step)) / (2.0 * step);
}

// The evaluations of one equation (f or g) that its masked form gathers.
struct EquationPartials
{
  PartialOf value, x, y, xx, xy, yy;
};

constexpr EquationPartials kPartialsOfF{static_cast<PartialOf>(&KORMathSystemXY::EvalF),
                                         &KORMathSystemXY::EvalFirstDerivFX,
                                         &KORMathSystemXY::EvalFirstDerivFY,
                                         &KORMathSystemXY::EvalSecondDerivFX2,
                                         &KORMathSystemXY::EvalSecondDerivFXY,
                                       &KORMathSystemXY::EvalSecondDerivFY2};

constexpr EquationPartials kPartialsOfG{static_cast<PartialOf>(&KORMathSystemXY::EvalG),
                                         &KORMathSystemXY::EvalFirstDerivGX,
                                         &KORMathSystemXY::EvalFirstDerivGY,
                                         &KORMathSystemXY::EvalSecondDerivGX2,
                                         &KORMathSystemXY::EvalSecondDerivGXY,
                                       &KORMathSystemXY::EvalSecondDerivGY2};

void EvalMasked(const KORMathSystemXY& iSystem, const EquationPartials& iPartials, const double& iX, const double& iY,
                long iMask, double* oV, double* oVx, double* oVy, double* oVxx, double* oVxy, double* oVyy)
{
  auto put = [&](double* oOutput, PartialOf iPartial) {
    if (oOutput)
      *oOutput = (iSystem.*iPartial)(iX, iY);
  };
  if (iMask & 1)
    put(oV, iPartials.value);
  if (iMask & 2)
  {
    put(oVx, iPartials.x);
    put(oVy, iPartials.y);
  }
  if (iMask & 4)
  {
    put(oVxx, iPartials.xx);
    put(oVxy, iPartials.xy);
    put(oVyy, iPartials.yy);
  }
}

using Masked = void (KORMathSystemXY::*)(const double&, const double&, long, double*, double*, double*, double*,
                                         double*, double*) const;

void EvalNodeByNode(const KORMathSystemXY& iSystem, Masked iMasked, const KORMathIntervalND& iBox, const long* iCounts,
                long iMask, double* oV, double* oVx, double* oVy, double* oVxx, double* oVxy, double* oVyy)
{
  const long countX = std::max(1L, iCounts[0]);
  const long countY = std::max(1L, iCounts[1]);
  for (long i = 0; i < countX; ++i)
    for (long j = 0; j < countY; ++j)
    {
      const long k = i * countY + j;
      auto at = [k](double* oArray) { return oArray ? oArray + k : nullptr; };
      (iSystem.*iMasked)(KORMathGridNode(iBox.GetInterval(0), countX, i), KORMathGridNode(iBox.GetInterval(1), countY, j),
                         iMask, at(oV), at(oVx), at(oVy), at(oVxx), at(oVxy), at(oVyy));
    }
}
} // namespace

KORMathSystemXY::KORMathSystemXY() = default;

KORMathSystemXY::KORMathSystemXY(const KORMathSystemXY&) {}

KORMathSystemXY& KORMathSystemXY::operator=(const KORMathSystemXY&)
{
  return *this;
}

KORMathSystemXY::~KORMathSystemXY() = default;

KORMathSystemXYSolving& KORMathSystemXY::Solving()
{
  if (!_solving)
    _solving = std::make_unique<KORMathSystemXYSolving>(*this);
  return *_solving;
}

int KORMathSystemXY::IsOption(long iMask) const
{
  return (iMask & ~0xfL) == 0;
}

KORImplementRootIsA(KORMathSystemXY)

// ---------------------------------------------------------------------------------------------------
// Evaluations.

void KORMathSystemXY::EvalF(const KORMathIntervalND& iBox, const long* iCounts, long iMask, double* oF, double* oFx,
                            double* oFy, double* oFxx, double* oFxy, double* oFyy) const
{
  EvalNodeByNode(*this, &KORMathSystemXY::EvalF, iBox, iCounts, iMask, oF, oFx, oFy, oFxx, oFxy, oFyy);
}

void KORMathSystemXY::EvalF(const double& iX, const double& iY, long iMask, double* oF, double* oFx, double* oFy,
                            double* oFxx, double* oFxy, double* oFyy) const
{
  EvalMasked(*this, kPartialsOfF, iX, iY, iMask, oF, oFx, oFy, oFxx, oFxy, oFyy);
}

void KORMathSystemXY::EvalG(const KORMathIntervalND& iBox, const long* iCounts, long iMask, double* oG, double* oGx,
                            double* oGy, double* oGxx, double* oGxy, double* oGyy) const
{
  EvalNodeByNode(*this, &KORMathSystemXY::EvalG, iBox, iCounts, iMask, oG, oGx, oGy, oGxx, oGxy, oGyy);
}

void KORMathSystemXY::EvalG(const double& iX, const double& iY, long iMask, double* oG, double* oGx, double* oGy,
                            double* oGxx, double* oGxy, double* oGyy) const
{
  EvalMasked(*this, kPartialsOfG, iX, iY, iMask, oG, oGx, oGy, oGxx, oGxy, oGyy);
}

double KORMathSystemXY::EvalFirstDerivFX(const double& iX, const double& iY) const
{
  return CentralDifferenceX(*this, kPartialsOfF.value, iX, iY, KORDifferenceSteps::kFirst);
}

double KORMathSystemXY::EvalFirstDerivFY(const double& iX, const double& iY) const
{
  return CentralDifferenceY(*this, kPartialsOfF.value, iX, iY, KORDifferenceSteps::kFirst);
}

double KORMathSystemXY::EvalFirstDerivGX(const double& iX, const double& iY) const
{
  return CentralDifferenceX(*this, kPartialsOfG.value, iX, iY, KORDifferenceSteps::kFirst);
}

double KORMathSystemXY::EvalFirstDerivGY(const double& iX, const double& iY) const
{
  return CentralDifferenceY(*this, kPartialsOfG.value, iX, iY, KORDifferenceSteps::kFirst);
}

double KORMathSystemXY::EvalSecondDerivFX2(const double& iX, const double& iY) const
{
  return CentralDifferenceX(*this, &KORMathSystemXY::EvalFirstDerivFX, iX, iY, KORDifferenceSteps::kSecond);
}

double KORMathSystemXY::EvalSecondDerivFXY(const double& iX, const double& iY) const
{
  return CentralDifferenceY(*this, &KORMathSystemXY::EvalFirstDerivFX, iX, iY, KORDifferenceSteps::kSecond);
}

double KORMathSystemXY::EvalSecondDerivFY2(const double& iX, const double& iY) const
{
  return CentralDifferenceY(*this, &KORMathSystemXY::EvalFirstDerivFY, iX, iY, KORDifferenceSteps::kSecond);
}

double KORMathSystemXY::EvalSecondDerivGX2(const double& iX, const double& iY) const
{
  return CentralDifferenceX(*this, &KORMathSystemXY::EvalFirstDerivGX, iX, iY, KORDifferenceSteps::kSecond);
}

double KORMathSystemXY::EvalSecondDerivGXY(const double& iX, const double& iY) const
{
  return CentralDifferenceY(*this, &KORMathSystemXY::EvalFirstDerivGX, iX, iY, KORDifferenceSteps::kSecond);
}

double KORMathSystemXY::EvalSecondDerivGY2(const double& iX, const double& iY) const
{
  return CentralDifferenceY(*this, &KORMathSystemXY::EvalFirstDerivGY, iX, iY, KORDifferenceSteps::kSecond);
}

void KORMathSystemXY::EvalF(const KORMathInterval&, const KORMathInterval&, long iMask, KORMathInterval* oF,
                            KORMathInterval* oFx, KORMathInterval* oFy) const
{
  for (KORMathInterval* output : {(iMask & 0x11) ? oF : nullptr, (iMask & 0x22) ? oFx : nullptr,
                                  (iMask & 0x22) ? oFy : nullptr})
    if (output)
      *output = KORMathInterval::WholeLine();
}

void KORMathSystemXY::EvalG(const KORMathInterval& iX, const KORMathInterval& iY, long iMask, KORMathInterval* oG,
                            KORMathInterval* oGx, KORMathInterval* oGy) const
{
  KORMathSystemXY::EvalF(iX, iY, iMask, oG, oGx, oGy);
}

void KORMathSystemXY::EvalFG(const double& iX, const double& iY, double& oF, double& oG) const
{
  oF = EvalF(iX, iY);
  oG = EvalG(iX, iY);
}

// ---------------------------------------------------------------------------------------------------
// Solving.

KORMathSystemXY::SolveScope::SolveScope(KORMathSystemXY& ioSystem, const KORMathInterval2D& iBox,
                                        KORMathSetOfPointsND& ioRoots, const KORMathAttrList* iOptions)
  : _system(ioSystem)
  , _open(false)
{
  KORRequireSystemDimension(ioRoots.GetDimension() == 2, "KORMathSystemXY::Solve");
  KORMathSystemXYSolving& solving = _system.Solving();
  if (!KORCopyBox(iBox, solving.box))
    return;
  solving.solver.Start(solving.box.data(), kDefaultSamplesXY);
  const char* const names[] = {AttrSamplingPointsX, AttrSamplingPointsY};
  solving.solver.ReadOptions(iOptions, names, 2);
  _system._solutions = &ioRoots;
  _system._firstSolution = ioRoots.GetNumberOfPoints();
  _system._domain = iBox;
  _system._exclusion = nullptr;
  if (iOptions)
    if (const KORMathAttribute* exclusion = iOptions->GetAttribute("KORMathAttrExclusion2D"))
      if (std::strcmp(exclusion->IsA(), "KORMathAttrExclusion2D") == 0)
        _system._exclusion = static_cast<const KORMathAttrExclusion2D*>(exclusion);
  _system._minimalWidthX = solving.solver.MinimalWidth(0);
  _system._minimalWidthY = solving.solver.MinimalWidth(1);
  _system._solver = &solving.solver;
  _open = true;
}

KORMathSystemXY::SolveScope::~SolveScope()
{
  if (!_open)
    return;
  _system._solver->Finish(*_system._solutions, _system._firstSolution);
  _system._solver = nullptr;
  _system._solutions = nullptr;
  _system._exclusion = nullptr;
}

KORMathDiagnostic KORMathSystemXY::Solve(const KORMathInterval2D& iBox, KORMathSetOfPointsND& ioRoots,
                                         const KORMathAttrList* iOptions)
{
  SolveScope scope(*this, iBox, ioRoots, iOptions);
  return scope.IsOpen() ? _solver->Run() : 0;
}

KORMathDiagnostic KORMathSystemXY::Solve(const KORMathIntervalND& iBox, KORMathSetOfPointsND& ioRoots,
                                         const KORMathAttrList* iOptions)
{
  KORRequireSystemDimension(iBox.GetDimension() == 2, "KORMathSystemXY::Solve");
  return Solve(KORMathInterval2D(iBox.GetInterval(0), iBox.GetInterval(1)), ioRoots, iOptions);
}

bool KORMathSystemXY::SolveSafeNewton(const KORMathInterval2D& iBox, double* ioX, const double* iTolerances,
                                      long iMaxIterations, long iOptions, long* oTrouble)
{
  if (iBox.IsEmpty())
    return false;
  return SafeNewton(iBox, ioX, iTolerances, iMaxIterations, iOptions, oTrouble);
}

bool KORMathSystemXY::SolveSafeNewton(const KORMathIntervalND& iBox, double* ioX, const double* iTolerances,
                                      long iMaxIterations, long iOptions, long* oTrouble)
{
  KORRequireSystemDimension(iBox.GetDimension() == 2, "KORMathSystemXY::SolveSafeNewton");
  return SolveSafeNewton(KORMathInterval2D(iBox.GetInterval(0), iBox.GetInterval(1)), ioX, iTolerances,
                         iMaxIterations, iOptions, oTrouble);
}

bool KORMathSystemXY::SafeNewton(const KORMathInterval2D& iBox, double* ioX, const double* iTolerances,
                                 long iMaxIterations, long iOptions, long* oTrouble)
{
  const KORMathInterval box[] = {iBox.GetIntervalX(), iBox.GetIntervalY()};
  return Solving().solver.Newton(box, ioX, iMaxIterations, oTrouble, iTolerances, (iOptions & 1) == 0);
}

int KORMathSystemXY::SafeNewtonStep(const KORMathInterval2D& iBox, const double* iX, double* ioStep) const
{
  const KORMathInterval box[] = {iBox.GetIntervalX(), iBox.GetIntervalY()};
  return KORSafeNewtonStep(2, box, iX, ioStep);
}

bool KORMathSystemXY::IsNull(const double* iX, const double* iF, double& oNorm, const double* iJacobian) const
{
  oNorm = KORSquareNorm(2, iF);
  if (iJacobian)
    return KORIsScaledRoot(2, iX, iF, iJacobian);
  double jacobian[4];
  EvalF(iX[0], iX[1], 2, nullptr, &jacobian[0], &jacobian[1], nullptr, nullptr, nullptr);
  EvalG(iX[0], iX[1], 2, nullptr, &jacobian[2], &jacobian[3], nullptr, nullptr, nullptr);
  return KORIsScaledRoot(2, iX, iF, jacobian);
}

int KORMathSystemXY::AddSolution(const double& iX, const double& iY)
{
  if (!_solutions || !_solver)
    return 0;
  const double root[] = {iX, iY};
  for (long k = _firstSolution; k < _solutions->GetNumberOfPoints(); ++k)
    if (_solver->SameRoot(root, _solutions->GetPoint(k), false))
      return 0;
  _solutions->AddPoint(root);
  return 1;
}

long KORMathSystemXY::DSolve(double iX0, double iX1, double iY0, double iY1, long iCountX, long iCountY)
{
  if (!_solver)
    return 0;
  const KORMathInterval box[] = {KORMathInterval(iX0, iX1), KORMathInterval(iY0, iY1)};
  const long counts[] = {iCountX, iCountY};
  return _solver->TinyBox(box, counts);
}

// ---------------------------------------------------------------------------------------------------

KORMathSystemXYModel::KORMathSystemXYModel(KORMathSystemXY& iSystem)
  : KORSquareSystemModel(2)
  , _system(iSystem)
  , _grid(2)
{
}

void KORMathSystemXYModel::Eval(const double* iX, double* oF, double* oJacobian)
{
  const long mask = oJacobian ? 3 : 1;
  double* j = oJacobian;
  _system.EvalF(iX[0], iX[1], mask, &oF[0], j ? &j[0] : nullptr, j ? &j[1] : nullptr, nullptr, nullptr, nullptr);
  _system.EvalG(iX[0], iX[1], mask, &oF[1], j ? &j[2] : nullptr, j ? &j[3] : nullptr, nullptr, nullptr, nullptr);
}

bool KORMathSystemXYModel::HasEnclosures()
{
  return _system.IsOption(KORMathSystemXY::OptionIntervalValue | KORMathSystemXY::OptionIntervalFirstDeriv) != 0;
}

void KORMathSystemXYModel::EvalOnBox(const KORMathInterval* iBox, KORMathInterval* oF, KORMathInterval* oJacobian)
{
  const long mask = oJacobian ? 0x30 : 0x10;
  KORMathInterval* j = oJacobian;
  _system.EvalF(iBox[0], iBox[1], mask, &oF[0], j ? &j[0] : nullptr, j ? &j[1] : nullptr);
  _system.EvalG(iBox[0], iBox[1], mask, &oF[1], j ? &j[2] : nullptr, j ? &j[3] : nullptr);
}

bool KORMathSystemXYModel::EvalGrid(const KORMathInterval* iBox, const long* iCounts, double* oF, double* oJacobian)
{
  _grid.SetInterval(0, iBox[0]);
  _grid.SetInterval(1, iBox[1]);
  const long count = iCounts[0] * iCounts[1];
  _values.resize(static_cast<std::size_t>(6 * count));
  double* f = _values.data();
  double* g = f + 3 * count;
  _system.EvalF(_grid, iCounts, 3, f, f + count, f + 2 * count, nullptr, nullptr, nullptr);
  _system.EvalG(_grid, iCounts, 3, g, g + count, g + 2 * count, nullptr, nullptr, nullptr);
  for (long k = 0; k < count; ++k)
  {
    oF[2 * k] = f[k];
    oF[2 * k + 1] = g[k];
    const double jacobian[] = {f[count + k], f[2 * count + k], g[count + k], g[2 * count + k]};
    std::copy(jacobian, jacobian + 4, oJacobian + 4 * k);
  }
  return true;
}

bool KORMathSystemXYModel::IsRoot(const double* iX, const double* iF, const double* iJacobian)
{
  return KORIsScaledRoot(2, iX, iF, iJacobian);
}

bool KORMathSystemXYModel::IsNull(const double* iX, const double* iF, const double* iJacobian)
{
  double norm = 0.0;
  return _system.IsNull(iX, iF, norm, iJacobian);
}

bool KORMathSystemXYModel::DiscardBox(const KORMathInterval* iBox)
{
  const KORMathAttrExclusion2D* exclusion = _system.GetExclusion();
  return exclusion && KORMathInterval2D(iBox[0], iBox[1]).IsIncludedIn(exclusion->GetBox());
}

int KORMathSystemXYModel::AppendRoot(const double* iX)
{
  const KORMathAttrExclusion2D* exclusion = _system.GetExclusion();
  if (exclusion && exclusion->GetBox().IsContaining(iX[0], iX[1]))
    return 0;
  return _system.AddSolution(iX[0], iX[1]);
}

int KORMathSystemXYModel::ResolveTinyBox(KORSquareSolver&, const KORMathInterval* iBox)
{
  return static_cast<int>(
      _system.DSolve(iBox[0].GetLow(), iBox[0].GetHigh(), iBox[1].GetLow(), iBox[1].GetHigh(), 2, 2));
}

bool KORMathSystemXYModel::Newton(KORSquareSolver&, const KORMathInterval* iBox, double* ioX, long iMaxIterations,
                                  long* oTrouble)
{
  return _system.SafeNewton(KORMathInterval2D(iBox[0], iBox[1]), ioX, nullptr, iMaxIterations, 0, oTrouble);
}

KORMathSystemXYSolving::KORMathSystemXYSolving(KORMathSystemXY& iSystem)
  : model(iSystem)
  , solver(model)
{
}

bool KORMathSystemXY::ExcludesRoots(const KORMathInterval2D& iBox, int iDepth) const
{
  if (iBox.IsEmpty() || !IsOption(0x30))
    return false;
  const KORMathInterval& x = iBox.GetIntervalX();
  const KORMathInterval& y = iBox.GetIntervalY();
  KORMathInterval value;
  KORMathInterval dx;
  KORMathInterval dy;
  // The root test scales each residual by sum |partial| (|coordinate| + 1): bounded over the box.
  const double reachX = EnclosureMagnitude(x) + 1.0;
  const double reachY = EnclosureMagnitude(y) + 1.0;
  EvalF(x, y, 0x20, &value, &dx, &dy);
  const double marginF = kRootTestSlack * (EnclosureMagnitude(dx) * reachX + EnclosureMagnitude(dy) * reachY);
  EvalG(x, y, 0x20, &value, &dx, &dy);
  const double marginG = kRootTestSlack * (EnclosureMagnitude(dx) * reachX + EnclosureMagnitude(dy) * reachY);
  return ExcludedDownTo(*this, x, y, iDepth, marginF, marginG);
}
