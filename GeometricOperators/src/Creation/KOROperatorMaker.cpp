#include "Frame/KOROperatorMaker.h"

#include "KORCreateConfusion.h"
#include "KORCreateCurveConstruction.h"
#include "KORCreateExtrapolation.h"
#include "KORCreateInclusion.h"
#include "KORCreateIntersection.h"
#include "KORCreateProjection.h"
#include "Frame/KOROperatorCreation.h"
#include "KOROrientationLoop.h"
#include "KORPositionPtLoop.h"
#include "Homotopies/KORSystem6x6s.h"
#include "KORSurface.h"
#include "SurfaceIntersections/KORFunctionIntersectionSurSur.h"

const KOROperatorMaker& KOROperatorMaker::Standard()
{
  static const KOROperatorMaker maker;
  return maker;
}

KORCurveAffineSupport* KOROperatorMaker::CreateCurveAffineSupport(KORGeoFactory* iFactory, KORCurve* iCurve) const
{
  return ::CreateCurveAffineSupport(iFactory, iCurve, ADVANCED);
}

KORProjectionCrvSur* KOROperatorMaker::CreateProjection(KORGeoFactory* iFactory, KORCurve* iCurve,
                                                        KORCrvLimits* iCurveLimits, KORSurface* iSurface,
                                                        KORSurLimits* iSurfaceLimits) const
{
  return ::CreateProjection(iFactory, iCurve, iCurveLimits, iSurface, iSurfaceLimits, nullptr, ADVANCED);
}

KORIntersectionCrvCrv* KOROperatorMaker::CreateIntersection(KORGeoFactory* iFactory, KORCurve* iCurve1,
                                                            KORCurve* iCurve2) const
{
  return ::CreateIntersection(iFactory, iCurve1, iCurve2, ADVANCED);
}

KORIntersectionCrvSur* KOROperatorMaker::CreateIntersection(KORGeoFactory* iFactory, KORCurve* iCurve,
                                                            KORSurface* iSurface) const
{
  return ::CreateIntersection(iFactory, iCurve, iSurface, ADVANCED);
}

KORIntersectionSurSur* KOROperatorMaker::CreateIntersection(KORGeoFactory* iFactory, KORSurface* iSurface1,
                                                            KORSurface* iSurface2) const
{
  return ::CreateIntersection(iFactory, iSurface1, iSurface2, ADVANCED, 0);
}

KORExtrapolCurve* KOROperatorMaker::CreateExtrapolation(KORGeoFactory* iFactory, KORCurve* iCurve, KORCrvParam& iEnd,
                                                        double iLength) const
{
  return ::CreateExtrapolation(iFactory, iCurve, iEnd, iLength, ADVANCED);
}

KORExtrapolSurface* KOROperatorMaker::CreateExtrapolation(KORGeoFactory* iFactory, KORSurface* iSurface,
                                                          KORSurParam* iParam, KORExtrapolSurface::KORSurfaceSide iSide,
                                                          const KORMathVector2D& iExtension) const
{
  return ::CreateExtrapolation(iFactory, iSurface, iParam, iSide, iExtension, 0, ADVANCED);
}

KORInclusionPtCrv* KOROperatorMaker::CreateInclusion(KORGeoFactory* iFactory, KORPoint* iPoint, KORCurve* iCurve,
                                                     double iTolerance) const
{
  return ::CreateInclusion(iFactory, iPoint, iCurve, iTolerance, ADVANCED);
}

long KOROperatorMaker::PositionInLoop(KORGeoFactory* iFactory, const KORSurParam& iParam, long iCount,
                                      const KORPCurve* const* iPCurves, const KORCrvParam* iStarts,
                                      const KORCrvParam* iEnds, double iTolerance) const
{
  KORPositionPtLoop position(iFactory, iParam, iCount, iPCurves, iStarts, iEnds, iTolerance);
  position.Run();
  return position.GetPosition();
}

long KOROperatorMaker::OrientationOfLoop(KORGeoFactory* iFactory, long iCount, const KORPCurve* const* iPCurves,
                                         const KORCrvParam* iStarts, const KORCrvParam* iEnds) const
{
  KOROrientationLoop orientation(iFactory, iCount, iPCurves, iStarts, iEnds);
  orientation.Run();
  return orientation.GetOrientation();
}

KORMathImplicitSystem* KOROperatorMaker::CreateFunctionIntersectionSurSur(KORSurface* iSurface1, KORSurface* iSurface2,
                                                                          double iTolerance1, double iTolerance2) const
{
  const KORMathFunctionXY* first[3] = {nullptr, nullptr, nullptr};
  const KORMathFunctionXY* second[3] = {nullptr, nullptr, nullptr};
  iSurface1->GetGlobalEquation(first[0], first[1], first[2]);
  iSurface2->GetGlobalEquation(second[0], second[1], second[2]);
  return new KORFunctionIntersectionSurSur(first, second, iTolerance1, iTolerance2);
}

KORMathSystem* KOROperatorMaker::CreateSystem6x6s(KORSurface* iSurface1, KORSurface* iSurface2, KORSurface* iSurface3,
                                                  const double (&iOffsets)[3]) const
{
  return new KORSystem6x6s(iSurface1, iSurface2, iSurface3, iOffsets[0], iOffsets[1], iOffsets[2]);
}

KORMatchSplineCurve* KOROperatorMaker::CreateMatchSplineCurve(KORMathSetOfPointsND* ioParameters,
                                                              KORMathSetOfPointsND* ioPoints,
                                                              KORMathSetOfPointsND* ioFirstDerivs,
                                                              KORMathSetOfPointsND* ioSecondDerivs) const
{
  return ::CreateMatchSplineCurve(ioParameters, ioPoints, ioFirstDerivs, ioSecondDerivs, ADVANCED);
}

void KOROperatorMaker::KnotInsertion(long iIndex, double iParameter, KORMathSetOfPointsND& ioParameters,
                                     KORMathSetOfPointsND& ioPoints, KORMathSetOfPointsND& ioFirstDerivs,
                                     KORMathSetOfPointsND& ioSecondDerivs) const
{
  ::KnotInsertion(iIndex, iParameter, ioParameters, ioPoints, ioFirstDerivs, ioSecondDerivs);
}
