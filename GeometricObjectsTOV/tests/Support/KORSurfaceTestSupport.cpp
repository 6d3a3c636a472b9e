#include "KORSurfaceTestSupport.h"

#include "KORSurEvalCommand.h"
#include "KORTOVOutput.h"
#include "KORTOVTestGeometry.h"
#include "KORTOVTypeCodes.h"
#include "TIE_KORSurface.h"

#include <algorithm>
#include <cmath>

KORImplementClass(KORTestPolySurfaceTOV, DataExtension, KORSurfaceTOV, GeometricObjectsTOV)
KORImplementTIE(KORSurface, KORTestPolySurfaceTOV)

// --- Helpers -----------------------------------------------------------------------------------

KORSurfaceSample KORSurfaceEvalAt(const KORSurface* iSurface, const KORSurParam& iParam)
{
  KORSurfaceSample sample;
  iSurface->EvalPoint(iParam, sample.point);
  iSurface->EvalFirstDeriv(iParam, sample.du, sample.dv);
  iSurface->EvalSecondDeriv(iParam, sample.duu, sample.duv, sample.dvv);
  iSurface->EvalThirdDeriv(iParam, sample.duuu, sample.duuv, sample.duvv, sample.dvvv);
  iSurface->EvalNormal(iParam, sample.normal);
  return sample;
}

KORSurfaceSample KORSurfaceEvalAt(const KORSurface* iSurface, double iU, double iV)
{
  return KORSurfaceEvalAt(iSurface, KORSurfaceParamAt(iSurface, iU, iV));
}

KORSurParam KORSurfaceParamAt(const KORSurface* iSurface, double iU, double iV)
{
  KORSurParam param;
  iSurface->CreateParam(iU, iV, param);
  return param;
}

KORMathPoint KORSurfacePointAt(const KORSurface* iSurface, double iU, double iV)
{
  KORMathPoint point;
  iSurface->EvalPoint(KORSurfaceParamAt(iSurface, iU, iV), point);
  return point;
}

std::string KORSurfaceDumpOf(const KORBaseUnknown* iGeometry)
{
  KORTOVOutput out;
  out.CollectString();
  KORTOVObject::GetImpl(iGeometry)->Dump(out);
  return out.GetString();
}

KORMathPolynomXY KORTestQuadratic(double iConstant, double iU, double iV, double iUU, double iUV, double iVV)
{
  // Rows by degree in u: (1, v, v^2), (u, u v, u v^2), (u^2, u^2 v, u^2 v^2).
  const double coefficients[9] = {iConstant, iV, iVV, iU, iUV, 0.0, iUU, 0.0, 0.0};
  return KORMathPolynomXY(2, 2, coefficients);
}

namespace
{
double PolySurfaceBinomial(long iN, long iK)
{
  double value = 1.0;
  for (long i = 1; i <= iK; ++i)
    value = value * static_cast<double>(iN - iK + i) / static_cast<double>(i);
  return value;
}

// P(s + iA, t + iB) as a polynomial in (s, t).
KORMathPolynomXY PolySurfaceShiftedPolynom(const KORMathPolynomXY& iPolynom, double iA, double iB)
{
  const long degreeX = iPolynom.GetDegreeX();
  const long degreeY = iPolynom.GetDegreeY();
  std::vector<double> shifted(static_cast<std::size_t>((degreeX + 1) * (degreeY + 1)), 0.0);
  for (long k = 0; k <= degreeX; ++k)
    for (long l = 0; l <= degreeY; ++l)
      for (long i = 0; i <= k; ++i)
        for (long j = 0; j <= l; ++j)
          shifted[static_cast<std::size_t>(i * (degreeY + 1) + j)] +=
            iPolynom.GetCoefficient(k, l) * PolySurfaceBinomial(k, i) * std::pow(iA, static_cast<double>(k - i)) *
            PolySurfaceBinomial(l, j) * std::pow(iB, static_cast<double>(l - j));
  return KORMathPolynomXY(degreeX, degreeY, shifted.data());
}

KORKnotVector PolySurfaceDegreeOneKnots(const std::vector<double>& iKnots)
{
  return KORKnotVector(0, static_cast<long>(iKnots.size()), iKnots.data(), 0, 0);
}
} // namespace

// --- Polynomial surface ------------------------------------------------------------------------

KORTestPolySurfaceTOV::KORTestPolySurfaceTOV(const KORMathPolynomXY iCoordinates[3], const std::vector<double>& iKnotsU,
                                             const std::vector<double>& iKnotsV, double iVMin, double iVMax)
  : _coordinates{iCoordinates[0], iCoordinates[1], iCoordinates[2]}
  , _knotsU(PolySurfaceDegreeOneKnots(iKnotsU))
  , _knotsV(iKnotsV.empty() ? nullptr : std::make_unique<KORKnotVector>(PolySurfaceDegreeOneKnots(iKnotsV)))
  , _vMin(iKnotsV.empty() ? iVMin : iKnotsV.front())
  , _vMax(iKnotsV.empty() ? iVMax : iKnotsV.back())
  , _limits{iKnotsU.front(), _vMin, iKnotsU.back(), _vMax}
  , _reference(this)
{
  SetInterface(CreateTIEKORSurfaceKORTestPolySurfaceTOV(this));
}

KORTestPolySurfaceTOV::~KORTestPolySurfaceTOV() = default;

int KORTestPolySurfaceTOV::IsATypeOf(unsigned int iTypeCode) const
{
  return KORTOVIsATypeOf(0x06F00004u, iTypeCode);
}

void KORTestPolySurfaceTOV::ExtrapolateU(long iAdded, bool iBefore) { KORPolylineExtrapolKnots(_knotsU, iAdded, iBefore); }

KORMathPoint KORTestPolySurfaceTOV::PointAt(double iU, double iV) const
{
  return KORMathPoint(_coordinates[0].Eval(iU, iV), _coordinates[1].Eval(iU, iV), _coordinates[2].Eval(iU, iV));
}

void KORTestPolySurfaceTOV::Globals(const KORSurParam& iParam, double& oU, double& oV) { iParam.GetParams(oU, oV); }

void KORTestPolySurfaceTOV::SetLimits(const KORSurLimits& iLimits)
{
  iLimits.GetExtremities(_limits[0], _limits[1], _limits[2], _limits[3]);
  IsTrimmed();
}

void KORTestPolySurfaceTOV::GetMaxLimits(KORSurLimits& oLimits) const
{
  const double* knots = nullptr;
  _knotsU.GetKnots(knots);
  oLimits.SetExtremities(knots[0], _vMin, knots[_knotsU.GetNumberOfKnots() - 1], _vMax, &_reference);
}

KORSurLimits KORTestPolySurfaceTOV::GetMaxLimits() const
{
  KORSurLimits limits;
  GetMaxLimits(limits);
  return limits;
}

void KORTestPolySurfaceTOV::GetStartLimit(KORSurParam& oParam) const
{
  oParam = KORSurParam(_limits[0], _limits[1], &_reference);
}

KORSurParam KORTestPolySurfaceTOV::GetStartLimit() const { return KORSurParam(_limits[0], _limits[1], &_reference); }

void KORTestPolySurfaceTOV::GetEndLimit(KORSurParam& oParam) const
{
  oParam = KORSurParam(_limits[2], _limits[3], &_reference);
}

KORSurParam KORTestPolySurfaceTOV::GetEndLimit() const { return KORSurParam(_limits[2], _limits[3], &_reference); }

void KORTestPolySurfaceTOV::GetInternalMaxLimits(long iPatchU, long iPatchV, KORSurLimits& oLimits) const
{
  double uStart = 0.0;
  double uEnd = 0.0;
  _knotsU.GetInternalExtremities(iPatchU, uStart, uEnd);
  double vStart = _vMin;
  double vEnd = _vMax;
  if (_knotsV)
    _knotsV->GetInternalExtremities(iPatchV, vStart, vEnd);
  oLimits.SetExtremities(KORParamData{uStart, iPatchU}, KORParamData{vStart, iPatchV}, KORParamData{uEnd, iPatchU},
                         KORParamData{vEnd, iPatchV}, &_reference);
}

KORSurLimits KORTestPolySurfaceTOV::GetInternalMaxLimits(long iPatchU, long iPatchV) const
{
  KORSurLimits limits;
  GetInternalMaxLimits(iPatchU, iPatchV, limits);
  return limits;
}

void KORTestPolySurfaceTOV::GetEquationsSize(long& oOffsetU, long& oNbU, long& oOffsetV, long& oNbV,
                                             long& oNbAux) const
{
  oOffsetU = _knotsU.GetIndexOffset();
  oNbU = _knotsU.GetNumberOfArcs();
  oOffsetV = _knotsV ? _knotsV->GetIndexOffset() : 0;
  oNbV = _knotsV ? _knotsV->GetNumberOfArcs() : 1;
  oNbAux = _auxiliaryCount;
}

void KORTestPolySurfaceTOV::GetNumberOfComponent(long& oNbU, long& oNbV) const
{
  oNbU = _knotsU.GetNumberOfArcs();
  oNbV = _knotsV ? _knotsV->GetNumberOfArcs() : 1;
}

void KORTestPolySurfaceTOV::CreateLocalEquation(long iPatchU, long iPatchV, const KORMathFunctionXY*& oX,
                                                const KORMathFunctionXY*& oY, const KORMathFunctionXY*& oZ) const
{
  double a = 0.0;
  double b = 0.0;
  _knotsU.ConvertLocalToGlobalParameter(0.0, iPatchU, a);
  if (_knotsV)
    _knotsV->ConvertLocalToGlobalParameter(0.0, iPatchV, b);
  oX = new KORMathPolynomXY(PolySurfaceShiftedPolynom(_coordinates[0], a, b));
  oY = new KORMathPolynomXY(PolySurfaceShiftedPolynom(_coordinates[1], a, b));
  oZ = new KORMathPolynomXY(PolySurfaceShiftedPolynom(_coordinates[2], a, b));
  ++_equationsBuilt;
}

void KORTestPolySurfaceTOV::EvalPoint(const KORSurParam& iParam, KORMathPoint& oPoint) const
{
  double u = 0.0;
  double v = 0.0;
  Globals(iParam, u, v);
  oPoint = PointAt(u, v);
}

void KORTestPolySurfaceTOV::EvalFirstDeriv(const KORSurParam& iParam, KORMathVector& oDu, KORMathVector& oDv) const
{
  double u = 0.0;
  double v = 0.0;
  Globals(iParam, u, v);
  const auto& c = _coordinates;
  oDu = KORMathVector(c[0].EvalFirstDerivX(u, v), c[1].EvalFirstDerivX(u, v), c[2].EvalFirstDerivX(u, v));
  oDv = KORMathVector(c[0].EvalFirstDerivY(u, v), c[1].EvalFirstDerivY(u, v), c[2].EvalFirstDerivY(u, v));
}

void KORTestPolySurfaceTOV::EvalSecondDeriv(const KORSurParam& iParam, KORMathVector& oDuu, KORMathVector& oDuv,
                                            KORMathVector& oDvv) const
{
  double u = 0.0;
  double v = 0.0;
  Globals(iParam, u, v);
  const auto& c = _coordinates;
  oDuu = KORMathVector(c[0].EvalSecondDerivX2(u, v), c[1].EvalSecondDerivX2(u, v), c[2].EvalSecondDerivX2(u, v));
  oDuv = KORMathVector(c[0].EvalSecondDerivXY(u, v), c[1].EvalSecondDerivXY(u, v), c[2].EvalSecondDerivXY(u, v));
  oDvv = KORMathVector(c[0].EvalSecondDerivY2(u, v), c[1].EvalSecondDerivY2(u, v), c[2].EvalSecondDerivY2(u, v));
}

void KORTestPolySurfaceTOV::EvalThirdDeriv(const KORSurParam& iParam, KORMathVector& oDuuu, KORMathVector& oDuuv,
                                           KORMathVector& oDuvv, KORMathVector& oDvvv) const
{
  double u = 0.0;
  double v = 0.0;
  Globals(iParam, u, v);
  const auto& c = _coordinates;
  oDuuu = KORMathVector(c[0].EvalThirdDerivX3(u, v), c[1].EvalThirdDerivX3(u, v), c[2].EvalThirdDerivX3(u, v));
  oDuuv = KORMathVector(c[0].EvalThirdDerivX2Y(u, v), c[1].EvalThirdDerivX2Y(u, v), c[2].EvalThirdDerivX2Y(u, v));
  oDuvv = KORMathVector(c[0].EvalThirdDerivXY2(u, v), c[1].EvalThirdDerivXY2(u, v), c[2].EvalThirdDerivXY2(u, v));
  oDvvv = KORMathVector(c[0].EvalThirdDerivY3(u, v), c[1].EvalThirdDerivY3(u, v), c[2].EvalThirdDerivY3(u, v));
}

void KORTestPolySurfaceTOV::EvalNormal(const KORSurParam& iParam, KORMathDirection& oNormal) const
{
  KORSurfaceTOV::EvalNormal(iParam, oNormal);
  if (_reverseNormal)
    oNormal = KORMathDirection(-KORMathVector(oNormal));
}

KORSurface::KORSolutionDiagnostic KORTestPolySurfaceTOV::GetParam(const KORMathPoint& iPoint, KORSurParam& oParam,
                                                                  const KORSurLimits& iLimits) const
{
  if (!_invertible)
    return KORSurfaceTOV::GetParam(iPoint, oParam, iLimits);
  CreateParam(iPoint.GetX(), iPoint.GetY(), oParam);
  return KORSurface::KOROneSolution;
}

// --- Fixture -----------------------------------------------------------------------------------

KORTestPolySurfaceTOV* KORSurfaceTest::NewPolySurface(const KORMathPolynomXY iCoordinates[3],
                                                      const std::vector<double>& iKnotsU,
                                                      const std::vector<double>& iKnotsV, double iVMin, double iVMax)
{
  auto* surface = new KORTestPolySurfaceTOV(iCoordinates, iKnotsU, iKnotsV, iVMin, iVMax);
  KORTOVAddToContainer(_working, surface, KORTOVExplicit);
  return surface;
}
