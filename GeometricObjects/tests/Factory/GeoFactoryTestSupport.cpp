#include "GeoFactoryTestFactory.h"

#include "KORBezierCurve.h"
#include "KORCartesianPoint.h"
#include "KORChamferSurface.h"
#include "KORCircle.h"
#include "KORCircularSweep.h"
#include "KORCldCloud.h"
#include "KORCldCloudGeo.h"
#include "KORCldGrid.h"
#include "KORCldGridGeo.h"
#include "KORCldPolygon.h"
#include "KORCldPolygonGeo.h"
#include "KORCldScan.h"
#include "KORCldScanGeo.h"
#include "KORCldSetOfGrids.h"
#include "KORCldSetOfPoints.h"
#include "KORCldSetOfScans.h"
#include "KORCloud.h"
#include "KORCloudOfPoints.h"
#include "KORCompositeLaw.h"
#include "KORCone.h"
#include "KORConstantLaw.h"
#include "KORContactCurve.h"
#include "KORCylinder.h"
#include "KORDirectionalSurface.h"
#include "KORDraftSurface.h"
#include "KOREllipse.h"
#include "KORFilletSurface.h"
#include "KORGenericFillet.h"
#include "KORGenericRuledSurface.h"
#include "KORGeoFactory.h"
#include "KORHelix.h"
#include "KORHyperbola.h"
#include "KORIForeignCurve.h"
#include "KORIForeignPCurve.h"
#include "KORIForeignSurface.h"
#include "KORIntCurve.h"
#include "KORKnotVector.h"
#include "KORLine.h"
#include "KORLinearLaw.h"
#include "KORLinearTransfoSurface.h"
#include "KORMacroPoint.h"
#include "KORMathGridOfPoints.h"
#include "KORMergedCurve.h"
#include "KORNonLinearTransfoPCurve.h"
#include "KORNonLinearTransfoSurface.h"
#include "KORNurbsCurve.h"
#include "KORNurbsSurface.h"
#include "KOROffsetSurface.h"
#include "KOROrientable.h"
#include "KORPCircle.h"
#include "KORPCurveEquation.h"
#include "KORPEllipse.h"
#include "KORPHyperbola.h"
#include "KORPLine.h"
#include "KORPNurbs.h"
#include "KORPParabola.h"
#include "KORPSpline.h"
#include "KORParabola.h"
#include "KORPlane.h"
#include "KORPointOnCurve.h"
#include "KORPointOnEdgeCurve.h"
#include "KORPointOnSurface.h"
#include "KORProcOffsetSurface.h"
#include "KORRevolutionSurface.h"
#include "KORRuledSurface.h"
#include "KORSTypeLaw.h"
#include "KORScan.h"
#include "KORSimCurve.h"
#include "KORSphere.h"
#include "KORSplineCurve.h"
#include "KORSplineLaw.h"
#include "KORSweepSegmentSurface.h"
#include "KORSweepSurface.h"
#include "KORTabulatedCylinder.h"
#include "KORTessCloud.h"
#include "KORTessScan.h"
#include "KORTorus.h"
#include "TIE_KORContactCurve.h"
#include "TIE_KOREdgeCurve.h"
#include "TIE_KORGeoFactory.h"
#include "TIE_KORLine.h"
#include "TIE_KORPCurve.h"
#include "TIE_KORPlane.h"
#include "TIE_KORPointOnEdgeCurve.h"
#include "TIE_KORRuledSurface.h"

KORImplementClass(GeoFactoryTestCurve, Implementation, KORBaseUnknown, GeometricObjectsTests)
  KORImplementClass(GeoFactoryTestPlane, Implementation, KORBaseUnknown, GeometricObjectsTests)
    KORImplementClass(GeoFactoryTestPoint, Implementation, KORBaseUnknown, GeometricObjectsTests)
      KORImplementClass(GeoFactoryTestFactory, Implementation, KORBaseUnknown, GeometricObjectsTests)
        KORImplementTIE(KORLine, GeoFactoryTestCurve) KORImplementTIE(KOREdgeCurve, GeoFactoryTestCurve)
          KORImplementTIE(KORContactCurve, GeoFactoryTestCurve) KORImplementTIE(KORPCurve, GeoFactoryTestCurve)
            KORImplementTIE(KORPlane, GeoFactoryTestPlane) KORImplementTIE(KORRuledSurface, GeoFactoryTestPlane)
              KORImplementTIE(KORPointOnEdgeCurve, GeoFactoryTestPoint)
  // Every operation of the factory interface reaches the test factory through the adapter.
  KORImplementTIE(KORGeoFactory, GeoFactoryTestFactory)

    namespace
{
  // Copies of what a creation overload builds for the call only.
  KORMathSetOfPointsNDWithVectors Snapshot(const KORMathSetOfPointsNDWithVectors* iPoints)
  {
    return iPoints ? *iPoints : KORMathSetOfPointsNDWithVectors();
  }

  std::vector<double> SnapshotParameters(const KORMathSetOfPointsND* iPoints, const double* iParameters)
  {
    if (!iPoints || !iParameters)
      return {};
    return std::vector<double>(iParameters, iParameters + iPoints->GetNumberOfPoints());
  }

  std::vector<double> SnapshotExtremities(const double* iExtremities)
  {
    return iExtremities ? std::vector<double>(iExtremities, iExtremities + 2) : std::vector<double>();
  }

  std::vector<KORCrvLimits> SnapshotLimits(const KORListPtrKORCrvLimits& iLimits)
  {
    std::vector<KORCrvLimits> limits;
    for (const KORCrvLimits* item : iLimits)
      limits.push_back(*item);
    return limits;
  }
} // namespace

int GeoFactoryTestFactory::Count(const std::string& iName) const
{
  int count = 0;
  for (const Call& call : calls)
    count += call.name == iName ? 1 : 0;
  return count;
}

double GeoFactoryTestFactory::GetResolution(KORResolutionType iType) const
{
  return iType == KORResolutionC0 ? resolution : 0.;
}

void GeoFactoryTestFactory::Remove(KORITOVObject* iObject, KORITOVContainer::KORRemovingDependancies)
{
  removed.push_back(iObject);
}

const KORGeometry* GeoFactoryTestFactory::GetDatum(KORGeoFactory::KORDatumId iId) const
{
  if (iId == KORGeoFactory::KORDatumXYPlane && xyDatum)
    return xyDatum;
  return KORGeoFactoryImpl::GetDatum(iId);
}

KORPointOnEdgeCurve* GeoFactoryTestFactory::CreatePointOnEdgeCurveBasic(long iNbSpecs, const KORCurve** iCurves,
                                                                        const KORCrvParam* const iParams,
                                                                        const KOREdgeCurve* iEdgeCurve)
{
  return Record<KORPointOnEdgeCurve>("CreatePointOnEdgeCurveBasic",
                                     std::vector<const KORCurve*>(iCurves, iCurves + iNbSpecs),
                                     std::vector<KORCrvParam>(iParams, iParams + iNbSpecs), iEdgeCurve);
}

KORCloudOfPoints* GeoFactoryTestFactory::CreateCloudOfPointsBasic(KORListPtrKORMathSetOfPointsND& iScans,
                                                                  double iOperatingDistance)
{
  // A cloud takes over the scans it is given.
  std::vector<KORMathSetOfPointsND> scans;
  for (KORMathSetOfPointsND* scan : iScans)
  {
    scans.push_back(*scan);
    delete scan;
  }
  return Record<KORCloudOfPoints>("CreateCloudOfPointsBasic", scans, iOperatingDistance);
}

KORLine* GeoFactoryTestFactory::CreateLineBasic(const KORMathPoint& iStart, const KORMathPoint& iEnd)
{
  return Record<KORLine>("CreateLineBasic/points", iStart, iEnd);
}

KORLine* GeoFactoryTestFactory::CreateLineBasic(const KORMathPoint& iOrigin, const KORMathDirection& iDirection)
{
  KORLine* result = Record<KORLine>("CreateLineBasic/direction", iOrigin, iDirection);
  if (!line)
    return result;
  line->origin = iOrigin;
  line->direction = iDirection;
  return lineInterface;
}

KORBezierCurve* GeoFactoryTestFactory::CreateBezierCurveBasic(const int& iNbPoints, const int& iNbArcs,
                                                              const int* iDegrees, const KORMathPoint* iPoints)
{
  return Record<KORBezierCurve>("CreateBezierCurveBasic", iNbPoints, iNbArcs,
                                std::vector<int>(iDegrees, iDegrees + iNbArcs),
                                std::vector<KORMathPoint>(iPoints, iPoints + iNbPoints));
}

KORNurbsCurve* GeoFactoryTestFactory::CreateNurbsCurveBasic(const KORKnotVector&, const long& iIsRational,
                                                            const KORMathSetOfPoints& iControlPoints,
                                                            const double* iWeights, KORParameterizationOption iOption)
{
  const long count = iControlPoints.GetNumberOfPoints();
  return Record<KORNurbsCurve>("CreateNurbsCurveBasic", iIsRational, iControlPoints,
                               iWeights ? std::vector<double>(iWeights, iWeights + count) : std::vector<double>(),
                               iOption);
}

KORPlane* GeoFactoryTestFactory::CreatePlaneBasic(const KORMathPlane& iPlane)
{
  KORPlane* result = Record<KORPlane>("CreatePlaneBasic", iPlane);
  if (!plane)
    return result;
  plane->plane = iPlane;
  return planeInterface;
}

KORPParabola* GeoFactoryTestFactory::CreatePParabolaBasic(const KORMathAxis2D& iAxis, double iFocalParam,
                                                          const double* iExtremities, KORSurface* iSupport)
{
  return Record<KORPParabola>("CreatePParabolaBasic", iAxis, iFocalParam, SnapshotExtremities(iExtremities), iSupport);
}

KORPHyperbola* GeoFactoryTestFactory::CreatePHyperbolaBasic(const KORMathAxis2D& iAxis, double iA, double iB,
                                                            const double* iExtremities, KORSurface* iSupport)
{
  return Record<KORPHyperbola>("CreatePHyperbolaBasic", iAxis, iA, iB, SnapshotExtremities(iExtremities), iSupport);
}

KORPNurbs* GeoFactoryTestFactory::CreatePNurbsBasic(KORKnotVector& iKnotVector, const long& iIsRational,
                                                    const double* iControlPoints, const double* iWeights,
                                                    KORSurface* iSupport, KORParameterizationOption iOption)
{
  const long count = iKnotVector.GetNumberOfControlPoints();
  return Record<KORPNurbs>(
    "CreatePNurbsBasic", iIsRational, std::vector<double>(iControlPoints, iControlPoints + 2 * count),
    iWeights ? std::vector<double>(iWeights, iWeights + count) : std::vector<double>(), iSupport, iOption);
}

KORCircularSweep* GeoFactoryTestFactory::CreateCircularSweepBasic(const KORMathSetOfPointsNDWithVectors* iPoints,
                                                                  const double* iParameters)
{
  return Record<KORCircularSweep>("CreateCircularSweepBasic", Snapshot(iPoints), iParameters);
}

KORCartesianPoint* GeoFactoryTestFactory::CreateCartesianPointBasic(double iX, double iY, double iZ)
{
  return Record<KORCartesianPoint>("CreateCartesianPointBasic", iX, iY, iZ);
}

KORPointOnCurve* GeoFactoryTestFactory::CreatePointOnCurveBasic(const KORCrvParam& iParam, KORCurve* iCurve)
{
  return Record<KORPointOnCurve>("CreatePointOnCurveBasic", iParam, iCurve);
}

KORPointOnSurface* GeoFactoryTestFactory::CreatePointOnSurfaceBasic(const KORSurParam& iParam, KORSurface* iSurface)
{
  return Record<KORPointOnSurface>("CreatePointOnSurfaceBasic", iParam, iSurface);
}

KORMacroPoint* GeoFactoryTestFactory::CreateMacroPointBasic() { return Record<KORMacroPoint>("CreateMacroPointBasic"); }

KORCircle* GeoFactoryTestFactory::CreateCircleBasic(double iRadius, const KORMathPlane& iPlane, double iStartAngle,
                                                    double iEndAngle)
{
  return Record<KORCircle>("CreateCircleBasic", iRadius, iPlane, iStartAngle, iEndAngle);
}

KOREllipse* GeoFactoryTestFactory::CreateEllipseBasic(double iMajorAxis, double iMinorAxis, const KORMathPlane& iPlane,
                                                      double iStartAngle, double iEndAngle)
{
  return Record<KOREllipse>("CreateEllipseBasic", iMajorAxis, iMinorAxis, iPlane, iStartAngle, iEndAngle);
}

KORParabola* GeoFactoryTestFactory::CreateParabolaBasic(const double& iFocalDistance, const KORMathPlane& iPlane)
{
  return Record<KORParabola>("CreateParabolaBasic", iFocalDistance, iPlane);
}

KORHyperbola* GeoFactoryTestFactory::CreateHyperbolaBasic(const double& iMajorAxis, const double& iMinorAxis,
                                                          const KORMathPlane& iPlane)
{
  return Record<KORHyperbola>("CreateHyperbolaBasic", iMajorAxis, iMinorAxis, iPlane);
}

KORSplineCurve* GeoFactoryTestFactory::CreateSplineCurveBasic(const KORMathSetOfPointsND* iParameters,
                                                              const KORMathSetOfPointsND* iPoints,
                                                              const KORMathSetOfPointsND* iFirstDerivs,
                                                              const KORMathSetOfPointsND* iSecondDerivs, long iX,
                                                              long iY, long iZ)
{
  return Record<KORSplineCurve>("CreateSplineCurveBasic/sets", iParameters, iPoints, iFirstDerivs, iSecondDerivs, iX,
                                iY, iZ);
}

KORSplineCurve* GeoFactoryTestFactory::CreateSplineCurveBasic(const KORMathSetOfPointsNDWithVectors* iPoints,
                                                              const double* iParameters)
{
  return Record<KORSplineCurve>("CreateSplineCurveBasic/vectors", Snapshot(iPoints),
                                SnapshotParameters(iPoints, iParameters));
}

KORIForeignCurve* GeoFactoryTestFactory::CreateForeignCurveBasic(KORForeignCurveData* iData)
{
  return Record<KORIForeignCurve>("CreateForeignCurveBasic", iData);
}

KORIntCurve* GeoFactoryTestFactory::CreateIntCurveBasic(long iNbMaps, const KORMapX** iMaps, double iMaxGap)
{
  return Record<KORIntCurve>("CreateIntCurveBasic/maps", iNbMaps, iMaps, iMaxGap);
}

KORIntCurve* GeoFactoryTestFactory::CreateIntCurveBasic(KORPCurve* iPCurve1, KORPCurve* iPCurve2)
{
  return Record<KORIntCurve>("CreateIntCurveBasic/pcurves", iPCurve1, iPCurve2);
}

KORSimCurve* GeoFactoryTestFactory::CreateSimCurveBasic(long iNbMaps, const KORMapX** iMaps, double iMaxGap)
{
  return Record<KORSimCurve>("CreateSimCurveBasic/maps", iNbMaps, iMaps, iMaxGap);
}

KORSimCurve* GeoFactoryTestFactory::CreateSimCurveBasic(KORListPtrKORCurve& iCurves, KORListPtrKORCrvLimits& iLimits,
                                                        KORRawCollint& iOrientations, double iMaxGap)
{
  return Record<KORSimCurve>("CreateSimCurveBasic/lists", iCurves, SnapshotLimits(iLimits), iOrientations, iMaxGap);
}

KORMergedCurve* GeoFactoryTestFactory::CreateMergedCurveBasic(long iNbMaps, const KORMapX** iMaps, double iMaxGap)
{
  return Record<KORMergedCurve>("CreateMergedCurveBasic/maps", iNbMaps, iMaps, iMaxGap);
}

KORMergedCurve* GeoFactoryTestFactory::CreateMergedCurveBasic(const KORCurve* iCurve1, const KORCrvLimits& iLimits1,
                                                              const KORCurve* iCurve2, const KORCrvLimits& iLimits2)
{
  return Record<KORMergedCurve>("CreateMergedCurveBasic/limits", iCurve1, iLimits1, iCurve2, iLimits2);
}

KORMergedCurve* GeoFactoryTestFactory::CreateMergedCurveBasic(const KORCurve* iCurve1, const KORCrvLimits& iLimits1,
                                                              const KORCurve* iCurve2, const KORCrvLimits& iLimits2,
                                                              const KORMathSetOfPointsND& iParams, double iMaxGap)
{
  return Record<KORMergedCurve>("CreateMergedCurveBasic/params", iCurve1, iLimits1, iCurve2, iLimits2, iParams,
                                iMaxGap);
}

KORContactCurve* GeoFactoryTestFactory::CreateContactCurveBasic(KOREdgeCurve* iEdgeCurve, KORSurface* iSurface)
{
  return Record<KORContactCurve>("CreateContactCurveBasic", iEdgeCurve, iSurface);
}

KORPLine* GeoFactoryTestFactory::CreatePLineBasic(KORSurface* iSupport, const KORSurParam& iStart,
                                                  const KORSurParam& iEnd)
{
  return Record<KORPLine>("CreatePLineBasic", iSupport, iStart, iEnd);
}

KORNurbsSurface*
GeoFactoryTestFactory::CreateNurbsSurfaceBasic(const KORKnotVector& iKnotVectorU, const KORKnotVector& iKnotVectorV,
                                               const long& iIsRational, const KORMathGridOfPoints& iControlPoints,
                                               const double* iWeights, KORParameterizationOption iOption)
{
  return Record<KORNurbsSurface>("CreateNurbsSurfaceBasic", iKnotVectorU, iKnotVectorV, iIsRational, iControlPoints,
                                 iWeights, iOption);
}

KORRuledSurface* GeoFactoryTestFactory::CreateRuledSurfaceBasic(const KORCurve* iCurve1, const double& iStart1,
                                                                const double& iEnd1, const KORCurve* iCurve2,
                                                                const double& iStart2, const double& iEnd2)
{
  return Record<KORRuledSurface>("CreateRuledSurfaceBasic/profiles", iCurve1, iStart1, iEnd1, iCurve2, iStart2, iEnd2);
}

KORRuledSurface* GeoFactoryTestFactory::CreateRuledSurfaceBasic(const KORCurve* iCurve,
                                                                const KORMathDirection& iDirection,
                                                                const double& iAngle, const double& iStart,
                                                                const double& iEnd, const KORCrvLimits* iLimits,
                                                                const KORListPtrKORCrvParam* iParams)
{
  return Record<KORRuledSurface>("CreateRuledSurfaceBasic/direction", iCurve, iDirection, iAngle, iStart, iEnd, iLimits,
                                 iParams);
}

KORGenericRuledSurface* GeoFactoryTestFactory::CreateGenericRuledSurfaceBasic(const KORMathSetOfPointsND* iParameters,
                                                                              const KORMathSetOfPointsND* iPoints,
                                                                              const KORMathSetOfPointsND* iFirstDerivs,
                                                                              const KORMathSetOfPointsND* iSecondDerivs,
                                                                              long iIndex1, long iIndex2)
{
  return Record<KORGenericRuledSurface>("CreateGenericRuledSurfaceBasic", iParameters, iPoints, iFirstDerivs,
                                        iSecondDerivs, iIndex1, iIndex2);
}

KORSphere* GeoFactoryTestFactory::CreateSphereBasic(const KORMathAxis& iAxis, double iRadius,
                                                    double iMeridianStartAngle, double iMeridianEndAngle,
                                                    double iParallelStartAngle, double iParallelEndAngle)
{
  return Record<KORSphere>("CreateSphereBasic", iAxis, iRadius, iMeridianStartAngle, iMeridianEndAngle,
                           iParallelStartAngle, iParallelEndAngle);
}

KORCylinder* GeoFactoryTestFactory::CreateCylinderBasic(const KORMathAxis& iAxis, const double& iRadius,
                                                        const double& iStartLength, const double& iEndLength,
                                                        const double& iStartAngle, const double& iEndAngle)
{
  return Record<KORCylinder>("CreateCylinderBasic", iAxis, iRadius, iStartLength, iEndLength, iStartAngle, iEndAngle);
}

KORCone* GeoFactoryTestFactory::CreateConeBasic(const KORMathAxis& iAxis, double iStartRadius, double iConeAngle,
                                                double iStartAngle, double iEndAngle, double iStartRuleLength,
                                                double iEndRuleLength)
{
  return Record<KORCone>("CreateConeBasic", iAxis, iStartRadius, iConeAngle, iStartAngle, iEndAngle, iStartRuleLength,
                         iEndRuleLength);
}

KORTorus* GeoFactoryTestFactory::CreateTorusBasic(const KORMathAxis& iAxis, double iMajorRadius,
                                                  double iMajorStartAngle, double iMajorEndAngle, double iMinorRadius,
                                                  double iMinorStartAngle, double iMinorEndAngle)
{
  return Record<KORTorus>("CreateTorusBasic", iAxis, iMajorRadius, iMajorStartAngle, iMajorEndAngle, iMinorRadius,
                          iMinorStartAngle, iMinorEndAngle);
}

KORTabulatedCylinder* GeoFactoryTestFactory::CreateTabulatedCylinderBasic(KORCurve* iProfile,
                                                                          const KORCrvLimits& iProfileLimits,
                                                                          const KORMathDirection& iDirection,
                                                                          const double& iStart, const double& iEnd)
{
  return Record<KORTabulatedCylinder>("CreateTabulatedCylinderBasic", iProfile, iProfileLimits, iDirection, iStart,
                                      iEnd);
}

KORRevolutionSurface* GeoFactoryTestFactory::CreateRevolutionSurfaceBasic(KORCurve* iProfile,
                                                                          const KORCrvLimits& iProfileLimits,
                                                                          const KORMathAxis& iAxis,
                                                                          const double& iStart, const double& iEnd)
{
  return Record<KORRevolutionSurface>("CreateRevolutionSurfaceBasic", iProfile, iProfileLimits, iAxis, iStart, iEnd);
}

KORProcOffsetSurface* GeoFactoryTestFactory::CreateProcOffsetSurfaceBasic(double iOffset, KORSurface* iReference,
                                                                          const KORSurLimits& iLimits)
{
  return Record<KORProcOffsetSurface>("CreateProcOffsetSurfaceBasic", iOffset, iReference, iLimits);
}

KOROffsetSurface* GeoFactoryTestFactory::CreateOffsetSurfaceBasic(double iOffset, KORSurface* iReference,
                                                                  const KORSurLimits& iLimits)
{
  return Record<KOROffsetSurface>("CreateOffsetSurfaceBasic", iOffset, iReference, iLimits);
}

KORGenericFillet* GeoFactoryTestFactory::CreateGenericFilletBasic(const KORMathSetOfPointsND* iParameters,
                                                                  const KORMathSetOfPointsND* iPoints,
                                                                  const KORMathSetOfPointsND* iFirstDerivs,
                                                                  const KORMathSetOfPointsND* iSecondDerivs,
                                                                  long iIndex1, long iIndex2, long iIndex3,
                                                                  long iIndex4)
{
  return Record<KORGenericFillet>("CreateGenericFilletBasic", iParameters, iPoints, iFirstDerivs, iSecondDerivs,
                                  iIndex1, iIndex2, iIndex3, iIndex4);
}

KORSweepSurface* GeoFactoryTestFactory::CreateSweepSurfaceBasic(KORNurbsSurface* iSurface)
{
  return Record<KORSweepSurface>("CreateSweepSurfaceBasic", iSurface);
}

KORSweepSegmentSurface*
GeoFactoryTestFactory::CreateSweepSegmentSurfaceBasic(const KORSweepSegmentSurfaceCreationData* iData)
{
  return Record<KORSweepSegmentSurface>("CreateSweepSegmentSurfaceBasic", iData);
}

KORFilletSurface* GeoFactoryTestFactory::CreateFilletSurfaceBasic(
  const KORMathSetOfPointsND* a0, const KORMathSetOfPointsND* a1, const KORMathSetOfPointsND* a2,
  const KORMathSetOfPointsND* a3, long a4, long a5, long a6, long a7, short a8, KORCurve* a9, KORLaw* a10, KORLaw* a11,
  KORGeometry* a12, KORGeometry* a13, int a14, int a15, KORGeometry* a16, KORGeometry* a17, long& a18)
{
  return Record<KORFilletSurface>("CreateFilletSurfaceBasic/laws", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11,
                                  a12, a13, a14, a15, a16, a17, a18);
}

KORFilletSurface* GeoFactoryTestFactory::CreateFilletSurfaceBasic(
  const KORMathSetOfPointsND* a0, const KORMathSetOfPointsND* a1, const KORMathSetOfPointsND* a2,
  const KORMathSetOfPointsND* a3, long a4, long a5, long a6, long a7, short a8, double a9, KORGeometry* a10,
  KORGeometry* a11, int a12, int a13, KORGeometry* a14, KORGeometry* a15, long& a16)
{
  return Record<KORFilletSurface>("CreateFilletSurfaceBasic/radius", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11,
                                  a12, a13, a14, a15, a16);
}

KORFilletSurface* GeoFactoryTestFactory::CreateTriTangentFilletSurfaceBasic(
  const KORMathSetOfPointsND* a0, const KORMathSetOfPointsND* a1, const KORMathSetOfPointsND* a2,
  const KORMathSetOfPointsND* a3, long a4, long a5, long a6, long a7, short a8, KORGeometry* a9, KORGeometry* a10,
  KORGeometry* a11, int a12, int a13, int a14, KORGeometry* a15, KORGeometry* a16, KORGeometry* a17, long& a18)
{
  return Record<KORFilletSurface>("CreateTriTangentFilletSurfaceBasic", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10,
                                  a11, a12, a13, a14, a15, a16, a17, a18);
}

KORDraftSurface* GeoFactoryTestFactory::CreateDraftSurfaceBasic(const KORSurface* iGeometricRep)
{
  return Record<KORDraftSurface>("CreateDraftSurfaceBasic/surface", iGeometricRep);
}

KORDraftSurface* GeoFactoryTestFactory::CreateDraftSurfaceBasic(KORDraftSurfaceCreationData* iData)
{
  return Record<KORDraftSurface>("CreateDraftSurfaceBasic/data", iData);
}

KORDraftSurface* GeoFactoryTestFactory::CreateDraftSurfaceBasic(const KORCurve* a0, const KORMathDirection& a1,
                                                                const double& a2, const double& a3, const double& a4,
                                                                KORMathSetOfPointsND& a5, const KORCrvLimits* a6,
                                                                const KORListPtrKORCrvParam* a7)
{
  return Record<KORDraftSurface>("CreateDraftSurfaceBasic/curve", a0, a1, a2, a3, a4, a5, a6, a7);
}

KORChamferSurface* GeoFactoryTestFactory::CreateChamferSurfaceBasic(
  const KORMathSetOfPointsND* a0, const KORMathSetOfPointsND* a1, const KORMathSetOfPointsND* a2,
  const KORMathSetOfPointsND* a3, long a4, long a5, short a6, long a7, double a8, double a9, KORSurface* a10,
  KORSurface* a11, int a12, int a13, KORGeometry* a14, KORGeometry* a15)
{
  return Record<KORChamferSurface>("CreateChamferSurfaceBasic", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12,
                                   a13, a14, a15);
}

KORDirectionalSurface* GeoFactoryTestFactory::CreateDirectionalSurfaceBasic(KORPCurve* a0, KORCrvLimits* a1, double a2,
                                                                            double a3, KORMathSetOfPointsND& a4)
{
  return Record<KORDirectionalSurface>("CreateDirectionalSurfaceBasic", a0, a1, a2, a3, a4);
}

KORLinearTransfoSurface* GeoFactoryTestFactory::CreateLinearTransfoSurfaceBasic(KORMathTransformation& iTransformation,
                                                                                KORSurface* iSurface)
{
  return Record<KORLinearTransfoSurface>("CreateLinearTransfoSurfaceBasic", &iTransformation, iSurface);
}

KORNonLinearTransfoSurface*
GeoFactoryTestFactory::CreateNonLinearTransfoSurfaceBasic(KORMathNonLinearTransformation& iTransformation,
                                                          KORSurface* iSurface)
{
  return Record<KORNonLinearTransfoSurface>("CreateNonLinearTransfoSurfaceBasic", &iTransformation, iSurface);
}

KORNonLinearTransfoPCurve*
GeoFactoryTestFactory::CreateNonLinearTransfoPCurveBasic(KORPCurve* iPCurve, double iStart, double iEnd,
                                                         KORMathNonLinearTransformation2D* iTransformation,
                                                         KORSurface* iSupport)
{
  return Record<KORNonLinearTransfoPCurve>("CreateNonLinearTransfoPCurveBasic", iPCurve, iStart, iEnd, iTransformation,
                                           iSupport);
}

KORIForeignSurface* GeoFactoryTestFactory::CreateForeignSurfaceBasic(KORForeignSurfaceData* iData)
{
  return Record<KORIForeignSurface>("CreateForeignSurfaceBasic", iData);
}

KORPCircle* GeoFactoryTestFactory::CreatePCircleBasic(double iRadius, const KORSurParam& iCenter, double iStartAngle,
                                                      double iEndAngle, KORSurface* iSupport)
{
  return Record<KORPCircle>("CreatePCircleBasic", iRadius, iCenter, iStartAngle, iEndAngle, iSupport);
}

KORPEllipse* GeoFactoryTestFactory::CreatePEllipseBasic(const double& iMajorAxis, const double& iMinorAxis,
                                                        const double& iOffsetAngle, const KORSurParam& iCenter,
                                                        double iStartAngle, double iEndAngle, KORSurface* iSupport)
{
  return Record<KORPEllipse>("CreatePEllipseBasic", iMajorAxis, iMinorAxis, iOffsetAngle, iCenter, iStartAngle,
                             iEndAngle, iSupport);
}

KORPCurveEquation* GeoFactoryTestFactory::CreatePCurveEquationBasic(const KORMathFunctionX* iU,
                                                                    const KORMathFunctionX* iV, double iStart,
                                                                    double iEnd, double iMaxStart, double iMaxEnd,
                                                                    KORSurface* iSupport)
{
  return Record<KORPCurveEquation>("CreatePCurveEquationBasic", iU, iV, iStart, iEnd, iMaxStart, iMaxEnd, iSupport);
}

KORPSpline* GeoFactoryTestFactory::CreatePSplineBasic(const KORMathSetOfPointsND* iParameters,
                                                      const KORMathSetOfPointsND* iPoints,
                                                      const KORMathSetOfPointsND* iFirstDerivs,
                                                      const KORMathSetOfPointsND* iSecondDerivs, long iU, long iV,
                                                      KORSurface* iSupport)
{
  return Record<KORPSpline>("CreatePSplineBasic/sets", iParameters, iPoints, iFirstDerivs, iSecondDerivs, iU, iV,
                            iSupport);
}

KORPSpline* GeoFactoryTestFactory::CreatePSplineBasic(const KORMathSetOfPointsNDWithVectors* iPoints,
                                                      const double* iParameters, KORSurface* iSupport)
{
  return Record<KORPSpline>("CreatePSplineBasic/vectors", Snapshot(iPoints), SnapshotParameters(iPoints, iParameters),
                            iSupport);
}

KORIForeignPCurve* GeoFactoryTestFactory::CreateForeignPCurveBasic(KORForeignPCurveData* iData)
{
  return Record<KORIForeignPCurve>("CreateForeignPCurveBasic", iData);
}

KORConstantLaw* GeoFactoryTestFactory::CreateConstantLawBasic(double iStart, double iEnd, double iValue)
{
  return Record<KORConstantLaw>("CreateConstantLawBasic", iStart, iEnd, iValue);
}

KORLinearLaw* GeoFactoryTestFactory::CreateLinearLawBasic(double iStart, double iStartValue, double iEnd,
                                                          double iEndValue)
{
  return Record<KORLinearLaw>("CreateLinearLawBasic", iStart, iStartValue, iEnd, iEndValue);
}

KORSTypeLaw* GeoFactoryTestFactory::CreateSTypeLawBasic(double iStart, double iStartValue, long iStartOrder,
                                                        double iEnd, double iEndValue, long iEndOrder)
{
  return Record<KORSTypeLaw>("CreateSTypeLawBasic", iStart, iStartValue, iStartOrder, iEnd, iEndValue, iEndOrder);
}

KORSplineLaw* GeoFactoryTestFactory::CreateSplineLawBasic(long iNbPoints, const double* iParameters,
                                                          const double* iValues)
{
  return Record<KORSplineLaw>("CreateSplineLawBasic", iNbPoints, iParameters, iValues);
}

KORCompositeLaw* GeoFactoryTestFactory::CreateCompositeLawBasic(long iNbPieces, const double* iParameters,
                                                                const KORMathFunctionX** iFunctions)
{
  return Record<KORCompositeLaw>("CreateCompositeLawBasic", iNbPieces, iParameters, iFunctions);
}

KORCompositeLaw* GeoFactoryTestFactory::CreateC2ExtrapolationCompositeLawBasic(const KORLaw* iLaw, double iMinValue,
                                                                               double iMaxValue, long iMode)
{
  return Record<KORCompositeLaw>("CreateC2ExtrapolationCompositeLawBasic", iLaw, iMinValue, iMaxValue, iMode);
}

KORCloud* GeoFactoryTestFactory::CreateCloudBasic(long iNbPoints, const float* iCoordinates, const float* iNormals,
                                                  const unsigned long* iActivity, double iOperatingDistance)
{
  return Record<KORCloud>("CreateCloudBasic", iNbPoints, iCoordinates, iNormals, iActivity, iOperatingDistance);
}

KORScan* GeoFactoryTestFactory::CreateScanBasic(long iNbPoints, const float* iCoordinates, const float* iNormals,
                                                const unsigned long* iActivity, long iNbScans, long* iScanSizes,
                                                double iOperatingDistance)
{
  return Record<KORScan>("CreateScanBasic", iNbPoints, iCoordinates, iNormals, iActivity, iNbScans, iScanSizes,
                         iOperatingDistance);
}

KORTessCloud* GeoFactoryTestFactory::CreateTessCloudBasic(KORCloud* iCloud, long iNbPrimitives, const long* iPrimitives,
                                                          const long* iNeighbours, const unsigned long* iActivity)
{
  return Record<KORTessCloud>("CreateTessCloudBasic", iCloud, iNbPrimitives, iPrimitives, iNeighbours, iActivity);
}

KORTessScan* GeoFactoryTestFactory::CreateTessScanBasic(KORScan* iScan, long iNbPrimitives, const long* iPrimitives,
                                                        const long* iNeighbours, const unsigned long* iActivity)
{
  return Record<KORTessScan>("CreateTessScanBasic", iScan, iNbPrimitives, iPrimitives, iNeighbours, iActivity);
}

KOROrientable* GeoFactoryTestFactory::CreateOrientableBasic(KORGeometry* iSupport, long iOrientation)
{
  return Record<KOROrientable>("CreateOrientableBasic", iSupport, iOrientation);
}

KORHelix* GeoFactoryTestFactory::CreateHelixBasic(const KORMathLine& iAxis, const KORMathPoint& iStartingPoint,
                                                  double iStartAngle, double iEndAngle, double iPitch,
                                                  long iOrientation, double iRadiusEvolution)
{
  return Record<KORHelix>("CreateHelixBasic", iAxis, iStartingPoint, iStartAngle, iEndAngle, iPitch, iOrientation,
                          iRadiusEvolution);
}

KORCldCloud* GeoFactoryTestFactory::CreateCldCloudBasic(KORCldGenEntity* iEntity)
{
  return Record<KORCldCloud>("CreateCldCloudBasic", iEntity);
}

KORCldScan* GeoFactoryTestFactory::CreateCldScanBasic(KORCldGenEntity* iEntity)
{
  return Record<KORCldScan>("CreateCldScanBasic", iEntity);
}

KORCldGrid* GeoFactoryTestFactory::CreateCldGridBasic(KORCldGenEntity* iEntity)
{
  return Record<KORCldGrid>("CreateCldGridBasic", iEntity);
}

KORCldPolygon* GeoFactoryTestFactory::CreateCldPolygonBasic(KORCldGenEntity* iEntity)
{
  return Record<KORCldPolygon>("CreateCldPolygonBasic", iEntity);
}

KORCldSetOfScans* GeoFactoryTestFactory::CreateCldSetOfScansBasic(KORCldGenEntity* iEntity)
{
  return Record<KORCldSetOfScans>("CreateCldSetOfScansBasic", iEntity);
}

KORCldSetOfGrids* GeoFactoryTestFactory::CreateCldSetOfGridsBasic(KORCldGenEntity* iEntity)
{
  return Record<KORCldSetOfGrids>("CreateCldSetOfGridsBasic", iEntity);
}

KORCldCloudGeo* GeoFactoryTestFactory::CreateCldCloudGeoBasic(KORCldCloud* iCloud)
{
  return Record<KORCldCloudGeo>("CreateCldCloudGeoBasic", iCloud);
}

KORCldScanGeo* GeoFactoryTestFactory::CreateCldScanGeoBasic(KORCldScan* iScan)
{
  return Record<KORCldScanGeo>("CreateCldScanGeoBasic", iScan);
}

KORCldGridGeo* GeoFactoryTestFactory::CreateCldGridGeoBasic(KORCldGrid* iGrid)
{
  return Record<KORCldGridGeo>("CreateCldGridGeoBasic", iGrid);
}

KORCldPolygonGeo* GeoFactoryTestFactory::CreateCldPolygonGeoBasic(KORCldPolygon* iPolygon)
{
  return Record<KORCldPolygonGeo>("CreateCldPolygonGeoBasic", iPolygon);
}

KORCldSetOfPoints* GeoFactoryTestFactory::CreateCldSetOfPointsBasic()
{
  return Record<KORCldSetOfPoints>("CreateCldSetOfPointsBasic");
}
