#ifndef KORReflectCurveMk2_h
#define KORReflectCurveMk2_h

#include "KORMathSetOfPointsNDTwoTangents.h"
#include "KORReflectCurve.h"
#include "KORSurLimits.h"

#include <memory>
#include <vector>

class KORCylinder;
class KORMathDirection;
class KORMathFunctionXY;
class KORPlane;
class KORSurface;

// Reflect lines of a surface within limits of its domain: whole-surface or none on a plane, rulings in
// closed form on a cylinder, and on any other surface the curves of N.D = cos a marched in (u, v) from
// start points on the domain's borders and on closed lines inside it. The surface stays locked while
// the operator lives.
class KORReflectCurveMk2 : public KORReflectCurve
{
public:
  KORReflectCurveMk2(KORGeoFactory* iFactory, KORSurface* iSurface, const KORMathDirection& iDirection, double iAngle);
  ~KORReflectCurveMk2() override;

  int Run() override;
  void BeginningCurve() override { _currentCurve = -1; }
  unsigned char NextCurve() override;
  KORPCurve* GetPCurve() override;
  KORCurve* GetCurve() override;
  // 4 without a current curve.
  KORReflectCurveSign GetSignatureOn() override;
  long GetNumberOfPCurves() override { return static_cast<long>(_curves.size()); }
  void SetLimits(KORSurLimits* iLimits) override;
  void BeginningSurface() override { _surfacePosition = 0; }
  unsigned char NextSurface() override;
  // Forgets the curves.
  void Reset() { _curves.clear(); }

private:
  void RunPlane(const KORPlane& iPlane);
  void RunCylinder(const KORCylinder& iCylinder);
  void RunGeneral(bool iTabulated);
  // Pulls the domain off borders that collapse to a point (poles).
  void SearchPoleOnSurface(const KORMathFunctionXY* const iFunctions[3], double ioBounds[4]) const;
  const KORMathSetOfPointsNDTwoTangents& CurrentCurve(const char* iOperation) const;
  // The tangent in space of a parameter-plane tangent at (u, v).
  void SpaceTangent(const double* iUV, const double* iTangent, double oTangent[3]) const;

  KORSurface* _surface;
  const KORSurface* _representation;
  KORSurLimits _limits;
  double _angle;
  double _direction[3];
  std::vector<std::unique_ptr<KORMathSetOfPointsNDTwoTangents>> _curves;
  long _wholeSurfaces = 0;
  long _currentCurve = -1;
  long _surfacePosition = 0;
  double _resolution;
};

#endif
