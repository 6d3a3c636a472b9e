#include "KORGeoFactoryTOV.h"

// Basic creators of the classes that this library does not hold yet: each answers the unavailable
// method error until its class comes, with its own creator beside the class.

KORCartesianPoint* KORGeoFactoryTOV::CreateCartesianPointBasic(double, double, double)
{
  RaiseUnavailableMethod("CreateCartesianPointBasic");
}

KORPointOnCurve* KORGeoFactoryTOV::CreatePointOnCurveBasic(const KORCrvParam&, KORCurve*)
{
  RaiseUnavailableMethod("CreatePointOnCurveBasic");
}

KORPointOnEdgeCurve* KORGeoFactoryTOV::CreatePointOnEdgeCurveBasic(long, const KORCurve**, const KORCrvParam* const,
                                                                   const KOREdgeCurve*)
{
  RaiseUnavailableMethod("CreatePointOnEdgeCurveBasic");
}

KORPointOnSurface* KORGeoFactoryTOV::CreatePointOnSurfaceBasic(const KORSurParam&, KORSurface*)
{
  RaiseUnavailableMethod("CreatePointOnSurfaceBasic");
}

KORMacroPoint* KORGeoFactoryTOV::CreateMacroPointBasic()
{
  RaiseUnavailableMethod("CreateMacroPointBasic");
}

KORCloudOfPoints* KORGeoFactoryTOV::CreateCloudOfPointsBasic(KORListPtrKORMathSetOfPointsND&, double)
{
  RaiseUnavailableMethod("CreateCloudOfPointsBasic");
}

KORPlane* KORGeoFactoryTOV::CreatePlaneBasic(const KORMathPlane&)
{
  RaiseUnavailableMethod("CreatePlaneBasic");
}

KORPLine* KORGeoFactoryTOV::CreatePLineBasic(KORSurface*, const KORSurParam&, const KORSurParam&)
{
  RaiseUnavailableMethod("CreatePLineBasic");
}

KORNurbsSurface* KORGeoFactoryTOV::CreateNurbsSurfaceBasic(const KORKnotVector&, const KORKnotVector&, const long&,
                                                           const KORMathGridOfPoints&, const double*,
                                                           KORParameterizationOption)
{
  RaiseUnavailableMethod("CreateNurbsSurfaceBasic");
}

KORRuledSurface* KORGeoFactoryTOV::CreateRuledSurfaceBasic(const KORCurve*, const double&, const double&,
                                                           const KORCurve*, const double&, const double&)
{
  RaiseUnavailableMethod("CreateRuledSurfaceBasic");
}

KORRuledSurface* KORGeoFactoryTOV::CreateRuledSurfaceBasic(const KORCurve*, const KORMathDirection&, const double&,
                                                           const double&, const double&, const KORCrvLimits*,
                                                           const KORListPtrKORCrvParam*)
{
  RaiseUnavailableMethod("CreateRuledSurfaceBasic");
}

KORGenericRuledSurface* KORGeoFactoryTOV::CreateGenericRuledSurfaceBasic(const KORMathSetOfPointsND*,
                                                                         const KORMathSetOfPointsND*,
                                                                         const KORMathSetOfPointsND*,
                                                                         const KORMathSetOfPointsND*, long, long)
{
  RaiseUnavailableMethod("CreateGenericRuledSurfaceBasic");
}

KORSphere* KORGeoFactoryTOV::CreateSphereBasic(const KORMathAxis&, double, double, double, double, double)
{
  RaiseUnavailableMethod("CreateSphereBasic");
}

KORCylinder* KORGeoFactoryTOV::CreateCylinderBasic(const KORMathAxis&, const double&, const double&, const double&,
                                                   const double&, const double&)
{
  RaiseUnavailableMethod("CreateCylinderBasic");
}

KORCone* KORGeoFactoryTOV::CreateConeBasic(const KORMathAxis&, double, double, double, double, double, double)
{
  RaiseUnavailableMethod("CreateConeBasic");
}

KORTorus* KORGeoFactoryTOV::CreateTorusBasic(const KORMathAxis&, double, double, double, double, double, double)
{
  RaiseUnavailableMethod("CreateTorusBasic");
}

KORTabulatedCylinder* KORGeoFactoryTOV::CreateTabulatedCylinderBasic(KORCurve*, const KORCrvLimits&,
                                                                     const KORMathDirection&, const double&,
                                                                     const double&)
{
  RaiseUnavailableMethod("CreateTabulatedCylinderBasic");
}

KORRevolutionSurface* KORGeoFactoryTOV::CreateRevolutionSurfaceBasic(KORCurve*, const KORCrvLimits&, const KORMathAxis&,
                                                                     const double&, const double&)
{
  RaiseUnavailableMethod("CreateRevolutionSurfaceBasic");
}

KORProcOffsetSurface* KORGeoFactoryTOV::CreateProcOffsetSurfaceBasic(double, KORSurface*, const KORSurLimits&)
{
  RaiseUnavailableMethod("CreateProcOffsetSurfaceBasic");
}

KOROffsetSurface* KORGeoFactoryTOV::CreateOffsetSurfaceBasic(double, KORSurface*, const KORSurLimits&)
{
  RaiseUnavailableMethod("CreateOffsetSurfaceBasic");
}

KORCircularSweep* KORGeoFactoryTOV::CreateCircularSweepBasic(const KORMathSetOfPointsNDWithVectors*, const double*)
{
  RaiseUnavailableMethod("CreateCircularSweepBasic");
}

KORGenericFillet* KORGeoFactoryTOV::CreateGenericFilletBasic(const KORMathSetOfPointsND*, const KORMathSetOfPointsND*,
                                                             const KORMathSetOfPointsND*, const KORMathSetOfPointsND*,
                                                             long, long, long, long)
{
  RaiseUnavailableMethod("CreateGenericFilletBasic");
}

KORSweepSurface* KORGeoFactoryTOV::CreateSweepSurfaceBasic(KORNurbsSurface*)
{
  RaiseUnavailableMethod("CreateSweepSurfaceBasic");
}

KORSweepSegmentSurface* KORGeoFactoryTOV::CreateSweepSegmentSurfaceBasic(const KORSweepSegmentSurfaceCreationData*)
{
  RaiseUnavailableMethod("CreateSweepSegmentSurfaceBasic");
}

KORFilletSurface* KORGeoFactoryTOV::CreateFilletSurfaceBasic(const KORMathSetOfPointsND*, const KORMathSetOfPointsND*,
                                                             const KORMathSetOfPointsND*, const KORMathSetOfPointsND*,
                                                             long, long, long, long, short, KORCurve*, KORLaw*, KORLaw*,
                                                             KORGeometry*, KORGeometry*, int, int, KORGeometry*,
                                                             KORGeometry*, long&)
{
  RaiseUnavailableMethod("CreateFilletSurfaceBasic");
}

KORFilletSurface* KORGeoFactoryTOV::CreateFilletSurfaceBasic(const KORMathSetOfPointsND*, const KORMathSetOfPointsND*,
                                                             const KORMathSetOfPointsND*, const KORMathSetOfPointsND*,
                                                             long, long, long, long, short, double, KORGeometry*,
                                                             KORGeometry*, int, int, KORGeometry*, KORGeometry*, long&)
{
  RaiseUnavailableMethod("CreateFilletSurfaceBasic");
}

KORFilletSurface*
KORGeoFactoryTOV::CreateTriTangentFilletSurfaceBasic(const KORMathSetOfPointsND*, const KORMathSetOfPointsND*,
                                                     const KORMathSetOfPointsND*, const KORMathSetOfPointsND*, long,
                                                     long, long, long, short, KORGeometry*, KORGeometry*, KORGeometry*,
                                                     int, int, int, KORGeometry*, KORGeometry*, KORGeometry*, long&)
{
  RaiseUnavailableMethod("CreateTriTangentFilletSurfaceBasic");
}

KORDraftSurface* KORGeoFactoryTOV::CreateDraftSurfaceBasic(const KORSurface*)
{
  RaiseUnavailableMethod("CreateDraftSurfaceBasic");
}

KORDraftSurface* KORGeoFactoryTOV::CreateDraftSurfaceBasic(KORDraftSurfaceCreationData*)
{
  RaiseUnavailableMethod("CreateDraftSurfaceBasic");
}

KORDraftSurface* KORGeoFactoryTOV::CreateDraftSurfaceBasic(const KORCurve*, const KORMathDirection&, const double&,
                                                           const double&, const double&,
                                                           KORMathSetOfPointsND&, const KORCrvLimits*,
                                                           const KORListPtrKORCrvParam*)
{
  RaiseUnavailableMethod("CreateDraftSurfaceBasic");
}

KORChamferSurface* KORGeoFactoryTOV::CreateChamferSurfaceBasic(const KORMathSetOfPointsND*, const KORMathSetOfPointsND*,
                                                               const KORMathSetOfPointsND*, const KORMathSetOfPointsND*,
                                                               long, long, short, long, double, double, KORSurface*,
                                                               KORSurface*, int, int, KORGeometry*, KORGeometry*)
{
  RaiseUnavailableMethod("CreateChamferSurfaceBasic");
}

KORDirectionalSurface* KORGeoFactoryTOV::CreateDirectionalSurfaceBasic(KORPCurve*, KORCrvLimits*, double, double,
                                                                       KORMathSetOfPointsND&)
{
  RaiseUnavailableMethod("CreateDirectionalSurfaceBasic");
}

KORLinearTransfoSurface* KORGeoFactoryTOV::CreateLinearTransfoSurfaceBasic(KORMathTransformation&, KORSurface*)
{
  RaiseUnavailableMethod("CreateLinearTransfoSurfaceBasic");
}

KORNonLinearTransfoSurface* KORGeoFactoryTOV::CreateNonLinearTransfoSurfaceBasic(KORMathNonLinearTransformation&,
                                                                                 KORSurface*)
{
  RaiseUnavailableMethod("CreateNonLinearTransfoSurfaceBasic");
}

KORNonLinearTransfoPCurve* KORGeoFactoryTOV::CreateNonLinearTransfoPCurveBasic(KORPCurve*, double, double,
                                                                               KORMathNonLinearTransformation2D*,
                                                                               KORSurface*)
{
  RaiseUnavailableMethod("CreateNonLinearTransfoPCurveBasic");
}

KORIForeignSurface* KORGeoFactoryTOV::CreateForeignSurfaceBasic(KORForeignSurfaceData*)
{
  RaiseUnavailableMethod("CreateForeignSurfaceBasic");
}

KORPCircle* KORGeoFactoryTOV::CreatePCircleBasic(double, const KORSurParam&, double, double, KORSurface*)
{
  RaiseUnavailableMethod("CreatePCircleBasic");
}

KORPEllipse* KORGeoFactoryTOV::CreatePEllipseBasic(const double&, const double&, const double&, const KORSurParam&,
                                                   double, double, KORSurface*)
{
  RaiseUnavailableMethod("CreatePEllipseBasic");
}

KORPParabola* KORGeoFactoryTOV::CreatePParabolaBasic(const KORMathAxis2D&, double, const double*, KORSurface*)
{
  RaiseUnavailableMethod("CreatePParabolaBasic");
}

KORPHyperbola* KORGeoFactoryTOV::CreatePHyperbolaBasic(const KORMathAxis2D&, double, double, const double*, KORSurface*)
{
  RaiseUnavailableMethod("CreatePHyperbolaBasic");
}

KORPCurveEquation* KORGeoFactoryTOV::CreatePCurveEquationBasic(const KORMathFunctionX*, const KORMathFunctionX*, double,
                                                               double, double, double, KORSurface*)
{
  RaiseUnavailableMethod("CreatePCurveEquationBasic");
}

KORPNurbs* KORGeoFactoryTOV::CreatePNurbsBasic(KORKnotVector&, const long&, const double*, const double*, KORSurface*,
                                               KORParameterizationOption)
{
  RaiseUnavailableMethod("CreatePNurbsBasic");
}

KORPSpline* KORGeoFactoryTOV::CreatePSplineBasic(const KORMathSetOfPointsND*, const KORMathSetOfPointsND*,
                                                 const KORMathSetOfPointsND*, const KORMathSetOfPointsND*, long, long,
                                                 KORSurface*)
{
  RaiseUnavailableMethod("CreatePSplineBasic");
}

KORPSpline* KORGeoFactoryTOV::CreatePSplineBasic(const KORMathSetOfPointsNDWithVectors*, const double*, KORSurface*)
{
  RaiseUnavailableMethod("CreatePSplineBasic");
}

KORConstantLaw* KORGeoFactoryTOV::CreateConstantLawBasic(double, double, double)
{
  RaiseUnavailableMethod("CreateConstantLawBasic");
}

KORLinearLaw* KORGeoFactoryTOV::CreateLinearLawBasic(double, double, double, double)
{
  RaiseUnavailableMethod("CreateLinearLawBasic");
}

KORSTypeLaw* KORGeoFactoryTOV::CreateSTypeLawBasic(double, double, long, double, double, long)
{
  RaiseUnavailableMethod("CreateSTypeLawBasic");
}

KORSplineLaw* KORGeoFactoryTOV::CreateSplineLawBasic(long, const double*, const double*)
{
  RaiseUnavailableMethod("CreateSplineLawBasic");
}

KORCompositeLaw* KORGeoFactoryTOV::CreateCompositeLawBasic(long, const double*, const KORMathFunctionX**)
{
  RaiseUnavailableMethod("CreateCompositeLawBasic");
}

KORCompositeLaw* KORGeoFactoryTOV::CreateC2ExtrapolationCompositeLawBasic(const KORLaw*, double, double, long)
{
  RaiseUnavailableMethod("CreateC2ExtrapolationCompositeLawBasic");
}

KORCloud* KORGeoFactoryTOV::CreateCloudBasic(long, const float*, const float*, const unsigned long*, double)
{
  RaiseUnavailableMethod("CreateCloudBasic");
}

KORScan* KORGeoFactoryTOV::CreateScanBasic(long, const float*, const float*, const unsigned long*, long, long*, double)
{
  RaiseUnavailableMethod("CreateScanBasic");
}

KORTessCloud* KORGeoFactoryTOV::CreateTessCloudBasic(KORCloud*, long, const long*, const long*, const unsigned long*)
{
  RaiseUnavailableMethod("CreateTessCloudBasic");
}

KORTessScan* KORGeoFactoryTOV::CreateTessScanBasic(KORScan*, long, const long*, const long*, const unsigned long*)
{
  RaiseUnavailableMethod("CreateTessScanBasic");
}

KORCldCloud* KORGeoFactoryTOV::CreateCldCloudBasic(KORCldGenEntity*)
{
  RaiseUnavailableMethod("CreateCldCloudBasic");
}

KORCldScan* KORGeoFactoryTOV::CreateCldScanBasic(KORCldGenEntity*)
{
  RaiseUnavailableMethod("CreateCldScanBasic");
}

KORCldGrid* KORGeoFactoryTOV::CreateCldGridBasic(KORCldGenEntity*)
{
  RaiseUnavailableMethod("CreateCldGridBasic");
}

KORCldPolygon* KORGeoFactoryTOV::CreateCldPolygonBasic(KORCldGenEntity*)
{
  RaiseUnavailableMethod("CreateCldPolygonBasic");
}

KORCldSetOfScans* KORGeoFactoryTOV::CreateCldSetOfScansBasic(KORCldGenEntity*)
{
  RaiseUnavailableMethod("CreateCldSetOfScansBasic");
}

KORCldSetOfGrids* KORGeoFactoryTOV::CreateCldSetOfGridsBasic(KORCldGenEntity*)
{
  RaiseUnavailableMethod("CreateCldSetOfGridsBasic");
}

KORCldCloudGeo* KORGeoFactoryTOV::CreateCldCloudGeoBasic(KORCldCloud*)
{
  RaiseUnavailableMethod("CreateCldCloudGeoBasic");
}

KORCldScanGeo* KORGeoFactoryTOV::CreateCldScanGeoBasic(KORCldScan*)
{
  RaiseUnavailableMethod("CreateCldScanGeoBasic");
}

KORCldGridGeo* KORGeoFactoryTOV::CreateCldGridGeoBasic(KORCldGrid*)
{
  RaiseUnavailableMethod("CreateCldGridGeoBasic");
}

KORCldPolygonGeo* KORGeoFactoryTOV::CreateCldPolygonGeoBasic(KORCldPolygon*)
{
  RaiseUnavailableMethod("CreateCldPolygonGeoBasic");
}

KORCldSetOfPoints* KORGeoFactoryTOV::CreateCldSetOfPointsBasic()
{
  RaiseUnavailableMethod("CreateCldSetOfPointsBasic");
}
