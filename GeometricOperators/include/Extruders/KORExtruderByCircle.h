#ifndef KORExtruderByCircle_h
#define KORExtruderByCircle_h

#include "KORExtruderByMatrix.h"
#include "KORMathAxis.h"

class KORCircle;
class KORMathPlane;
class KORMathPoint;
class KORPCircle;

// Sweeps the profile by rotation about an axis (its third direction; angles from the first direction,
// in radians). Profile edges give planes, cylinders, cones, spheres and tori when they allow, surfaces
// of revolution otherwise; profile points give circles, and p-circles on a planar parallel surface.
class KORExtruderByCircle : public KORExtruderByMatrix
{
public:
  KORExtruderByCircle(KORGeoFactory* iFactory, const KORMathAxis& iAxis);
  ~KORExtruderByCircle() override;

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

  // The surface the profile sweeps from angle start to angle end; swap set means u runs along the
  // rotation and v along the profile. Null for a cylinder of no swept width.
  static KORSurface* CreateParallelSurface(KORGeoFactory* iFactory, KOREdgeCurve* iProfile,
                                           const KORCrvLimits& iProfileLimits, const KORMathAxis& iAxis,
                                           double iStart, double iEnd, short& oLinear, short& oProfileSense,
                                           short& oCenterSense, short& oSwap);
  // The circle a point traces along the center arc; null for a point on the axis.
  static KORCircle* CreateParallelCurve(KORGeoFactory* iFactory, KORPoint* iPoint, KORMathAxis& iAxis,
                                        KOREdgeCurve* iCenter, KORCrvLimits& iCenterLimits);
  // The same circle as a p-circle of the planar surface; oSense tells whether the plane's normal and
  // the axis agree. Null when smaller than the resolution.
  static KORPCircle* CreateParallelPCurve(KORGeoFactory* iFactory, KORPointOnEdgeCurve* iPoint,
                                          const KORMathAxis& iAxis, KOREdgeCurve* iCenter,
                                          KORCrvLimits& iCenterLimits, KORSurface* iSurface, short& oSense);

  // The angle of a point about the axis, in (-pi, pi]; 0 on the axis.
  static double GetAngleFromPoint(const KORMathAxis& iAxis, const KORMathPoint& iPoint);
  // The start (>= 0) and end (<= start + 2 pi) angles of a center arc over its limits.
  static void GetParams(const KORMathAxis& iAxis, const KORCurve* iCenter, const KORCrvLimits& iLimits,
                        double& oStart, double& oEnd);

private:
  static void ComputeCircle(const KORMathAxis& iAxis, KORPoint* iPoint, KORCurve* iCenter,
                            const KORCrvLimits& iLimits, KORMathPlane& oPlane, double& oRadius, double& oStart,
                            double& oEnd);
  void GetTransformation(KORPoint* iCenterPoint, KORMathTransformation& oTransformation) override;

  KORMathAxis _axis;
};

#endif
