#include "KORMathSystem.h"

#include "KORCentralDifferences.h"
#include "KORClassNameMacros.h"
#include "KORMathAttrNames.h"
#include "KORMathInputError.h"
#include "KORMathIntervalND.h"
#include "KORMathNxNFullMatrix.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathSystemModel.h"
#include "KORScratch.h"
#include "KORSystemSupport.h"

#include <cstring>

KORMathSystem::KORMathSystem(long iDimension)
  : _dimension(iDimension)
{
  KORRequireSystemDimension(iDimension >= 1, "KORMathSystem");
}

KORMathSystem::KORMathSystem(const KORMathSystem& iOther)
  : _dimension(iOther._dimension)
{
}

KORMathSystem& KORMathSystem::operator=(const KORMathSystem& iOther)
{
  if (this != &iOther && _dimension != iOther._dimension)
    _solving.reset();
  _dimension = iOther._dimension;
  return *this;
}

KORMathSystem::~KORMathSystem() = default;

KORMathSystemSolving& KORMathSystem::Solving()
{
  if (!_solving)
    _solving = std::make_unique<KORMathSystemSolving>(*this);
  return *_solving;
}

KORMathDiagnostic KORMathSystem::Solve(const KORMathIntervalND& iBox, KORMathSetOfPointsND& ioRoots,
                                       const KORMathAttrList* iOptions)
{
  KORRequireSystemDimension(iBox.GetDimension() == _dimension && ioRoots.GetDimension() == _dimension,
                            "KORMathSystem::Solve");
  KORMathSystemSolving& solving = Solving();
  if (!KORCopyBox(iBox, solving.box))
    return 0;
  static constexpr long kDefaultSamples[] = {12, 6, 4, 3};
  const long samples = _dimension <= 4 ? kDefaultSamples[_dimension - 1] : 2;
  const char* const names[] = {AttrFunctionXSamplingPoints};
  const long first = ioRoots.GetNumberOfPoints();
  KORSolveTarget<KORMathSystemModel> target(solving.model, ioRoots);
  solving.solver.Start(solving.box.data(), samples);
  solving.solver.ReadOptions(iOptions, names, 1);
  const KORMathDiagnostic diagnostic = solving.solver.Run();
  solving.solver.Finish(ioRoots, first);
  return diagnostic;
}

bool KORMathSystem::SolveSafeNewton(const KORMathIntervalND& iBox, double* ioX, const double* iTolerances,
                                    long iMaxIterations, long iOptions, long* oTrouble)
{
  KORRequireSystemDimension(iBox.GetDimension() == _dimension, "KORMathSystem::SolveSafeNewton");
  KORMathSystemSolving& solving = Solving();
  if (!KORCopyBox(iBox, solving.box))
    return false;
  return solving.solver.Newton(solving.box.data(), ioX, iMaxIterations, oTrouble, iTolerances, (iOptions & 1) == 0);
}

void KORMathSystem::Eval(const double* iX, double* oF, KORMathNxNFullMatrix* oJacobian) const
{
  Eval(iX, oF);
  if (oJacobian)
    EvalJacobian(iX, oJacobian);
}

void KORMathSystem::EvalJacobian(const double* iX, KORMathNxNFullMatrix* oJacobian) const
{
  if (!oJacobian)
    return;
  const long n = _dimension;
  if (oJacobian->GetDimension() != n)
    oJacobian->Resize(n);
  KORCentralDifferences(
    n, n, iX, [this](const double* iAt, double* oValues) { Eval(iAt, oValues); },
    [oJacobian](long iRow, long iColumn, double iValue) { oJacobian->SetCoef(iRow, iColumn, iValue); });
}

bool KORMathSystem::IsRoot(const double* iX, const double* iF, double& oNorm, const KORMathNxNFullMatrix* iJacobian) const
{
  oNorm = KORSquareNorm(_dimension, iF);
  if (iJacobian && iJacobian->GetDimension() == _dimension)
    return KORIsScaledRoot(_dimension, iX, iF, iJacobian->GetCoefs());
  KORMathNxNFullMatrix jacobian(_dimension);
  EvalJacobian(iX, &jacobian);
  return KORIsScaledRoot(_dimension, iX, iF, jacobian.GetCoefs());
}

bool KORMathSystem::IsNull(const double* iX, const double* iF, double& oNorm, const KORMathNxNFullMatrix* iJacobian) const
{
  return KORMathSystem::IsRoot(iX, iF, oNorm, iJacobian);
}

bool KORMathSystem::FindRootNearSingularity(const KORMathIntervalND&) const
{
  return false;
}

KORImplementRootIsA(KORMathSystem)

int KORMathSystem::IsOption(long iMask) const
{
  return (iMask & ~0xfL) == 0;
}

void KORMathSystem::EvalOnBox(const KORMathIntervalND&, KORMathInterval* oF, KORMathInterval* oJacobian) const
{
  const long n = _dimension;
  for (long i = 0; i < n; ++i)
    oF[i] = KORMathInterval::WholeLine();
  if (oJacobian)
    for (long k = 0; k < n * n; ++k)
      oJacobian[k] = KORMathInterval::WholeLine();
}

bool KORMathSystem::EvalOnGrid(const KORMathIntervalND&, const long*, double*, double*) const
{
  return false;
}

long KORMathSystem::NewtonStep(const double* iX, double* oNext) const
{
  const long n = _dimension;
  KORMathNxNFullMatrix jacobian(n);
  KORScratch values(static_cast<std::size_t>(n));
  Eval(iX, values.Data(), &jacobian);
  const long diagnostic = jacobian.Solve(values.Data(), oNext);
  if (diagnostic != 0)
  {
    std::memcpy(oNext, iX, static_cast<std::size_t>(n) * sizeof(double));
    return diagnostic;
  }
  for (long j = 0; j < n; ++j)
    oNext[j] = iX[j] - oNext[j];
  return 0;
}

int KORMathSystem::SafeNewtonStep(const KORMathIntervalND& iBox, const double* iX, double* ioStep) const
{
  KORRequireSystemDimension(iBox.GetDimension() == _dimension, "KORMathSystem::SafeNewtonStep");
  std::vector<KORMathInterval> box;
  KORCopyBox(iBox, box);
  return KORSafeNewtonStep(_dimension, box.data(), iX, ioStep);
}

// ---------------------------------------------------------------------------------------------------

KORMathSystemModel::KORMathSystemModel(const KORMathSystem& iSystem)
  : KORSquareSystemModel(iSystem.GetDimension())
  , _system(iSystem)
  , _jacobian(iSystem.GetDimension())
  , _box(iSystem.GetDimension())
{
}

const KORMathIntervalND& KORMathSystemModel::Box(const KORMathInterval* iBox)
{
  for (long j = 0; j < Dimension(); ++j)
    _box.SetInterval(j, iBox[j]);
  return _box;
}

const KORMathNxNFullMatrix& KORMathSystemModel::Jacobian(const double* iJacobian)
{
  if (iJacobian != _jacobian.GetCoefs())
    _jacobian.SetCoefs(0, Dimension() * Dimension() - 1, iJacobian);
  return _jacobian;
}

void KORMathSystemModel::Eval(const double* iX, double* oF, double* oJacobian)
{
  if (!oJacobian)
  {
    _system.Eval(iX, oF);
    return;
  }
  _system.Eval(iX, oF, &_jacobian);
  if (_jacobian.GetDimension() != Dimension())
    _jacobian.Resize(Dimension());
  _jacobian.GetCoefs(0, Dimension() * Dimension() - 1, oJacobian);
}

bool KORMathSystemModel::HasEnclosures()
{
  return _system.IsOption(KORMathSystem::OptionIntervalValue | KORMathSystem::OptionIntervalJacobian) != 0;
}

void KORMathSystemModel::EvalOnBox(const KORMathInterval* iBox, KORMathInterval* oF, KORMathInterval* oJacobian)
{
  _system.EvalOnBox(Box(iBox), oF, oJacobian);
}

bool KORMathSystemModel::EvalGrid(const KORMathInterval* iBox, const long* iCounts, double* oF, double* oJacobian)
{
  return _system.EvalOnGrid(Box(iBox), iCounts, oF, oJacobian);
}

bool KORMathSystemModel::IsRoot(const double* iX, const double* iF, const double* iJacobian)
{
  double norm = 0.0;
  return _system.IsRoot(iX, iF, norm, &Jacobian(iJacobian));
}

bool KORMathSystemModel::IsNull(const double* iX, const double* iF, const double* iJacobian)
{
  double norm = 0.0;
  return _system.IsNull(iX, iF, norm, &Jacobian(iJacobian));
}

bool KORMathSystemModel::DiscardBox(const KORMathInterval* iBox)
{
  return _system.FindRootNearSingularity(Box(iBox));
}

int KORMathSystemModel::AppendRoot(const double* iX)
{
  if (!_target)
    return 0;
  _target->AddPoint(iX);
  return 1;
}

KORMathSystemSolving::KORMathSystemSolving(const KORMathSystem& iSystem)
  : model(iSystem)
  , solver(model)
{
}
