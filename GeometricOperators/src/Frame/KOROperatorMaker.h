#ifndef KOROperatorMaker_h
#define KOROperatorMaker_h

#include "KORCurveAffineSupport.h"
#include "KORExtrapolCurve.h"
#include "KORExtrapolSurface.h"
#include "KORInclusionPtCrv.h"
#include "KORIntersectionCrvCrv.h"
#include "KORIntersectionCrvSur.h"
#include "KORIntersectionSurSur.h"
#include "KORProjectionCrvSur.h"

#include <memory>

class KORCrvLimits;
class KORCrvParam;
class KORCurve;
class KORGeoFactory;
class KORMathImplicitSystem;
class KORMathSystem;
class KORMatchSplineCurve;
class KORMathSetOfPointsND;
class KORMathVector2D;
class KORPCurve;
class KORPoint;
class KORSurLimits;
class KORSurParam;
class KORSurface;

// How the utilities obtain the operators of other families that they run: unrun (ADVANCED), owned by
// the caller, who runs and removes them. The standard maker goes through the creation functions; tests
// give a maker of their own whose operators keep the same contract.
class KOROperatorMaker
{
public:
  virtual ~KOROperatorMaker() = default;

  // The maker that calls the creation functions.
  static const KOROperatorMaker& Standard();

  virtual KORCurveAffineSupport* CreateCurveAffineSupport(KORGeoFactory* iFactory, KORCurve* iCurve) const;
  // Normal projection of a curve arc onto a surface within limits.
  virtual KORProjectionCrvSur* CreateProjection(KORGeoFactory* iFactory, KORCurve* iCurve, KORCrvLimits* iCurveLimits,
                                                KORSurface* iSurface, KORSurLimits* iSurfaceLimits) const;
  virtual KORIntersectionCrvCrv* CreateIntersection(KORGeoFactory* iFactory, KORCurve* iCurve1,
                                                    KORCurve* iCurve2) const;
  virtual KORIntersectionCrvSur* CreateIntersection(KORGeoFactory* iFactory, KORCurve* iCurve,
                                                    KORSurface* iSurface) const;
  virtual KORIntersectionSurSur* CreateIntersection(KORGeoFactory* iFactory, KORSurface* iSurface1,
                                                    KORSurface* iSurface2) const;
  virtual KORExtrapolCurve* CreateExtrapolation(KORGeoFactory* iFactory, KORCurve* iCurve, KORCrvParam& iEnd,
                                                double iLength) const;
  virtual KORExtrapolSurface* CreateExtrapolation(KORGeoFactory* iFactory, KORSurface* iSurface, KORSurParam* iParam,
                                                  KORExtrapolSurface::KORSurfaceSide iSide,
                                                  const KORMathVector2D& iExtension) const;
  // Where a point lies on a curve within a tolerance.
  virtual KORInclusionPtCrv* CreateInclusion(KORGeoFactory* iFactory, KORPoint* iPoint, KORCurve* iCurve,
                                             double iTolerance) const;
  // The intersection system of two surfaces on their global equations, S1(u1, v1) = S2(u2, v2) in
  // (u1, v1, u2, v2), with its two tolerances (equality, then null); owned by the caller. The standard
  // one is KORFunctionIntersectionSurSur, which reads the surfaces' equations: they stay open while it
  // is used.
  virtual KORMathImplicitSystem* CreateFunctionIntersectionSurSur(KORSurface* iSurface1, KORSurface* iSurface2,
                                                                  double iTolerance1, double iTolerance2) const;
  // The square system of the points common to three surfaces offset by the given distances along
  // their normals, in (u1, v1, u2, v2, u3, v3); owned by the caller. The standard one is KORSystem6x6s,
  // which reads the surfaces' equations: they stay locked while it is used.
  virtual KORMathSystem* CreateSystem6x6s(KORSurface* iSurface1, KORSurface* iSurface2, KORSurface* iSurface3,
                                          const double (&iOffsets)[3]) const;
  // The matching of the quintic Hermite spline whose data the four sets hold (changed in place by its
  // Run); owned by the caller.
  virtual KORMatchSplineCurve* CreateMatchSplineCurve(KORMathSetOfPointsND* ioParameters, KORMathSetOfPointsND* ioPoints,
                                                      KORMathSetOfPointsND* ioFirstDerivs,
                                                      KORMathSetOfPointsND* ioSecondDerivs) const;
  // Inserts into the spline data a sample at iParameter before index iIndex, the shape unchanged.
  virtual void KnotInsertion(long iIndex, double iParameter, KORMathSetOfPointsND& ioParameters,
                             KORMathSetOfPointsND& ioPoints, KORMathSetOfPointsND& ioFirstDerivs,
                             KORMathSetOfPointsND& ioSecondDerivs) const;
  // The position of a surface parameter against the loop of the p-curve arcs [iStarts[k], iEnds[k]]:
  // 1 inside, 0 on the loop (within iTolerance), -1 outside (KORPositionPtLoop).
  virtual long PositionInLoop(KORGeoFactory* iFactory, const KORSurParam& iParam, long iCount,
                              const KORPCurve* const* iPCurves, const KORCrvParam* iStarts, const KORCrvParam* iEnds,
                              double iTolerance) const;
  // The turning sense of the loop of the p-curve arcs [iStarts[k], iEnds[k]] in the parameter plane: +1
  // counter-clockwise, -1 clockwise, 0 for a loop of no area. The standard one is the parameter-plane
  // family's KOROrientationLoop.
  virtual long OrientationOfLoop(KORGeoFactory* iFactory, long iCount, const KORPCurve* const* iPCurves,
                                 const KORCrvParam* iStarts, const KORCrvParam* iEnds) const;
};

// An operator obtained from a maker, removed when it goes out of scope.
template <class Operator>
struct KORRemoveWhenDone
{
  void operator()(Operator* iOperator) const { Remove(iOperator); }
};
template <class Operator>
using KOROwnedOperator = std::unique_ptr<Operator, KORRemoveWhenDone<Operator>>;

#endif
