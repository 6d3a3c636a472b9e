#include "KORGeoFactoryTOV.h"

#include "Geometry/KORCreationValues.h"
#include "Factory/KORPointSetCount.h"
#include "KORNurbsCurve.h"
#include "KORNurbsCurveTOV.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORSplineCurve.h"
#include "KORSplineCurveTOV.h"

// Basic creators of the NURBS and spline curves.

KORNurbsCurve* KORGeoFactoryTOV::CreateNurbsCurveBasic(const KORKnotVector& iKnotVector, const long& iIsRational,
                                                       const KORMathSetOfPoints& iControlPoints,
                                                       const double* iWeights, KORParameterizationOption iOption)
{
  KORCreationValues::RequireInModel(iKnotVector, iControlPoints);
  KORCreationValues::RequireWeights(iIsRational, iWeights, iKnotVector.GetNumberOfControlPoints());
  return CreatedOrRaise(CreateObject<KORNurbsCurveTOV, KORNurbsCurve>([&](KORNurbsCurveTOV& ioCurve) {
                          ioCurve.Set(iKnotVector, iIsRational, iControlPoints, iWeights, 0, iOption);
                        }),
                        "KORNurbsCurveTOV");
}

KORSplineCurve* KORGeoFactoryTOV::CreateSplineCurveBasic(const KORMathSetOfPointsNDWithVectors* iPoints,
                                                         const double* iParameters)
{
  KORCreationValues::RequireInModel(iPoints);
  KORCreationValues::RequireWithinModelArray(iParameters, PointCountOf(iPoints));
  if (PointCountOf(iPoints) < 2)
    RaiseNotCreated("KORSplineCurveTOV");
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
  KORCreationValues::RequireInModel(iParameters, iPoints, iFirstDerivs, iSecondDerivs);
  const long count = PointCountOf(iParameters);
  if (count < 2 || PointCountOf(iPoints) != count || PointCountOf(iFirstDerivs) != count ||
      PointCountOf(iSecondDerivs) != count)
    RaiseNotCreated("KORSplineCurveTOV");
  return CreatedOrRaise(CreateObject<KORSplineCurveTOV, KORSplineCurve>([&](KORSplineCurveTOV& ioCurve) {
                          ioCurve.Set(iParameters, iPoints, iFirstDerivs, iSecondDerivs, iX, iY, iZ, 0);
                        }),
                        "KORSplineCurveTOV");
}
