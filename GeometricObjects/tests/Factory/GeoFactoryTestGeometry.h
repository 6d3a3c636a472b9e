#ifndef GeoFactoryTestGeometry_h
#define GeoFactoryTestGeometry_h

#include "KORClassMacros.h"
#include "KORContactCurve.h"
#include "KORCrvEvalCommand.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCrvParamRefMonoArc.h"
#include "KOREdgeCurve.h"
#include "KORLine.h"
#include "KORMathBox.h"
#include "KORMathDirection.h"
#include "KORMathPlane.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"
#include "KORMathVector2D.h"
#include "KORPCurve.h"
#include "KORPlane.h"
#include "KORPointOnEdgeCurve.h"
#include "KORRuledSurface.h"
#include "KORSetOfCrvParams.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORSurParamRefMonoPatch.h"

#include <algorithm>
#include <vector>

// Test-only geometry for the factory's creation overloads: each class answers the operations those
// overloads call from data the test sets, and every other operation with a default value.

// Parameters of the test curves: the global value is the local value on arc 1.
inline const KORCrvParamRefMonoArc kGeoFactoryCurveReference;
inline const KORSurParamRefMonoPatch kGeoFactorySurfaceReference;

inline KORCrvParam GeoFactoryCrvParam(double iValue) { return KORCrvParam(iValue, &kGeoFactoryCurveReference); }
inline KORCrvLimits GeoFactoryCrvLimits(double iLow, double iHigh)
{
  return KORCrvLimits(iLow, iHigh, &kGeoFactoryCurveReference);
}
inline KORSurParam GeoFactorySurParam(double iU, double iV)
{
  return KORSurParam(iU, iV, &kGeoFactorySurfaceReference);
}
inline KORSurLimits GeoFactorySurLimits(double iLowU, double iLowV, double iHighU, double iHighV)
{
  return KORSurLimits(GeoFactorySurParam(iLowU, iLowV), GeoFactorySurParam(iHighU, iHighV), KORNoVerification);
}

// Modeler-object and geometry operations: the type codes IsATypeOf answers, a container, a clone image.
class GeoFactoryTestObject : public KORBaseUnknown
{
public:
  std::vector<unsigned int> typeCodes;
  KORGeoFactory* container = nullptr;
  KORITOVObject* cloneImage = nullptr;

  int IsATypeOf(unsigned int iCode) const
  {
    return std::find(typeCodes.begin(), typeCodes.end(), iCode) != typeCodes.end() ? 1 : 0;
  }
  KORGeoFactory* GetContainer() const { return container; }
  KORITOVObject* Clone(KORCloneManager&) const { return cloneImage; }
  unsigned long GetPersistentTag() const { return 0; }
  // ITOVObject.
  void Completed(unsigned char, const char* const) {}
  short IsModifiable() const { return {}; }
  unsigned long GetUseCount() const { return {}; }
  void SetMode(KORTOVMode) {}
  long IsExplicit() const { return {}; }
  void GetLinks(KORListPtrKORITOVObject&, KORTOVLinkType, KORRawCollint*, KORListValKORString*) const {}
  int Check() { return {}; }
  int PutAttribute(int, void*, int, int) { return {}; }
  long PutAttribute(KORTOVAttribute*) { return {}; }
  const void* GetAttribute(int, int&) const { return {}; }
  KORTOVAttribute* GetAttribute(const KORTOVAttrId*) const { return {}; }
  long ReleaseAttribute(KORTOVAttribute*) { return {}; }
  void GetListAttribute(KORListPtrKORTOVAttribute&, const KORTOVAttrId*) const {}
  void GetNextAttribute(KORTOVAttribute*, KORTOVAttribute*&) const {}
  void GetAllLinks(KORListPtrKORGeometry&) const {}
  void SetExplicit() {}
  int DeleteAttribute(int) { return {}; }
  void DeleteAllAttribute() {}
  // Geometry.
  KORMathBox GetBoundingBox() const { return {}; }
  void GetBoundingBox(KORMathBox&) const {}
  void Move3D(KORTransfoManager&) {}
  KORGeometry* CloneAndMove3D(KORTransfoManager&) { return dynamic_cast<KORGeometry*>(cloneImage); }
  unsigned char IsDeepConfused(KORTransfoManager&, const KORGeometry*) const { return {}; }
  void ApplyTransformation(const KORMathTransformation&) {}
};

// A straight curve: the point of parameter t is origin + t direction. It serves as a line, an edge
// curve (its components are the curves given, mapped onto each other by the identity), a contact curve
// and a curve in a parameter plane (its 3D curve is the one given).
class GeoFactoryTestCurve : public GeoFactoryTestObject
{
  KORDeclareClass public : KORMathPoint origin;
  KORMathDirection direction;
  KORCrvLimits limits = GeoFactoryCrvLimits(0., 1.);
  KORCrvLimits maxLimits = GeoFactoryCrvLimits(0., 1.);
  unsigned char closed = 0;
  const KORKnotVector* knotVector = nullptr;
  // Points whose parameter is not found.
  std::vector<KORMathPoint> unreachable;
  // Curves that IsContaining answers for.
  std::vector<const KORCurve*> contained;
  std::vector<const KORCurve*> components;
  double maxGap = 0.;
  KORSurface* surface = nullptr;
  KORCurve* curve3D = nullptr;
  KORCrvParam endsOn3D[2];
  std::vector<KORCrvParam> endsAsked;

  // Curve.
  KORCrvLimits GetLimits() const { return limits; }
  void GetLimits(KORCrvLimits& oLimits) const { oLimits = limits; }
  KORCrvLimits GetMaxLimits() const { return maxLimits; }
  void GetMaxLimits(KORCrvLimits& oLimits) const { oLimits = maxLimits; }
  void SetLimits(const KORCrvLimits& iLimits) { limits = iLimits; }
  KORCrvParam GetStartLimit() const { return limits.GetStartParam(); }
  void GetStartLimit(KORCrvParam& oParam) const { oParam = limits.GetStartParam(); }
  KORCrvParam GetEndLimit() const { return limits.GetEndParam(); }
  void GetEndLimit(KORCrvParam& oParam) const { oParam = limits.GetEndParam(); }
  KORCurve::KORSolutionDiagnostic GetParam(const KORMathPoint& iPoint, KORCrvParam& oParam, const KORCrvLimits&) const
  {
    return GetParam(iPoint, oParam);
  }
  KORCurve::KORSolutionDiagnostic GetParam(const KORMathPoint& iPoint, KORCrvParam& oParam) const
  {
    for (const KORMathPoint& point : unreachable)
      if (point.DistanceTo(iPoint) < 1e-12)
        return KORCurve::KORNoSolution;
    oParam = GeoFactoryCrvParam((iPoint - origin) * direction);
    return KORCurve::KOROneSolution;
  }
  KORMathPoint PointAt(double iT) const { return origin + iT * direction; }
  void Eval(const KORCrvLimits&, long, KORMathSetOfPoints*&, KORMathSetOfVectors*&, KORMathSetOfVectors*&) const {}
  void Eval(const KORCrvParam& iParam, const KORCrvEvalCommand&, KORMathPoint* oPoint, KORMathVector*, KORMathVector*,
            KORMathVector*) const
  {
    if (oPoint)
      *oPoint = PointAt(iParam.GetParam());
  }
  void Eval(const KORCrvLimits&, long, const KORCrvEvalCommand&, KORCrvEvalResult&) const {}
  void Eval(const KORCrvParam&, const KORCrvEvalCommand&, KORCrvEvalLocal&) const {}
  unsigned char IsClosed() const { return closed; }
  const KORKnotVector* GetKnotVector() const { return knotVector; }
  unsigned char IsContaining(const KORCurve* iOther) const
  {
    return std::find(contained.begin(), contained.end(), iOther) != contained.end() ? 1 : 0;
  }
  // Curve.
  KORCrvParam CreateParam(const double&) const { return {}; }
  KORCrvParam CreateParam(const double&, const long&) const { return {}; }
  void CreateParam(double, long, KORCrvParam&) const {}
  void CreateParam(double, KORCrvParam&) const {}
  const KORCrvParamReference* GetParamReference() const { return {}; }
  long GetNumberOfComponent() const { return {}; }
  KORCrvLimits GetInternalMaxLimits(long) const { return {}; }
  void GetInternalMaxLimits(long, KORCrvLimits&) const {}
  KORCrvLimits GetInternalLimits(long) const { return {}; }
  void GetInternalLimits(long, KORCrvLimits&) const {}
  void Lock() {}
  void Unlock() {}
  void GetEquation(long, const KORMathFunctionX*&, const KORMathFunctionX*&, const KORMathFunctionX*&) const {}
  void GetGlobalEquation(const KORMathFunctionX*&, const KORMathFunctionX*&, const KORMathFunctionX*&) const {}
  unsigned char IsInvariant(const KORMathTransformation&, KORMathTransformation1D*) const { return {}; }
  unsigned char IsConfused(const KORMathTransformation&, const KORCurve*, KORMathTransformation1D*) const { return {}; }
  KORMathBox GetInternalMaxBoundingBox(long) const { return {}; }
  void GetInternalMaxBoundingBox(long, KORMathBox&) const {}
  KORMathBox GetInternalBoundingBox(long) const { return {}; }
  void GetInternalBoundingBox(long, KORMathBox&) const {}
  const KORMathBox* GetInternalMaxBoundingBoxes(long&, long&) const { return nullptr; }
  void GetBox(const KORCrvLimits&, KORMathBox&) const {}
  KORMathCurve* GetMathCurve() const { return {}; }
  unsigned char HasMathCurve() const { return {}; }
  const KORCurve* GetGeometricRep(KORCrvLimits&, short&) const { return {}; }
  KORCurve::KORProjectionDiagnostic CreateProjection(KORPlane*, KORPCurve*&, KORSetOfCrvParams*,
                                                     KORSetOfCrvParams*) const
  {
    return {};
  }
  KORGeometry* GetOwner() const { return {}; }
  KORMathPoint EvalPoint(const KORCrvParam&) const { return {}; }
  KORMathVector EvalFirstDeriv(const KORCrvParam&) const { return {}; }
  KORMathVector EvalSecondDeriv(const KORCrvParam&) const { return {}; }
  KORMathVector EvalThirdDeriv(const KORCrvParam&) const { return {}; }
  KORCrvLimits GetOriginalLimits() const { return {}; }
  void OpenEquation() const {}
  void CloseEquation() const {}

  // Line.
  KORMathPoint GetOrigin() const { return origin; }
  void GetOrigin(KORMathPoint& oOrigin) const { oOrigin = origin; }
  KORMathDirection GetDirection() const { return direction; }
  void GetDirection(KORMathDirection& oDirection) const { oDirection = direction; }

  // Edge curve, contact curve, curve in a parameter plane.
  const KORCurve* Next(const KORCurve* iPrevious) const
  {
    if (!iPrevious)
      return components.empty() ? nullptr : components.front();
    const auto found = std::find(components.begin(), components.end(), iPrevious);
    return found == components.end() || found + 1 == components.end() ? nullptr : *(found + 1);
  }
  KORCrvParam GetEquivalentPoint(const KORCrvParam& iParam, const KORCurve*, const KORCurve*, short) const
  {
    return iParam;
  }
  void GetEquivalentPoint(const KORCrvParam& iParam, const KORCurve*, const KORCurve*, KORCrvParam& oParam, short) const
  {
    oParam = iParam;
  }
  short GetRelativeOrientation(const KORCurve*) const { return 1; }
  double GetMaxGap() const { return maxGap; }
  KORSurface* GetSurface() const { return surface; }
  void SetSurface(KORSurface* iSurface) { surface = iSurface; }
  KORCurve* Create3DCurve(KORGeoFactory*, KORSetOfCrvParams* iParams, KORSetOfCrvParams* oImageParams) const
  {
    auto* self = const_cast<GeoFactoryTestCurve*>(this);
    self->endsAsked.clear();
    for (long i = 0; i < iParams->GetNumberOfPoints(); ++i)
    {
      KORCrvParam param;
      iParams->GetPoint(i, param);
      self->endsAsked.push_back(param);
    }
    if (curve3D)
    {
      oImageParams->SetReference(&kGeoFactoryCurveReference);
      oImageParams->SetNumberOfPoints(2);
      oImageParams->SetPoint(0, endsOn3D[0]);
      oImageParams->SetPoint(1, endsOn3D[1]);
    }
    return curve3D;
  }
  // Line.
  void Set(const KORMathPoint&, const KORMathDirection&) {}
  void Set(const KORMathPoint&, const KORMathPoint&) {}
  void SetOrigin(const KORMathPoint&) {}
  void SetDirection(const KORMathDirection&) {}
  // EdgeCurve.
  const KORPCurve* NextOnSupport(const KORCurve*, const KORSurface*) const { return {}; }
  const KORCurve* NextThru(const KORCurve*) const { return {}; }
  void GetEquivalentParam(long, const KORCurve** const, const KORCrvParam* const, KORCrvParam&) const {}
  KOREdgeCurve::KORCompareDiagnostic Compare(long, const KORCurve** const, const KORCrvParam* const, KORCrvParam&,
                                             double*) const
  {
    return {};
  }
  unsigned char CheckGeometry(KORPointOnEdgeCurve*, KORPointOnEdgeCurve*, double, KORMK_CHECKUP*) const { return {}; }
  KORCurve* Simplify(KORSurface*, KORSurface*, KORMathFunctionX*&) const { return {}; }
  KORMapX* GetMapX(const KORCurve*, const KORCurve*) const { return {}; }
  KORMapX* GetMapX(const KORCurve*) const { return {}; }
  void SetMapX(const KORMapX*) {}
  KORCurve* GetRefCurve() const { return {}; }
  void UpdateMapX() {}
  short GetSharpness(const KORPCurve*, const KORPCurve*, short*, short*) const { return {}; }
  void SetSharpness(const KORPCurve*, const KORPCurve*, short, short) {}
  KORMathFunctionX* GetParamMap(const KORCurve*, const KORCurve*) const { return {}; }
  // ContactCurve.
  // PCurve.
  KORCurve::KORSolutionDiagnostic GetParamFromUV(const KORSurParam&, KORCrvParam&) const { return {}; }
  void EvalUV(const KORCrvParam&, const KORCrvEvalCommand&, KORSurParam*, KORMathVector2D*, KORMathVector2D*,
              KORMathVector2D*) const
  {}
  void OpenEquationUV() const {}
  void CloseEquationUV() const {}
  void GetEquationUV(long, const KORMathFunctionX*&, const KORMathFunctionX*&) const {}
  void GetGlobalEquationUV(const KORMathFunctionX*&, const KORMathFunctionX*&) const {}
  KORSurLimits GetBoundingBoxUV(const KORCrvLimits&) const { return {}; }
  KORSurLimits GetBoundingBoxUV() const { return {}; }
  void GetBoundingBoxUV(const KORCrvLimits&, KORSurLimits&) const {}
  void GetBoundingBoxUV(KORSurLimits&) const {}
  KORSurLimits GetInternalBoundingBoxUV(long) const { return {}; }
  void GetInternalBoundingBoxUV(long, KORSurLimits&) const {}
  void GetInternalMaxBoundingBoxUV(long, KORSurLimits&) const {}
  double GetPrecisionUV(const KORCrvLimits&) const { return {}; }
  unsigned char IsInvariantUV(const KORMathTransformation2D&, KORMathTransformation1D*) const { return {}; }
  KORPCurve::KORCreationDiagnostic CreateEquivalentPCurve(KORMathTransformation2D*, KORSurface*, KORPCurve*&,
                                                          KORMathTransformation1D&) const
  {
    return {};
  }
  KORCurve* GetCurve() const { return {}; }
  KORSurParam EvalPointUV(const KORCrvParam&) const { return {}; }
  KORMathVector2D EvalFirstDerivUV(const KORCrvParam&) const { return {}; }
  KORMathVector2D EvalSecondDerivUV(const KORCrvParam&) const { return {}; }
  KORMathVector2D EvalThirdDerivUV(const KORCrvParam&) const { return {}; }
};

// A plane: the point of parameter (u, v) is origin + (u first + v second) / scale (orthonormal directions). It
// also serves as a ruled surface whose profiles are the curves given.
class GeoFactoryTestPlane : public GeoFactoryTestObject
{
  KORDeclareClass public : KORMathPlane plane;
  KORSurLimits limits = GeoFactorySurLimits(0., 0., 1., 1.);
  KORSurLimits maxLimits = GeoFactorySurLimits(0., 0., 1., 1.);

  // Parameters are the plane's coordinates times this scale.
  double scale = 1.;
  bool findsPoints = true;
  KORCurve* profiles[2] = {nullptr, nullptr};
  double profileValues[2] = {0., 0.};

  KORSurLimits GetLimits() const { return limits; }
  void GetLimits(KORSurLimits& oLimits) const { oLimits = limits; }
  KORSurLimits GetMaxLimits() const { return maxLimits; }
  void GetMaxLimits(KORSurLimits& oLimits) const { oLimits = maxLimits; }
  void SetLimits(const KORSurLimits& iLimits) { limits = iLimits; }
  KORSurParam GetStartLimit() const { return limits.GetStartParam(); }
  void GetStartLimit(KORSurParam& oParam) const { oParam = limits.GetStartParam(); }
  KORSurParam GetEndLimit() const { return limits.GetEndParam(); }
  void GetEndLimit(KORSurParam& oParam) const { oParam = limits.GetEndParam(); }
  KORSurface::KORSolutionDiagnostic GetParam(const KORMathPoint& iPoint, KORSurParam& oParam, const KORSurLimits&) const
  {
    return GetParam(iPoint, oParam);
  }
  KORSurface::KORSolutionDiagnostic GetParam(const KORMathPoint& iPoint, KORSurParam& oParam) const
  {
    if (!findsPoints)
      return KORSurface::KORNoSolution;
    const KORMathVector offset = iPoint - plane.GetOrigin();
    oParam =
      GeoFactorySurParam(scale * (offset * plane.GetFirstDirection()), scale * (offset * plane.GetSecondDirection()));
    return KORSurface::KOROneSolution;
  }
  KORMathPoint EvalPoint(const KORSurParam& iParam) const
  {
    return plane.EvalPoint(iParam.GetParamU() / scale, iParam.GetParamV() / scale);
  }
  void EvalPoint(const KORSurParam& iParam, KORMathPoint& oPoint) const { oPoint = EvalPoint(iParam); }
  KORSurParam CreateParam(const double&, const long&, const double&, const long&) const { return {}; }
  KORSurParam CreateParam(const double& iU, const double& iV) const { return GeoFactorySurParam(iU, iV); }
  void CreateParam(const double&, const long&, const double&, const long&, KORSurParam&) const {}
  void CreateParam(const double& iU, const double& iV, KORSurParam& oParam) const
  {
    oParam = GeoFactorySurParam(iU, iV);
  }
  KORMathPlane GetAxis() const { return plane; }
  void GetAxis(KORMathPoint&, KORMathDirection&, KORMathDirection&) const {}
  void GetAxis(KORMathPlane& oPlane) const { oPlane = plane; }
  // Ruled surface.
  void CreateProfiles(KORGeoFactory*, KORCurve*& oFirst, double& oFirstValue, KORCurve*& oSecond,
                      double& oSecondValue) const
  {
    oFirst = profiles[0];
    oFirstValue = profileValues[0];
    oSecond = profiles[1];
    oSecondValue = profileValues[1];
  }
  // Surface.
  void GetBox(const KORSurLimits&, KORMathBox&) const {}
  void EvalFirstDeriv(const KORSurParam&, KORMathVector&, KORMathVector&) const {}
  void EvalSecondDeriv(const KORSurParam&, KORMathVector&, KORMathVector&, KORMathVector&) const {}
  void EvalThirdDeriv(const KORSurParam&, KORMathVector&, KORMathVector&, KORMathVector&, KORMathVector&) const {}
  KORMathDirection EvalNormal(const KORSurParam&) const { return {}; }
  void EvalNormal(const KORSurParam&, KORMathDirection&) const {}
  void EvalMultiple(const KORSurLimits&, long, long, const KORSurEvalCommand&, KORSurEvalResult&) const {}
  void EvalLocal(const KORSurParam&, const KORSurEvalCommand&, KORSurEvalLocal&) const {}
  KORCurve* ExtractIsoParametricCurve(KORIsoParameter, const KORSurParam&, KORGeoFactory*) const { return {}; }
  unsigned char IsClosedU() const { return {}; }
  unsigned char IsClosedV() const { return {}; }
  void GetMappingU(KORMathTransformation1D&) const {}
  void GetMappingV(KORMathTransformation1D&) const {}
  short GetOrientation() const { return {}; }
  void SetOrientation(short) {}
  unsigned char IsInvariant(const KORMathTransformation&, KORMathTransformation2D*) const { return {}; }
  unsigned char IsConfused(const KORMathTransformation&, const KORSurface*, KORMathTransformation2D*) const
  {
    return {};
  }
  const KORKnotVector* GetKnotVectorU() const { return {}; }
  const KORKnotVector* GetKnotVectorV() const { return {}; }
  const KORSurParamReference* GetParamReference() const { return {}; }
  KORSurLimits GetInternalLimits(long, long) const { return {}; }
  void GetInternalLimits(long, long, KORSurLimits&) const {}
  KORSurLimits GetInternalMaxLimits(long, long) const { return {}; }
  void GetInternalMaxLimits(long, long, KORSurLimits&) const {}
  KORMathSetOfLongs* GetNumberOfComponent() const { return {}; }
  void GetNumberOfComponent(long&, long&) const {}
  void Lock() {}
  void Unlock() {}
  void GetEquation(long, long, const KORMathFunctionXY*&, const KORMathFunctionXY*&, const KORMathFunctionXY*&) const {}
  void GetGlobalEquation(const KORMathFunctionXY*&, const KORMathFunctionXY*&, const KORMathFunctionXY*&) const {}
  KORMathFunctionRN* GetImplicitEquation() const { return {}; }
  unsigned char HasImplicitEquation() const { return {}; }
  KORMathCurve* GetMathCurve(KORIsoParameter, const KORSurParam&) const { return {}; }
  unsigned char HasMathCurve(KORIsoParameter, const KORSurParam&) const { return {}; }
  KORMathBox GetInternalBoundingBox(long, long) const { return {}; }
  void GetInternalBoundingBox(long, long, KORMathBox&) const {}
  KORMathBox GetInternalMaxBoundingBox(long, long) const { return {}; }
  void GetInternalMaxBoundingBox(long, long, KORMathBox&) const {}
  void GetDirBox(KORMathDirBox&) const {}
  void GetInternalDirBox(long, long, KORMathDirBox&) const {}
  KORSurface::KORSolutionDiagnostic GetParamOnIsopar(const KORMathPoint&, const KORIsoParameter&, const KORSurParam&,
                                                     const KORSurParam&, double&) const
  {
    return {};
  }
  unsigned char Compare(const KORSurParam&, const KORSurParam&) const { return {}; }
  KORIsoParameter IsLinear() const { return {}; }
  KORIsoParameter IsCircular() const { return {}; }
  const KORSurface* GetGeometricRep() const { return {}; }
  KORSurface* CreateOffset(KORGeoFactory*, const double&, const KORSurLimits&, KORMathTransformation2D*&) const
  {
    return {};
  }
  void Eval(const KORSurLimits&, long, KORMathGridOfPoints*, KORMathGridOfVectors*, KORMathGridOfVectors*) const {}
  void OpenEquation() {}
  void CloseEquation() const {}
  // Plane.
  void GetNormal(KORMathPoint&, KORMathVector&) const {}
  void SetAxis(const KORMathPlane&) {}
};

// A point on an edge curve: its own curve and parameter, and its placements (curve, parameter).
class GeoFactoryTestPoint : public GeoFactoryTestObject
{
  KORDeclareClass public : KORMathPoint point;
  KORCurve* curve = nullptr;
  KORCrvParam param;
  std::vector<const KORCurve*> specCurves;
  std::vector<KORCrvParam> specParams;

  KORMathPoint GetMathPoint() const { return point; }
  void GetMathPoint(KORMathPoint& oPoint) const { oPoint = point; }
  KORCrvParam GetParam() const { return param; }
  void GetParam(KORCrvParam& oParam) const { oParam = param; }
  KORCurve* GetCurve() const { return curve; }
  long GetSpecsCount() const { return static_cast<long>(specCurves.size()); }
  void GetSpec(long iIndex, const KORCurve*& oCurve, KORCrvParam& oParam) const
  {
    oCurve = specCurves[static_cast<std::size_t>(iIndex)];
    oParam = specParams[static_cast<std::size_t>(iIndex)];
  }
  // Point.
  void GetCoord(double&, double&, double&) const {}
  double GetX() const { return {}; }
  double GetY() const { return {}; }
  double GetZ() const { return {}; }
  // PointOnCurve.
  void SetParam(const KORCrvParam&) {}
  void SetCurve(KORCurve*) {}
  // PointOnEdgeCurve.
  void Set(long, const KORCurve** const, const KORCrvParam* const, const KOREdgeCurve*) {}
  void CheckPointOnEdgeCurve(double, KORMK_CHECKUP*) {}
  void SetParamOn(const KORCurve*, const KORCrvParam&) {}
  KORCrvParam GetParamOn(const KORCurve*) const { return {}; }
  unsigned char GetParamOn(const KORCurve*, KORCrvParam&) const { return {}; }
};

#endif
