#include "KORMathHomotopyTwoSystems.h"

#include "KORClassNameMacros.h"
#include "KORMathAttrNames.h"
#include "KORMathMxNFullMatrix.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathSystem.h"
#include "Systems/KORSystemSupport.h"

#include <algorithm>
#include <cstring>

KORMathHomotopyTwoSystems::KORMathHomotopyTwoSystems(long iDimension, KORMathSystem* iFirst, KORMathSystem* iSecond)
  : KORMathImplicitSystem(iDimension + 1)
  , _order(iDimension)
  , _first(iFirst)
  , _second(iSecond)
  , _notInverse(AttrNotInverse, 1)
  , _options(_notInverse)
  , _firstJacobian(iDimension)
  , _secondJacobian(iDimension)
  , _box(iDimension + 1)
  , _track(iDimension + 1)
{
  KORRequireSystemDimension(iFirst && iSecond && iFirst->GetDimension() == iDimension &&
                              iSecond->GetDimension() == iDimension,
                            "KORMathHomotopyTwoSystems");
  const std::size_t n = static_cast<std::size_t>(iDimension);
  _firstValues.assign(n, 0.0);
  _secondValues.assign(n, 0.0);
  _blendValues.assign(n, 0.0);
  _start.assign(n + 1, 0.0);
  _tangent.assign(n + 1, 0.0);
  _normal.assign(n + 1, 0.0);
  _normal[n] = 1.0;
}

KORMathHomotopyTwoSystems::~KORMathHomotopyTwoSystems() = default;

void KORMathHomotopyTwoSystems::Eval(const double* iX, double* oF) const
{
  _first->Eval(iX, _firstValues.data());
  _second->Eval(iX, _secondValues.data());
  const double w = iX[_order];
  for (long i = 0; i < _order; ++i)
    oF[i] = (1.0 - w) * _firstValues[i] + w * _secondValues[i];
}

void KORMathHomotopyTwoSystems::Eval(const double* iX, double* oF, KORMathMxNFullMatrix* oJacobian) const
{
  if (!oJacobian)
  {
    Eval(iX, oF);
    return;
  }
  const long n = _order;
  _first->Eval(iX, _firstValues.data(), &_firstJacobian);
  _second->Eval(iX, _secondValues.data(), &_secondJacobian);
  if (oJacobian->GetNumberOfRows() != n || oJacobian->GetNumberOfColumns() != n + 1)
    oJacobian->Resize(n, n + 1);
  const double w = iX[n];
  for (long i = 0; i < n; ++i)
  {
    oF[i] = (1.0 - w) * _firstValues[i] + w * _secondValues[i];
    for (long j = 0; j < n; ++j)
      oJacobian->SetCoef(i, j, (1.0 - w) * _firstJacobian.GetCoef(i, j) + w * _secondJacobian.GetCoef(i, j));
    oJacobian->SetCoef(i, n, _secondValues[i] - _firstValues[i]);
  }
}

void KORMathHomotopyTwoSystems::EvalJacobian(const double* iX, KORMathMxNFullMatrix* oJacobian) const
{
  Eval(iX, _blendValues.data(), oJacobian);
}

KORMathDiagnostic KORMathHomotopyTwoSystems::SolveHomotopy(const KORMathIntervalND& iBounds, const double* iStart,
                                                           double iWeight, KORMathSetOfPointsND& oWeights,
                                                           KORMathSetOfPointsND& oPath)
{
  const long n = _order;
  KORRequireSystemDimension(iBounds.GetDimension() == n && oWeights.GetDimension() == 1 && oPath.GetDimension() == n,
                            "KORMathHomotopyTwoSystems::SolveHomotopy");
  oWeights.Reset();
  oPath.Reset();
  for (long j = 0; j < n; ++j)
    _box.SetInterval(j, iBounds.GetInterval(j));
  _box.SetInterval(n, KORMathInterval(0.0, 1.0));
  std::copy(iStart, iStart + n, _start.begin());
  _start[static_cast<std::size_t>(n)] = iWeight;
  if (SolveOnHyperPlane(_box, _normal.data(), -iWeight, _start.data()) != 0)
    return 128;
  // Towards w = 1; at a singular start the march finds no direction and stops there.
  if (EvalTangent(_start.data(), _tangent.data()) != 0)
    std::fill(_tangent.begin(), _tangent.end(), 0.0);
  else if (_tangent[static_cast<std::size_t>(n)] < 0.0)
    for (double& component : _tangent)
      component = -component;
  KORMathDiagnostic code = Solve(_box, _start.data(), _tangent.data(), _track, &_options);
  const long count = _track.GetNumberOfPoints();
  oWeights.Reserve(count);
  oPath.Reserve(count);
  for (long k = 0; k < count; ++k)
  {
    const double* point = _track.GetPoint(k);
    oPath.AddPoint(point);
    oWeights.AddPoint(point + n);
  }
  return code == 1 ? 0 : code;
}

KORImplementIsA(KORMathHomotopyTwoSystems, KORMathImplicitSystem)
