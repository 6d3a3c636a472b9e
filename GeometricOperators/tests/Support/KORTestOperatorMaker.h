#ifndef KORTestOperatorMaker_h
#define KORTestOperatorMaker_h

#include "Frame/KOROperatorMaker.h"

#include "KORCurveAffineSupport.h"

#include <string>
#include <vector>

class KORCurve;

// Operators of later families for the utilities under test: each keeps the contract the utilities
// call, on the inputs the tests give (intersections of planar extrusions of straight profiles with each
// other); curve/curve and curve/surface intersections and curve projections are the library's own.
// The maker records which operators were asked for.
class KORTestOperatorMaker : public KOROperatorMaker
{
public:
  // The library's own affine support, recorded as asked.
  KORCurveAffineSupport* CreateCurveAffineSupport(KORGeoFactory* iFactory, KORCurve* iCurve) const override;
  KORProjectionCrvSur* CreateProjection(KORGeoFactory* iFactory, KORCurve* iCurve, KORCrvLimits* iCurveLimits,
                                        KORSurface* iSurface, KORSurLimits* iSurfaceLimits) const override;
  KORIntersectionCrvSur* CreateIntersection(KORGeoFactory* iFactory, KORCurve* iCurve,
                                            KORSurface* iSurface) const override;
  KORIntersectionSurSur* CreateIntersection(KORGeoFactory* iFactory, KORSurface* iSurface1,
                                            KORSurface* iSurface2) const override;
  using KOROperatorMaker::CreateIntersection;
  // S1(u1, v1) - S2(u2, v2) on the surfaces' global equations, null when its norm is within the
  // first tolerance; recorded as "FunctionIntersectionSurSur".
  KORMathImplicitSystem* CreateFunctionIntersectionSurSur(KORSurface* iSurface1, KORSurface* iSurface2,
                                                          double iTolerance1, double iTolerance2) const override;
  // The library's spline matching, recorded as "MatchSplineCurve".
  KORMatchSplineCurve* CreateMatchSplineCurve(KORMathSetOfPointsND* ioParameters, KORMathSetOfPointsND* ioPoints,
                                              KORMathSetOfPointsND* ioFirstDerivs,
                                              KORMathSetOfPointsND* ioSecondDerivs) const override;
  // The library's sample insertion, recorded as "KnotInsertion".
  void KnotInsertion(long iIndex, double iParameter, KORMathSetOfPointsND& ioParameters, KORMathSetOfPointsND& ioPoints,
                     KORMathSetOfPointsND& ioFirstDerivs, KORMathSetOfPointsND& ioSecondDerivs) const override;
  // The loop of p-curve arcs as a polygon of 64 UV samples per arc: the position of a point by its
  // winding number (0 within iTolerance of the polygon in UV), the turning sense by the sign of the area;
  // recorded as "PositionInLoop" and "OrientationOfLoop".
  long PositionInLoop(KORGeoFactory* iFactory, const KORSurParam& iParam, long iCount, const KORPCurve* const* iPCurves,
                      const KORCrvParam* iStarts, const KORCrvParam* iEnds, double iTolerance) const override;
  long OrientationOfLoop(KORGeoFactory* iFactory, long iCount, const KORPCurve* const* iPCurves,
                         const KORCrvParam* iStarts, const KORCrvParam* iEnds) const override;
  // Extrapolations record what they are asked and extend nothing; they fail when extrapolationsFail.
  KORExtrapolCurve* CreateExtrapolation(KORGeoFactory* iFactory, KORCurve* iCurve, KORCrvParam& iEnd,
                                        double iLength) const override;
  KORExtrapolSurface* CreateExtrapolation(KORGeoFactory* iFactory, KORSurface* iSurface, KORSurParam* iParam,
                                          KORExtrapolSurface::KORSurfaceSide iSide,
                                          const KORMathVector2D& iExtension) const override;

  // One extrapolation asked: the surface or curve, where, which side, by how much.
  struct Extrapolation
  {
    const void* geometry;
    double u;
    double v;
    int side;
    double extensionU;
    double extensionV;
  };
  mutable std::vector<Extrapolation> extrapolations;
  bool extrapolationsFail = false;
  // The curve that a curve extrapolation answers as its result; the curve given when null.
  KORCurve* extrapolationResult = nullptr;

  // "AffineSupport", ... in the order asked.
  mutable std::vector<std::string> asked;
};

#endif
