#include "KORChamferInit.h"

#include "KORChamferDistAngleInitSystem.h"
#include "KORChamferDistDistInitSystem.h"
#include "KORChamferGeometry.h"
#include "KORChamferTool.h"
#include "Frame/KORCurveTypeCodes.h"
#include "Frame/KORSurfaceRepresentation.h"
#include "Frame/KORSurfaceTypeCodes.h"
#include "KORMath3x3Matrix.h"
#include "KORMathNxNFullMatrix.h"
#include "KORMathAttrList.h"
#include "KORMathAttrNames.h"
#include "KORMathAttrString.h"
#include "KORMathFunctionX.h"
#include "KORMathIntervalND.h"
#include "KORPCurve.h"
#include "KORSurface.h"

#include <algorithm>
#include <cmath>

namespace
{
// A root of the affine start system is taken inside the box within this fraction of (width + 1) of
// each unknown, and outside beyond the larger one; between them the general search decides, as it
// merges roots near its box with a tolerance of its own.
constexpr double kChamferAffineInside = 1e-12;
constexpr double kChamferAffineOutside = 1e-6;
// The residual of the affine root, relative to the values the system takes over the box: above it
// the system is not affine after all.
constexpr double kChamferAffineResidual = 1e-12;

bool KORChamferIsPlane(const KORSurface* iSurface)
{
  return KORRepresentationOf(iSurface)->IsATypeOf(KORSurfaceTypeCode::Plane);
}

double KORChamferMaxNorm(const double* iValues)
{
  return std::max({std::fabs(iValues[0]), std::fabs(iValues[1]), std::fabs(iValues[2])});
}

// The values and the Jacobian of the start system at iX.
KORMath3x3Matrix KORChamferJacobianAt(const KORChamferInitSystem& iSystem, const double* iX, double* oF)
{
  KORMathNxNFullMatrix jacobian(3);
  iSystem.Eval(iX, oF, &jacobian);
  KORMath3x3Matrix matrix;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      matrix.SetCoef(i, j, jacobian.GetCoef(i, j));
  return matrix;
}

// A Jacobian far enough from singular for its solve to be trusted: |det| above kChamferAffineRegular
// times the product of the column norms.
constexpr double kChamferAffineRegular = 1e-8;

bool KORChamferIsRegular(const KORMath3x3Matrix& iMatrix)
{
  const double columns =
    iMatrix.GetColumn(0).Norm() * iMatrix.GetColumn(1).Norm() * iMatrix.GetColumn(2).Norm();
  return std::fabs(iMatrix.Determinant()) > kChamferAffineRegular * columns;
}

// x := x - J^-1 F(x), F(x) into oF: false when J is not regular.
bool KORChamferNewtonStep(const KORChamferInitSystem& iSystem, double* ioX, double* oF)
{
  const KORMath3x3Matrix matrix = KORChamferJacobianAt(iSystem, ioX, oF);
  KORMath3x3Matrix inverse;
  if (!KORChamferIsRegular(matrix) || !matrix.Inverse(inverse))
    return false;
  const KORMathVector step = inverse * KORMathVector(oF[0], oF[1], oF[2]);
  ioX[0] -= step.GetX();
  ioX[1] -= step.GetY();
  ioX[2] -= step.GetZ();
  return true;
}

// A Jacobian of rank 2, well conditioned: the unit normal oNormal of its columns' plane.
bool KORChamferRankTwoNormal(const KORMath3x3Matrix& iMatrix, KORMathVector& oNormal)
{
  double best = 0.0;
  for (int i = 0; i < 3; ++i)
  {
    const KORMathVector first = iMatrix.GetColumn(i);
    const KORMathVector second = iMatrix.GetColumn((i + 1) % 3);
    const KORMathVector normal = first ^ second;
    const double norm = normal.Norm();
    if (norm > best && norm > kChamferAffineRegular * first.Norm() * second.Norm())
    {
      best = norm;
      oNormal = normal / norm;
    }
  }
  if (!(best > 0.0))
    return false;
  for (int j = 0; j < 3; ++j)
    if (!(std::fabs(oNormal * iMatrix.GetColumn(j)) <= kChamferAffineResidual * iMatrix.GetColumn(j).Norm()))
      return false;
  return true;
}
} // namespace

KORChamferInit::KORChamferInit(KORSurface* iSurface1, const KORSurLimits& iLimits1, const long& iOrientation1,
                               KORSurface* iSurface2, const KORSurLimits& iLimits2, const long& iOrientation2,
                               KORPCurve* iCurve, const KORCrvLimits& iCurveLimits, const long& iSide,
                               const KORConnectTool* iTool)
  : KORConnectInit(3), _use1(iSurface1), _use2(iSurface2), _limits1(iLimits1), _limits2(iLimits2), _side(iSide)
{
  TakeCurve(iCurve, iCurveLimits);
  _planes = KORChamferIsPlane(iSurface1) && KORChamferIsPlane(iSurface2);
  const long type = iTool ? iTool->GetType() : -1;
  if (type != KORConnectToolType::ChamferDistances && type != KORConnectToolType::ChamferDistanceAngle)
    return;
  const auto* chamfer = static_cast<const KORChamferTool*>(iTool);
  const KORMathFunctionX* u = nullptr;
  const KORMathFunctionX* v = nullptr;
  _curve->GetGlobalEquationUV(u, v);
  double centre1[2];
  double centre2[2];
  KORChamferLimitsMiddle(_limits1, centre1);
  KORChamferLimitsMiddle(_limits2, centre2);
  const KORChamferSurfaceFunctions first(iSurface1);
  const KORChamferSurfaceFunctions second(iSurface2);
  if (type == KORConnectToolType::ChamferDistances)
    _system = std::make_unique<KORChamferDistDistInitSystem>(first.functions, iOrientation1, second.functions,
                                                             iOrientation2, u, v, _side, chamfer->GetFirstValue(),
                                                             chamfer->GetSecondValue(), centre1, centre2);
  else
    _system = std::make_unique<KORChamferDistAngleInitSystem>(first.functions, iOrientation1, second.functions,
                                                              iOrientation2, u, v, _side, chamfer->GetFirstValue(),
                                                              chamfer->GetSecondValue(), centre1, centre2);
}

KORChamferInit::~KORChamferInit() = default;

void KORChamferInit::TakeCurve(KORPCurve* iCurve, const KORCrvLimits& iCurveLimits)
{
  _curveUse.reset();
  _curveUse.emplace(iCurve);
  _curve = iCurve;
  _curveLimits = iCurveLimits;
}

void KORChamferInit::ReleaseCurve()
{
  _curveUse.reset();
  _curve = nullptr;
}

void KORChamferInit::SetCurve(KORPCurve* iCurve, const KORCrvLimits& iCurveLimits)
{
  SetCurve(iCurve, iCurveLimits, _side);
}

void KORChamferInit::SetCurve(KORPCurve* iCurve, const KORCrvLimits& iCurveLimits, const long& iSide)
{
  TakeCurve(iCurve, iCurveLimits);
  _side = iSide;
  if (!_system)
    return;
  const KORMathFunctionX* u = nullptr;
  const KORMathFunctionX* v = nullptr;
  _curve->GetGlobalEquationUV(u, v);
  _system->SetCurve(u, v, _side);
}

KORMathIntervalND KORChamferInit::Box() const
{
  KORMathIntervalND box(3);
  double low = 0.0;
  double high = 0.0;
  _curveLimits.GetExtremities(low, high);
  const KORMathInterval t(low, high);
  if (_side == 2)
  {
    KORChamferSetLimitAxes(_limits1, 0, box);
    box.SetInterval(2, t);
  }
  else
  {
    box.SetInterval(0, t);
    KORChamferSetLimitAxes(_limits2, 1, box);
  }
  return box;
}

long KORChamferInit::Run()
{
  _inits.Reset();
  if (!_system || !_curve)
    return 0;
  const KORMathIntervalND box = Box();
  if (_planes && _curve->IsATypeOf(KORCurveTypeCode::PLine) && RunAffine(box))
    return 0;
  const KORMathAttrString light(AttrSystemLightSingularityTreatment, 1);
  const KORMathAttrList options(light);
  _system->Solve(box, _inits, &options);
  return 0;
}

bool KORChamferInit::RunAffine(const KORMathIntervalND& iBox)
{
  double x[3];
  for (long j = 0; j < 3; ++j)
    x[j] = iBox.GetInterval(j).Middle();
  double f[3];
  const KORMath3x3Matrix jacobian = KORChamferJacobianAt(*_system, x, f);
  if (!KORChamferIsRegular(jacobian))
    return NoAffineRoot(iBox, jacobian, f);
  // Newton's step from the middle of the box lands on the root: the residual there, against the
  // values at the middle, proves the system affine; a second step polishes the root.
  if (!KORChamferNewtonStep(*_system, x, f))
    return false;
  double residual[3];
  if (!KORChamferNewtonStep(*_system, x, residual))
    return false;
  if (!(KORChamferMaxNorm(residual) <= kChamferAffineResidual * (1.0 + KORChamferMaxNorm(f))))
    return false;
  // Inside the box within the inner tolerance, the root is kept, brought into the box; beyond the
  // outer one it is not a root of the box.
  bool outside = false;
  for (long j = 0; j < 3; ++j)
  {
    const KORMathInterval range = iBox.GetInterval(j);
    const double gap = range.DistanceTo(x[j]);
    const double width = range.Width() + 1.0;
    if (gap > kChamferAffineOutside * width)
      outside = true;
    else if (gap > kChamferAffineInside * width)
      return false;
  }
  if (outside)
    return true;
  for (long j = 0; j < 3; ++j)
    x[j] = std::clamp(x[j], iBox.GetInterval(j).GetLow(), iBox.GetInterval(j).GetHigh());
  _inits.AddPoint(x);
  return true;
}

bool KORChamferInit::NoAffineRoot(const KORMathIntervalND& iBox, const KORMath3x3Matrix& iJacobian,
                                  const double* iMiddleValues) const
{
  // A Jacobian of rank 2 (the curve runs along the chamfer): F . w, w normal to the columns, is
  // constant; clearly away from 0 at the middle and the same at two opposite corners, no root.
  KORMathVector normal;
  if (!KORChamferRankTwoNormal(iJacobian, normal))
    return false;
  const double scale = 1.0 + KORChamferMaxNorm(iMiddleValues);
  const double along = normal * KORMathVector(iMiddleValues[0], iMiddleValues[1], iMiddleValues[2]);
  if (!(std::fabs(along) > kChamferAffineOutside * scale))
    return false;
  for (int corner = 0; corner < 2; ++corner)
  {
    double x[3];
    for (long j = 0; j < 3; ++j)
      x[j] = corner == 0 ? iBox.GetInterval(j).GetLow() : iBox.GetInterval(j).GetHigh();
    double f[3];
    _system->Eval(x, f);
    const double there = normal * KORMathVector(f[0], f[1], f[2]);
    if (!(std::fabs(there - along) <= kChamferAffineResidual * (scale + KORChamferMaxNorm(f))))
      return false;
  }
  return true;
}

KORBoolean KORChamferInit::Reconverge(double* ioPoint)
{
  if (!_system)
    return 0;
  return _system->SolveSafeNewton(Box(), ioPoint) ? 1 : 0;
}

void KORChamferInit::ToTrackPoint(const double* iPoint, double* oTrackPoint) const
{
  if (_system)
    _system->ToTrackPoint(iPoint, oTrackPoint);
}
