#include "KORNonLinearTransfoSurfaceTOVFunctionXY.h"

#include "KORClassNameMacros.h"
#include "KORMathNonLinearTransformation.h"
#include "KORMathPoint.h"

#include <cstring>

KORNonLinearTransfoSurfaceTOVFunctionXY::KORNonLinearTransfoSurfaceTOVFunctionXY(
  int iCoordinate, const KORMathFunctionXY* const iFunctions[3], const KORMathNonLinearTransformation* iTransformation,
  double iArcTangentLimit)
  : _coordinate(iCoordinate), _transformation(iTransformation ? iTransformation->Duplicate() : nullptr),
    _arcTangentLimit(iArcTangentLimit)
{
  for (int c = 0; c < 3; ++c)
    _functions[c].reset(iFunctions[c] ? iFunctions[c]->DeepDuplicate() : nullptr);
}

KORNonLinearTransfoSurfaceTOVFunctionXY::KORNonLinearTransfoSurfaceTOVFunctionXY(
  const KORNonLinearTransfoSurfaceTOVFunctionXY& iOther)
  : KORMathFunctionXY(iOther), _coordinate(iOther._coordinate),
    _transformation(iOther._transformation ? iOther._transformation->Duplicate() : nullptr),
    _arcTangentLimit(iOther._arcTangentLimit)
{
  for (int c = 0; c < 3; ++c)
    _functions[c].reset(iOther._functions[c] ? iOther._functions[c]->DeepDuplicate() : nullptr);
}

KORNonLinearTransfoSurfaceTOVFunctionXY::~KORNonLinearTransfoSurfaceTOVFunctionXY() = default;

KORImplementIsA(KORNonLinearTransfoSurfaceTOVFunctionXY, KORMathFunctionXY)

int KORNonLinearTransfoSurfaceTOVFunctionXY::IsOption(long iMask) const { return (iMask & ~0x17L) == 0; }

KORMathFunctionXY* KORNonLinearTransfoSurfaceTOVFunctionXY::Duplicate() const
{
  return new KORNonLinearTransfoSurfaceTOVFunctionXY(*this);
}

KORMathFunctionXY* KORNonLinearTransfoSurfaceTOVFunctionXY::DeepDuplicate() const
{
  return new KORNonLinearTransfoSurfaceTOVFunctionXY(*this);
}

double KORNonLinearTransfoSurfaceTOVFunctionXY::Eval(const double& iX, const double& iY) const
{
  const KORMathPoint point(_functions[0]->Eval(iX, iY), _functions[1]->Eval(iX, iY), _functions[2]->Eval(iX, iY));
  const KORMathPoint image = _transformation ? _transformation->Apply(point, _arcTangentLimit) : point;
  double coordinates[3];
  image.GetCoord(coordinates);
  return coordinates[_coordinate];
}

KORMathInterval KORNonLinearTransfoSurfaceTOVFunctionXY::Eval(const KORMathInterval& iX,
                                                              const KORMathInterval& iY) const
{
  const KORMathInterval x = _functions[0]->Eval(iX, iY);
  const KORMathInterval y = _functions[1]->Eval(iX, iY);
  const KORMathInterval z = _functions[2]->Eval(iX, iY);
  if (!_transformation)
    return _coordinate == 0 ? x : (_coordinate == 1 ? y : z);
  return _transformation->Eval(_coordinate + 1, x, y, z, _arcTangentLimit);
}

void KORNonLinearTransfoSurfaceTOVFunctionXY::JacobianRow(const double& iX, const double& iY, double oRow[3]) const
{
  if (!_transformation)
  {
    for (int j = 0; j < 3; ++j)
      oRow[j] = j == _coordinate ? 1.0 : 0.0;
    return;
  }
  const KORMathPoint point(_functions[0]->Eval(iX, iY), _functions[1]->Eval(iX, iY), _functions[2]->Eval(iX, iY));
  double jacobian[3][3];
  _transformation->GetJacobian(point, jacobian, _arcTangentLimit);
  for (int j = 0; j < 3; ++j)
    oRow[j] = jacobian[_coordinate][j];
}

double KORNonLinearTransfoSurfaceTOVFunctionXY::EvalFirstDerivX(const double& iX, const double& iY) const
{
  double row[3];
  JacobianRow(iX, iY, row);
  return row[0] * _functions[0]->EvalFirstDerivX(iX, iY) + row[1] * _functions[1]->EvalFirstDerivX(iX, iY) +
         row[2] * _functions[2]->EvalFirstDerivX(iX, iY);
}

double KORNonLinearTransfoSurfaceTOVFunctionXY::EvalFirstDerivY(const double& iX, const double& iY) const
{
  double row[3];
  JacobianRow(iX, iY, row);
  return row[0] * _functions[0]->EvalFirstDerivY(iX, iY) + row[1] * _functions[1]->EvalFirstDerivY(iX, iY) +
         row[2] * _functions[2]->EvalFirstDerivY(iX, iY);
}
