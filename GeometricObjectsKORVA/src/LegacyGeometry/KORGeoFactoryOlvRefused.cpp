#include "KORGeoFactoryOlv.h"

#include "KORGeometryOlv.h"

// The operations of the factory interface that the legacy model does not offer: 4818, with nothing
// else done.

namespace
{
constexpr int kFactoryRefusedCreation = 4818;
} // namespace

KORGeometry* KORGeoFactoryOlv::Next(KORGeometry*, unsigned int) { RaiseGeometricObjectsError(kFactoryRefusedCreation); }
void KORGeoFactoryOlv::Drop(KORBaseUnknown*) { RaiseGeometricObjectsError(kFactoryRefusedCreation); }
double KORGeoFactoryOlv::GetUnit() const { RaiseGeometricObjectsError(kFactoryRefusedCreation); }
void KORGeoFactoryOlv::SetUnit(double) { RaiseGeometricObjectsError(kFactoryRefusedCreation); }
double KORGeoFactoryOlv::GetInfinite() const { RaiseGeometricObjectsError(kFactoryRefusedCreation); }
void KORGeoFactoryOlv::AddKernelAttributeKey(int, int) { RaiseGeometricObjectsError(kFactoryRefusedCreation); }
void KORGeoFactoryOlv::RemoveKernelAttributeKey(int) { RaiseGeometricObjectsError(kFactoryRefusedCreation); }
long KORGeoFactoryOlv::GetNbKernelAttributeKeys() { RaiseGeometricObjectsError(kFactoryRefusedCreation); }
int KORGeoFactoryOlv::GetKernelAttributeKey(long, int&) { RaiseGeometricObjectsError(kFactoryRefusedCreation); }
KORUserGeometry* KORGeoFactoryOlv::CreateUserGeometry(KORGeometry*)
{
  RaiseGeometricObjectsError(kFactoryRefusedCreation);
}
KORBody* KORGeoFactoryOlv::CreateBody() { RaiseGeometricObjectsError(kFactoryRefusedCreation); }
KORCldBody* KORGeoFactoryOlv::CreateCldBody(KORCldGenEntity*) { RaiseGeometricObjectsError(kFactoryRefusedCreation); }

KORPointOnEdgeCurve* KORGeoFactoryOlv::CreatePointOnEdgeCurveBasic(long, const KORCurve**, const KORCrvParam* const,
                                                                   const KOREdgeCurve*)
{
  RaiseGeometricObjectsError(kFactoryRefusedCreation);
}
KORMacroPoint* KORGeoFactoryOlv::CreateMacroPointBasic() { RaiseGeometricObjectsError(kFactoryRefusedCreation); }
KORCloudOfPoints* KORGeoFactoryOlv::CreateCloudOfPointsBasic(KORListPtrKORMathSetOfPointsND&, double)
{
  RaiseGeometricObjectsError(kFactoryRefusedCreation);
}
KORNurbsCurve* KORGeoFactoryOlv::CreateNurbsCurveBasic(const KORKnotVector&, const long&, const KORMathSetOfPoints&,
                                                       const double*, KORParameterizationOption)
{
  RaiseGeometricObjectsError(kFactoryRefusedCreation);
}
KORSplineCurve* KORGeoFactoryOlv::CreateSplineCurveBasic(const KORMathSetOfPointsND*, const KORMathSetOfPointsND*,
                                                         const KORMathSetOfPointsND*, const KORMathSetOfPointsND*, long,
                                                         long, long)
{
  RaiseGeometricObjectsError(kFactoryRefusedCreation);
}
KORSplineCurve* KORGeoFactoryOlv::CreateSplineCurveBasic(const KORMathSetOfPointsNDWithVectors*, const double*)
{
  RaiseGeometricObjectsError(kFactoryRefusedCreation);
}
KORIForeignCurve* KORGeoFactoryOlv::CreateForeignCurveBasic(KORForeignCurveData*)
{
  RaiseGeometricObjectsError(kFactoryRefusedCreation);
}
KORIntCurve* KORGeoFactoryOlv::CreateIntCurveBasic(long, const KORMapX**, double)
{
  RaiseGeometricObjectsError(kFactoryRefusedCreation);
}
KORIntCurve* KORGeoFactoryOlv::CreateIntCurveBasic(KORPCurve*, KORPCurve*)
{
  RaiseGeometricObjectsError(kFactoryRefusedCreation);
}
KORSimCurve* KORGeoFactoryOlv::CreateSimCurveBasic(long, const KORMapX**, double)
{
  RaiseGeometricObjectsError(kFactoryRefusedCreation);
}
KORSimCurve* KORGeoFactoryOlv::CreateSimCurveBasic(KORListPtrKORCurve&, KORListPtrKORCrvLimits&, KORRawCollint&, double)
{
  RaiseGeometricObjectsError(kFactoryRefusedCreation);
}
KORMergedCurve* KORGeoFactoryOlv::CreateMergedCurveBasic(long, const KORMapX**, double)
{
  RaiseGeometricObjectsError(kFactoryRefusedCreation);
}
KORMergedCurve* KORGeoFactoryOlv::CreateMergedCurveBasic(const KORCurve*, const KORCrvLimits&, const KORCurve*,
                                                         const KORCrvLimits&)
{
  RaiseGeometricObjectsError(kFactoryRefusedCreation);
}
KORMergedCurve* KORGeoFactoryOlv::CreateMergedCurveBasic(const KORCurve*, const KORCrvLimits&, const KORCurve*,
                                                         const KORCrvLimits&, const KORMathSetOfPointsND&, double)
{
  RaiseGeometricObjectsError(kFactoryRefusedCreation);
}
KORContactCurve* KORGeoFactoryOlv::CreateContactCurveBasic(KOREdgeCurve*, KORSurface*)
{
  RaiseGeometricObjectsError(kFactoryRefusedCreation);
}
KORPLine* KORGeoFactoryOlv::CreatePLineBasic(KORSurface*, const KORSurParam&, const KORSurParam&)
{
  RaiseGeometricObjectsError(kFactoryRefusedCreation);
}
KORNurbsSurface* KORGeoFactoryOlv::CreateNurbsSurfaceBasic(const KORKnotVector&, const KORKnotVector&, const long&,
                                                           const KORMathGridOfPoints&, const double*,
                                                           KORParameterizationOption)
{
  RaiseGeometricObjectsError(kFactoryRefusedCreation);
}
KORRuledSurface* KORGeoFactoryOlv::CreateRuledSurfaceBasic(const KORCurve*, const double&, const double&,
                                                           const KORCurve*, const double&, const double&)
{
  RaiseGeometricObjectsError(kFactoryRefusedCreation);
}
KORRuledSurface* KORGeoFactoryOlv::CreateRuledSurfaceBasic(const KORCurve*, const KORMathDirection&, const double&,
                                                           const double&, const double&, const KORCrvLimits*,
                                                           const KORListPtrKORCrvParam*)
{
  RaiseGeometricObjectsError(kFactoryRefusedCreation);
}
KORGenericRuledSurface* KORGeoFactoryOlv::CreateGenericRuledSurfaceBasic(const KORMathSetOfPointsND*,
                                                                         const KORMathSetOfPointsND*,
                                                                         const KORMathSetOfPointsND*,
                                                                         const KORMathSetOfPointsND*, long, long)
{
  RaiseGeometricObjectsError(kFactoryRefusedCreation);
}
KORTorus* KORGeoFactoryOlv::CreateTorusBasic(const KORMathAxis&, double, double, double, double, double, double)
{
  RaiseGeometricObjectsError(kFactoryRefusedCreation);
}
KORRevolutionSurface* KORGeoFactoryOlv::CreateRevolutionSurfaceBasic(KORCurve*, const KORCrvLimits&, const KORMathAxis&,
                                                                     const double&, const double&)
{
  RaiseGeometricObjectsError(kFactoryRefusedCreation);
}
KORProcOffsetSurface* KORGeoFactoryOlv::CreateProcOffsetSurfaceBasic(double, KORSurface*, const KORSurLimits&)
{
  RaiseGeometricObjectsError(kFactoryRefusedCreation);
}
KOROffsetSurface* KORGeoFactoryOlv::CreateOffsetSurfaceBasic(double, KORSurface*, const KORSurLimits&)
{
  RaiseGeometricObjectsError(kFactoryRefusedCreation);
}
KORCircularSweep* KORGeoFactoryOlv::CreateCircularSweepBasic(const KORMathSetOfPointsNDWithVectors*, const double*)
{
  RaiseGeometricObjectsError(kFactoryRefusedCreation);
}
KORGenericFillet* KORGeoFactoryOlv::CreateGenericFilletBasic(const KORMathSetOfPointsND*, const KORMathSetOfPointsND*,
                                                             const KORMathSetOfPointsND*, const KORMathSetOfPointsND*,
                                                             long, long, long, long)
{
  RaiseGeometricObjectsError(kFactoryRefusedCreation);
}
KORSweepSurface* KORGeoFactoryOlv::CreateSweepSurfaceBasic(KORNurbsSurface*)
{
  RaiseGeometricObjectsError(kFactoryRefusedCreation);
}
KORSweepSegmentSurface* KORGeoFactoryOlv::CreateSweepSegmentSurfaceBasic(const KORSweepSegmentSurfaceCreationData*)
{
  RaiseGeometricObjectsError(kFactoryRefusedCreation);
}
KORFilletSurface* KORGeoFactoryOlv::CreateFilletSurfaceBasic(const KORMathSetOfPointsND*, const KORMathSetOfPointsND*,
                                                             const KORMathSetOfPointsND*, const KORMathSetOfPointsND*,
                                                             long, long, long, long, short, KORCurve*, KORLaw*, KORLaw*,
                                                             KORGeometry*, KORGeometry*, int, int, KORGeometry*,
                                                             KORGeometry*, long&)
{
  RaiseGeometricObjectsError(kFactoryRefusedCreation);
}
KORFilletSurface* KORGeoFactoryOlv::CreateFilletSurfaceBasic(const KORMathSetOfPointsND*, const KORMathSetOfPointsND*,
                                                             const KORMathSetOfPointsND*, const KORMathSetOfPointsND*,
                                                             long, long, long, long, short, double, KORGeometry*,
                                                             KORGeometry*, int, int, KORGeometry*, KORGeometry*, long&)
{
  RaiseGeometricObjectsError(kFactoryRefusedCreation);
}
KORFilletSurface*
KORGeoFactoryOlv::CreateTriTangentFilletSurfaceBasic(const KORMathSetOfPointsND*, const KORMathSetOfPointsND*,
                                                     const KORMathSetOfPointsND*, const KORMathSetOfPointsND*, long,
                                                     long, long, long, short, KORGeometry*, KORGeometry*, KORGeometry*,
                                                     int, int, int, KORGeometry*, KORGeometry*, KORGeometry*, long&)
{
  RaiseGeometricObjectsError(kFactoryRefusedCreation);
}
KORDraftSurface* KORGeoFactoryOlv::CreateDraftSurfaceBasic(const KORSurface*)
{
  RaiseGeometricObjectsError(kFactoryRefusedCreation);
}
KORDraftSurface* KORGeoFactoryOlv::CreateDraftSurfaceBasic(KORDraftSurfaceCreationData*)
{
  RaiseGeometricObjectsError(kFactoryRefusedCreation);
}
KORDraftSurface* KORGeoFactoryOlv::CreateDraftSurfaceBasic(const KORCurve*, const KORMathDirection&, const double&,
                                                           const double&, const double&, KORMathSetOfPointsND&,
                                                           const KORCrvLimits*, const KORListPtrKORCrvParam*)
{
  RaiseGeometricObjectsError(kFactoryRefusedCreation);
}
KORChamferSurface* KORGeoFactoryOlv::CreateChamferSurfaceBasic(const KORMathSetOfPointsND*, const KORMathSetOfPointsND*,
                                                               const KORMathSetOfPointsND*, const KORMathSetOfPointsND*,
                                                               long, long, short, long, double, double, KORSurface*,
                                                               KORSurface*, int, int, KORGeometry*, KORGeometry*)
{
  RaiseGeometricObjectsError(kFactoryRefusedCreation);
}
KORDirectionalSurface* KORGeoFactoryOlv::CreateDirectionalSurfaceBasic(KORPCurve*, KORCrvLimits*, double, double,
                                                                       KORMathSetOfPointsND&)
{
  RaiseGeometricObjectsError(kFactoryRefusedCreation);
}
KORLinearTransfoSurface* KORGeoFactoryOlv::CreateLinearTransfoSurfaceBasic(KORMathTransformation&, KORSurface*)
{
  RaiseGeometricObjectsError(kFactoryRefusedCreation);
}
KORNonLinearTransfoSurface* KORGeoFactoryOlv::CreateNonLinearTransfoSurfaceBasic(KORMathNonLinearTransformation&,
                                                                                 KORSurface*)
{
  RaiseGeometricObjectsError(kFactoryRefusedCreation);
}
KORNonLinearTransfoPCurve* KORGeoFactoryOlv::CreateNonLinearTransfoPCurveBasic(KORPCurve*, double, double,
                                                                               KORMathNonLinearTransformation2D*,
                                                                               KORSurface*)
{
  RaiseGeometricObjectsError(kFactoryRefusedCreation);
}
KORIForeignSurface* KORGeoFactoryOlv::CreateForeignSurfaceBasic(KORForeignSurfaceData*)
{
  RaiseGeometricObjectsError(kFactoryRefusedCreation);
}
KORPCircle* KORGeoFactoryOlv::CreatePCircleBasic(double, const KORSurParam&, double, double, KORSurface*)
{
  RaiseGeometricObjectsError(kFactoryRefusedCreation);
}
KORPEllipse* KORGeoFactoryOlv::CreatePEllipseBasic(const double&, const double&, const double&, const KORSurParam&,
                                                   double, double, KORSurface*)
{
  RaiseGeometricObjectsError(kFactoryRefusedCreation);
}
KORPParabola* KORGeoFactoryOlv::CreatePParabolaBasic(const KORMathAxis2D&, double, const double*, KORSurface*)
{
  RaiseGeometricObjectsError(kFactoryRefusedCreation);
}
KORPHyperbola* KORGeoFactoryOlv::CreatePHyperbolaBasic(const KORMathAxis2D&, double, double, const double*, KORSurface*)
{
  RaiseGeometricObjectsError(kFactoryRefusedCreation);
}
KORPCurveEquation* KORGeoFactoryOlv::CreatePCurveEquationBasic(const KORMathFunctionX*, const KORMathFunctionX*, double,
                                                               double, double, double, KORSurface*)
{
  RaiseGeometricObjectsError(kFactoryRefusedCreation);
}
KORPNurbs* KORGeoFactoryOlv::CreatePNurbsBasic(KORKnotVector&, const long&, const double*, const double*, KORSurface*,
                                               KORParameterizationOption)
{
  RaiseGeometricObjectsError(kFactoryRefusedCreation);
}
KORPSpline* KORGeoFactoryOlv::CreatePSplineBasic(const KORMathSetOfPointsND*, const KORMathSetOfPointsND*,
                                                 const KORMathSetOfPointsND*, const KORMathSetOfPointsND*, long, long,
                                                 KORSurface*)
{
  RaiseGeometricObjectsError(kFactoryRefusedCreation);
}
KORPSpline* KORGeoFactoryOlv::CreatePSplineBasic(const KORMathSetOfPointsNDWithVectors*, const double*, KORSurface*)
{
  RaiseGeometricObjectsError(kFactoryRefusedCreation);
}
KORIForeignPCurve* KORGeoFactoryOlv::CreateForeignPCurveBasic(KORForeignPCurveData*)
{
  RaiseGeometricObjectsError(kFactoryRefusedCreation);
}
KORConstantLaw* KORGeoFactoryOlv::CreateConstantLawBasic(double, double, double)
{
  RaiseGeometricObjectsError(kFactoryRefusedCreation);
}
KORLinearLaw* KORGeoFactoryOlv::CreateLinearLawBasic(double, double, double, double)
{
  RaiseGeometricObjectsError(kFactoryRefusedCreation);
}
KORSTypeLaw* KORGeoFactoryOlv::CreateSTypeLawBasic(double, double, long, double, double, long)
{
  RaiseGeometricObjectsError(kFactoryRefusedCreation);
}
KORSplineLaw* KORGeoFactoryOlv::CreateSplineLawBasic(long, const double*, const double*)
{
  RaiseGeometricObjectsError(kFactoryRefusedCreation);
}
KORCompositeLaw* KORGeoFactoryOlv::CreateCompositeLawBasic(long, const double*, const KORMathFunctionX**)
{
  RaiseGeometricObjectsError(kFactoryRefusedCreation);
}
KORCompositeLaw* KORGeoFactoryOlv::CreateC2ExtrapolationCompositeLawBasic(const KORLaw*, double, double, long)
{
  RaiseGeometricObjectsError(kFactoryRefusedCreation);
}
KORCloud* KORGeoFactoryOlv::CreateCloudBasic(long, const float*, const float*, const unsigned long*, double)
{
  RaiseGeometricObjectsError(kFactoryRefusedCreation);
}
KORScan* KORGeoFactoryOlv::CreateScanBasic(long, const float*, const float*, const unsigned long*, long, long*, double)
{
  RaiseGeometricObjectsError(kFactoryRefusedCreation);
}
KORTessCloud* KORGeoFactoryOlv::CreateTessCloudBasic(KORCloud*, long, const long*, const long*, const unsigned long*)
{
  RaiseGeometricObjectsError(kFactoryRefusedCreation);
}
KORTessScan* KORGeoFactoryOlv::CreateTessScanBasic(KORScan*, long, const long*, const long*, const unsigned long*)
{
  RaiseGeometricObjectsError(kFactoryRefusedCreation);
}
KORGeoFactory* KORGeoFactoryOlv::GetImplicitGeoFactory() const { RaiseGeometricObjectsError(kFactoryRefusedCreation); }
KORHelix* KORGeoFactoryOlv::CreateHelixBasic(const KORMathLine&, const KORMathPoint&, double, double, double, long,
                                             double)
{
  RaiseGeometricObjectsError(kFactoryRefusedCreation);
}
KORCldCloud* KORGeoFactoryOlv::CreateCldCloudBasic(KORCldGenEntity*)
{
  RaiseGeometricObjectsError(kFactoryRefusedCreation);
}
KORCldScan* KORGeoFactoryOlv::CreateCldScanBasic(KORCldGenEntity*)
{
  RaiseGeometricObjectsError(kFactoryRefusedCreation);
}
KORCldGrid* KORGeoFactoryOlv::CreateCldGridBasic(KORCldGenEntity*)
{
  RaiseGeometricObjectsError(kFactoryRefusedCreation);
}
KORCldPolygon* KORGeoFactoryOlv::CreateCldPolygonBasic(KORCldGenEntity*)
{
  RaiseGeometricObjectsError(kFactoryRefusedCreation);
}
KORCldSetOfScans* KORGeoFactoryOlv::CreateCldSetOfScansBasic(KORCldGenEntity*)
{
  RaiseGeometricObjectsError(kFactoryRefusedCreation);
}
KORCldSetOfGrids* KORGeoFactoryOlv::CreateCldSetOfGridsBasic(KORCldGenEntity*)
{
  RaiseGeometricObjectsError(kFactoryRefusedCreation);
}
KORCldCloudGeo* KORGeoFactoryOlv::CreateCldCloudGeoBasic(KORCldCloud*)
{
  RaiseGeometricObjectsError(kFactoryRefusedCreation);
}
KORCldScanGeo* KORGeoFactoryOlv::CreateCldScanGeoBasic(KORCldScan*)
{
  RaiseGeometricObjectsError(kFactoryRefusedCreation);
}
KORCldGridGeo* KORGeoFactoryOlv::CreateCldGridGeoBasic(KORCldGrid*)
{
  RaiseGeometricObjectsError(kFactoryRefusedCreation);
}
KORCldPolygonGeo* KORGeoFactoryOlv::CreateCldPolygonGeoBasic(KORCldPolygon*)
{
  RaiseGeometricObjectsError(kFactoryRefusedCreation);
}
KORCldSetOfPoints* KORGeoFactoryOlv::CreateCldSetOfPointsBasic()
{
  RaiseGeometricObjectsError(kFactoryRefusedCreation);
}
KORBaseUnknown* KORGeoFactoryOlv::GetInterface() const { RaiseGeometricObjectsError(kFactoryRefusedCreation); }
