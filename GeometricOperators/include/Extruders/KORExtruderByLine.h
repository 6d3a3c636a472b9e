#ifndef KORExtruderByLine_h
#define KORExtruderByLine_h

#include "KORExtruderByMatrix.h"
#include "KORMathPoint.h"

class KORLine;
class KORMathDirection;
class KORMathVector;
class KORPLine;

// Sweeps the profile by translation along straight center lines: planes, cylinders and tabulated
// cylinders for the profile edges, lines for the profile points, p-lines for profile points on a planar
// parallel surface. A center point is reached by the translation from the origin to it.
class KORExtruderByLine : public KORExtruderByMatrix
{
public:
  KORExtruderByLine(KORGeoFactory* iFactory, const KORMathPoint& iOrigin);
  ~KORExtruderByLine() override;

  void FilterExistingSurfaces() override;
  unsigned char ShareCenterGeometry() const override { return 1; }
  void CreateParallelSurfaces(KORListPtrKOREdgeCurve& iProfiles, KORListPtrKORCrvLimits& iProfileLimits,
                              KORListPtrKOREdgeCurve& iCenters, KORListPtrKORCrvLimits& iCenterLimits) override;
  void CreateParallelCurves(KORListPtrKORPoint& iPoints, KORListPtrKOREdgeCurve& iCenters,
                            KORListPtrKORCrvLimits& iCenterLimits) override;
  void CreateParallelPCurves(KORListPtrKORPointOnEdgeCurve& iPoints, KOREdgeCurve* iCenter,
                             KORCrvLimits* iCenterLimits, KORSurface* iSurface) override;
  void GetDeriv(const KORSurface* iSurface, const KORSurParam& iParam, const KOREdgeCurve* iCenter,
                KORMathDirection& oDirection) override;

  // The surface swept by the profile over [start, end] along the direction; linear tells whether its
  // parametrization follows profile and center, the senses and swap how.
  static KORSurface* CreateParallelSurface(KORGeoFactory* iFactory, KOREdgeCurve* iProfile,
                                           const KORCrvLimits& iProfileLimits, const KORMathDirection& iDirection,
                                           double iStart, double iEnd, short& oLinear, short& oProfileSense,
                                           short& oCenterSense, short& oSwap);
  // The segment P + [start, end].D.
  static KORLine* CreateParallelCurve(KORGeoFactory* iFactory, KORPoint* iPoint, const KORMathDirection& iDirection,
                                      double iStart, double iEnd);
  // The same segment as a p-line of the surface; null when it fails its check (nothing left behind).
  static KORPLine* CreateParallelPCurve(KORGeoFactory* iFactory, KORPointOnEdgeCurve* iPoint,
                                        const KORMathDirection& iDirection, double iStart, double iEnd,
                                        KORSurface* iSurface);

  // The direction of a center line and the abscissas of its limits from the origin, ordered.
  void GetParams(const KOREdgeCurve* iCenter, const KORCrvLimits& iLimits, KORMathDirection& oDirection,
                 double& oStart, double& oEnd) const;

private:
  void GetTransformation(KORPoint* iCenterPoint, KORMathTransformation& oTransformation) override;

  KORMathPoint _origin;
};

#endif
