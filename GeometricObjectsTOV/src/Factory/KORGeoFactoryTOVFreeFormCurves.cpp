#include "KORGeoFactoryTOV.h"

#include "KORGeoThrow.h"
#include "KORNurbsCurve.h"
#include "KORNurbsCurveTOV.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORSplineCurve.h"
#include "KORSplineCurveTOV.h"

// Basic creators of the NURBS and spline curves.

namespace
{
// A creation that gives no object (no working container, or no block left in the class pool).
template <class Itf>
Itf* CreatedOrRaise(Itf* iObject, const char* iClassName)
{
  if (!iObject)
    KORGeoThrowInternalError(0x20002, iClassName);
  return iObject;
}

// Points of a set, -1 for no set.
long CountOf(const KORMathSetOfPointsND* iSet) { return iSet ? iSet->GetNumberOfPoints() : -1; }

[[noreturn]] void RaiseSplineNotCreated() { KORGeoThrowInternalError(0x20002, "KORSplineCurveTOV"); }
} // namespace

KORNurbsCurve* KORGeoFactoryTOV::CreateNurbsCurveBasic(const KORKnotVector& iKnotVector, const long& iIsRational,
                                                       const KORMathSetOfPoints& iControlPoints,
                                                       const double* iWeights, KORParameterizationOption iOption)
{
  return CreatedOrRaise(CreateObject<KORNurbsCurveTOV, KORNurbsCurve>([&](KORNurbsCurveTOV& ioCurve) {
                          ioCurve.Set(iKnotVector, iIsRational, iControlPoints, iWeights, 0, iOption);
                        }),
                        "KORNurbsCurveTOV");
}

KORSplineCurve* KORGeoFactoryTOV::CreateSplineCurveBasic(const KORMathSetOfPointsNDWithVectors* iPoints,
                                                         const double* iParameters)
{
  if (CountOf(iPoints) < 2)
    RaiseSplineNotCreated();
  return CreatedOrRaise(CreateObject<KORSplineCurveTOV, KORSplineCurve>(
                          [&](KORSplineCurveTOV& ioCurve) { ioCurve.Set(iPoints, iParameters, 0); }),
                        "KORSplineCurveTOV");
}

KORSplineCurve* KORGeoFactoryTOV::CreateSplineCurveBasic(const KORMathSetOfPointsND* iParameters,
                                                         const KORMathSetOfPointsND* iPoints,
                                                         const KORMathSetOfPointsND* iFirstDerivs,
                                                         const KORMathSetOfPointsND* iSecondDerivs, long iX, long iY,
                                                         long iZ)
{
  const long count = CountOf(iParameters);
  if (count < 2 || CountOf(iPoints) != count || CountOf(iFirstDerivs) != count || CountOf(iSecondDerivs) != count)
    RaiseSplineNotCreated();
  return CreatedOrRaise(CreateObject<KORSplineCurveTOV, KORSplineCurve>([&](KORSplineCurveTOV& ioCurve) {
                          ioCurve.Set(iParameters, iPoints, iFirstDerivs, iSecondDerivs, iX, iY, iZ, 0);
                        }),
                        "KORSplineCurveTOV");
}
