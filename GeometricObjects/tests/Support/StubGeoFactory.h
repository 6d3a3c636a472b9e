#ifndef StubGeoFactory_h
#define StubGeoFactory_h

#include "KORGeoFactory.h"

// A test-only factory that creates nothing: every operation answers null, 0 or nothing. Tests derive
// from it and replace the creations they need.
class StubGeoFactory : public KORGeoFactory
{
public:
  KORGeometry* Next(KORGeometry*, unsigned int) override { return {}; }
  void Remove(KORITOVObject*, KORITOVContainer::KORRemovingDependancies) override {}
  KORITOVObject* FindObjectFromTag(unsigned long) override { return {}; }
  void Drop(KORBaseUnknown*) override {}
  void Tass() override {}
  double GetModelSize() const override { return {}; }
  double GetResolution(KORResolutionType) const override { return {}; }
  double GetUnit() const override { return {}; }
  double GetInfinite() const override { return {}; }
  void SetModelSize(const double&) override {}
  void SetUnit(double) override {}
  void AddKernelAttributeKey(int, int) override {}
  void RemoveKernelAttributeKey(int) override {}
  long GetNbKernelAttributeKeys() override { return {}; }
  int GetKernelAttributeKey(long, int&) override { return {}; }
  unsigned char Compare(const KORMathPoint&, const KORMathPoint&) const override { return {}; }
  KORGeoFactory* GetImplicitGeoFactory() const override { return {}; }
  const KORGeometry* GetDatum(KORGeoFactory::KORDatumId) const override { return {}; }
  KORCartesianPoint* CreateCartesianPoint() override { return {}; }
  KORCartesianPoint* CreateCartesianPoint(KORCartesianPoint*) override { return {}; }
  KORCartesianPoint* CreateCartesianPoint(const KORMathPoint&) override { return {}; }
  KORCartesianPoint* CreateCartesianPoint(double, double, double) override { return {}; }
  KORPointOnCurve* CreatePointOnCurve(KORPointOnCurve*) override { return {}; }
  KORPointOnCurve* CreatePointOnCurve(const KORCrvParam&, KORCurve*) override { return {}; }
  KORPointOnEdgeCurve* CreatePointOnEdgeCurve(KORPointOnEdgeCurve*) override { return {}; }
  KORPointOnEdgeCurve* CreatePointOnEdgeCurve(const KORPointOnCurve*, const KOREdgeCurve*) override { return {}; }
  KORPointOnEdgeCurve* CreatePointOnEdgeCurve(long, const KORCurve**, const KORCrvParam* const,
                                              const KOREdgeCurve*) override
  {
    return {};
  }
  KORPointOnEdgeCurve* CreatePointOnEdgeCurve(const KORCurve*, const KORCrvParam&, const KORCurve*, const KORCrvParam&,
                                              const KOREdgeCurve*) override
  {
    return {};
  }
  KORPointOnEdgeCurve* CreatePointOnEdgeCurve(const KORCurve*, const KORCrvParam&, const KOREdgeCurve*) override
  {
    return {};
  }
  KORPointOnSurface* CreatePointOnSurface(KORPointOnSurface*) override { return {}; }
  KORPointOnSurface* CreatePointOnSurface(const KORMathPoint2D&) override { return {}; }
  KORPointOnSurface* CreatePointOnSurface(const KORSurParam&, KORSurface*) override { return {}; }
  KORMacroPoint* CreateMacroPoint(KORMacroPoint*) override { return {}; }
  KORMacroPoint* CreateMacroPoint() override { return {}; }
  KORMacroPoint* CreateMacroPoint(KORListPtrKORPoint&) override { return {}; }
  KORCloudOfPoints* CreateCloudOfPoints(KORListPtrKORMathSetOfPointsND&, double) override { return {}; }
  KORLine* CreateLine(KORLine*) override { return {}; }
  KORLine* CreateLine(const KORPoint*, const KORPoint*, KORCrvLimits&) override { return {}; }
  KORLine* CreateLine(const KORMathPoint&, const KORMathPoint&, KORCrvLimits&) override { return {}; }
  KORLine* CreateLine(const KORMathPoint&, const KORMathDirection&) override { return {}; }
  KORLine* CreateLine(const KORMathPoint&, const KORMathPoint&) override { return {}; }
  KORLine* CreateLine(const KORPoint*, const KORPoint*) override { return {}; }
  KORCircle* CreateCircle(KORCircle*) override { return {}; }
  KORCircle* CreateCircle(double) override { return {}; }
  KORCircle* CreateCircle(const KORMathSetOfPoints*, KORCrvLimits&) override { return {}; }
  KORCircle* CreateCircle(double, const KORMathPlane&, double, double) override { return {}; }
  KORCircle* CreateCircle(double, const KORMathPlane&) override { return {}; }
  KOREllipse* CreateEllipse(double, double) override { return {}; }
  KOREllipse* CreateEllipse(KOREllipse*) override { return {}; }
  KOREllipse* CreateEllipse(double, double, const KORMathPlane&, double, double) override { return {}; }
  KOREllipse* CreateEllipse(double, double, const KORMathPlane&) override { return {}; }
  KORParabola* CreateParabola(KORParabola*) override { return {}; }
  KORParabola* CreateParabola(const double&, const KORMathPlane&) override { return {}; }
  KORHyperbola* CreateHyperbola(KORHyperbola*) override { return {}; }
  KORHyperbola* CreateHyperbola(const double&, const double&, const KORMathPlane&) override { return {}; }
  KORNurbsCurve* CreateNurbsCurve(KORNurbsCurve*) override { return {}; }
  KORNurbsCurve* CreateNurbsCurve(const KORKnotVector&, const long&, const KORMathSetOfPoints&, const double*,
                                  KORParameterizationOption) override
  {
    return {};
  }
  KORSplineCurve* CreateSplineCurve(KORSplineCurve*) override { return {}; }
  KORSplineCurve* CreateSplineCurve(const KORMathSetOfPointsNDWithVectors*, const double*) override { return {}; }
  KORSplineCurve* CreateSplineCurve(const KORMathSetOfPointsND*, const KORMathSetOfPointsND*,
                                    const KORMathSetOfPointsND*, const KORMathSetOfPointsND*, long, long, long) override
  {
    return {};
  }
  KORSplineCurve* CreateSplineCurve(const KORMathSetOfPointsND*, const long&, const long&, const long&,
                                    const double*) override
  {
    return {};
  }
  KORPLine* CreatePLine(KORSurface*, const KORSurParam&, const KORSurParam&) override { return {}; }
  KORPLine* CreatePLine(KORPLine*) override { return {}; }
  KORPLine* CreatePLine(const KORMathLine2D&) override { return {}; }
  KORPLine* CreatePLine(const KORMathPoint2D&, const KORMathPoint2D&) override { return {}; }
  KORPLine* CreatePLine(const KORSurParam&, const KORSurParam&, KORSurface*) override { return {}; }
  KORPCircle* CreatePCircle(KORPCircle*) override { return {}; }
  KORPCircle* CreatePCircle(const KORMathPoint2D&, const KORMathPoint2D&, const KORMathPoint2D&) override { return {}; }
  KORPCircle* CreatePCircle(double, const KORMathPoint2D&, double, double) override { return {}; }
  KORPCircle* CreatePCircle(const KORSurParam&, const KORSurParam&, const KORSurParam&, KORSurface*) override
  {
    return {};
  }
  KORPCircle* CreatePCircle(double, const KORSurParam&, double, double, KORSurface*) override { return {}; }
  KORPCircle* CreatePCircle(double, const KORSurParam&, KORSurface*) override { return {}; }
  KORPEllipse* CreatePEllipse(KORPEllipse*) override { return {}; }
  KORPEllipse* CreatePEllipse(const KORMathAxis2D&, const double&, const double&, KORSurface*) override { return {}; }
  KORPEllipse* CreatePEllipse(const KORMathAxis2D&, const double&, const double&, double, double, KORSurface*) override
  {
    return {};
  }
  KORPEllipse* CreatePEllipse(const double&, const double&, const double&, const KORSurParam&, KORSurface*) override
  {
    return {};
  }
  KORPEllipse* CreatePEllipse(const double&, const double&, const double&, const KORSurParam&, double, double,
                              KORSurface*) override
  {
    return {};
  }
  KORPParabola* CreatePParabola(const KORMathAxis2D&, double, KORSurface*) override { return {}; }
  KORPParabola* CreatePParabola(const KORMathAxis2D&, double, double, double, KORSurface*) override { return {}; }
  KORPHyperbola* CreatePHyperbola(const KORMathAxis2D&, double, double, KORSurface*) override { return {}; }
  KORPHyperbola* CreatePHyperbola(const KORMathAxis2D&, double, double, double, double, KORSurface*) override
  {
    return {};
  }
  KORPCurveEquation* CreatePCurveEquation(KORPCurveEquation*) override { return {}; }
  KORPCurveEquation* CreatePCurveEquation(const KORMathFunctionX*, const KORMathFunctionX*, const KORCrvLimits&,
                                          const KORCrvLimits&, KORSurface*) override
  {
    return {};
  }
  KORPCurveEquation* CreatePCurveEquation(const KORMathFunctionX*, const KORMathFunctionX*, double, double, double,
                                          double, KORSurface*) override
  {
    return {};
  }
  KORPNurbs* CreatePNurbs(KORPNurbs*) override { return {}; }
  KORPNurbs* CreatePNurbs(KORKnotVector&, const long&, const double*, const double*, KORSurface*,
                          KORParameterizationOption) override
  {
    return {};
  }
  KORPSpline* CreatePSpline(KORPSpline*) override { return {}; }
  KORPSpline* CreatePSpline(const KORMathSetOfPointsNDWithVectors*, const double*, KORSurface*) override { return {}; }
  KORPSpline* CreatePSpline(const KORMathSetOfPointsND*, const KORMathSetOfPointsND*, const KORMathSetOfPointsND*,
                            const KORMathSetOfPointsND*, long, long, KORSurface*) override
  {
    return {};
  }
  KORPSpline* CreatePSpline(const KORMathSetOfPointsND*, const long&, const long&, const double*, KORSurface*) override
  {
    return {};
  }
  KORIntCurve* CreateIntCurve(KORIntCurve*) override { return {}; }
  KORIntCurve* CreateIntCurve(long, const KORMapX**, double) override { return {}; }
  KORIntCurve* CreateIntCurve(KORPCurve*, KORPCurve*) override { return {}; }
  KORSimCurve* CreateSimCurve(KORSimCurve*) override { return {}; }
  KORSimCurve* CreateSimCurve(long, const KORMapX**, double) override { return {}; }
  KORSimCurve* CreateSimCurve(KORCurve*) override { return {}; }
  KORSimCurve* CreateSimCurve(KORListPtrKORCurve&, double) override { return {}; }
  KORSimCurve* CreateSimCurve(KORListPtrKORCurve&, KORRawCollint&, double) override { return {}; }
  KORSimCurve* CreateSimCurve(KORListPtrKORCurve&, KORListPtrKORCrvLimits&, KORRawCollint&, double) override
  {
    return {};
  }
  KORMergedCurve* CreateMergedCurve(long, const KORMapX**, double) override { return {}; }
  KORMergedCurve* CreateMergedCurve(const KORPointOnEdgeCurve*, const KORPointOnEdgeCurve*, const KORPointOnEdgeCurve*,
                                    const KORPointOnEdgeCurve*, const KORMathSetOfPointsND&, double) override
  {
    return {};
  }
  KORMergedCurve* CreateMergedCurve(const KORCurve*, const KORCrvLimits&, const KORCurve*, const KORCrvLimits&,
                                    const KORMathSetOfPointsND&, double) override
  {
    return {};
  }
  KORMergedCurve* CreateMergedCurve(const KORPointOnEdgeCurve*, const KORPointOnEdgeCurve*, const KORCurve*,
                                    const KORCrvLimits&) override
  {
    return {};
  }
  KORMergedCurve* CreateMergedCurve(const KORPointOnEdgeCurve*, const KORPointOnEdgeCurve*, const KORPointOnEdgeCurve*,
                                    const KORPointOnEdgeCurve*) override
  {
    return {};
  }
  KORMergedCurve* CreateMergedCurve(KORMergedCurve*) override { return {}; }
  KORMergedCurve* CreateMergedCurve(const KORCurve*, const KORCrvLimits&, const KORCurve*, const KORCrvLimits&) override
  {
    return {};
  }
  KORMergedCurve* CreateMergedCurve(const KORCurve*, const KORCurve*) override { return {}; }
  KORContactCurve* CreateContactCurve(KORContactCurve*) override { return {}; }
  KORContactCurve* CreateContactCurve(KOREdgeCurve*, KORSurface*) override { return {}; }
  KORPlane* CreatePlane(KORPlane*) override { return {}; }
  KORPlane* CreatePlane() override { return {}; }
  KORPlane* CreatePlane(const KORMathDirection&, const double&) override { return {}; }
  KORPlane* CreatePlane(const KORMathPoint&, const KORMathPoint&, const KORMathPoint&) override { return {}; }
  KORPlane* CreatePlane(const KORMathPlane&) override { return {}; }
  KORNurbsSurface* CreateNurbsSurface(KORNurbsSurface*) override { return {}; }
  KORNurbsSurface* CreateNurbsSurface(const KORKnotVector&, const KORKnotVector&, const long&,
                                      const KORMathGridOfPoints&, const double*, KORParameterizationOption) override
  {
    return {};
  }
  KORRuledSurface* CreateRuledSurface(KORRuledSurface*) override { return {}; }
  KORRuledSurface* CreateRuledSurface(const KORCurve*, const KORMathDirection&, const double&, const double&,
                                      const double&, const KORCrvLimits*, const KORListPtrKORCrvParam*) override
  {
    return {};
  }
  KORGenericRuledSurface* CreateGenericRuledSurface(KORGenericRuledSurface*) override { return {}; }
  KORGenericRuledSurface* CreateGenericRuledSurface(const KORMathSetOfPointsND*, const KORMathSetOfPointsND*,
                                                    const KORMathSetOfPointsND*, const KORMathSetOfPointsND*, long,
                                                    long) override
  {
    return {};
  }
  KORSphere* CreateSphere(KORSphere*) override { return {}; }
  KORSphere* CreateSphere(const KORMathAxis&, double) override { return {}; }
  KORSphere* CreateSphere(const KORMathAxis&, double, double, double, double, double) override { return {}; }
  KORCylinder* CreateCylinder(KORCylinder*) override { return {}; }
  KORCylinder* CreateCylinder(const KORMathAxis&, const double&, const double&, const double&, const double&,
                              const double&) override
  {
    return {};
  }
  KORCone* CreateCone(KORCone*) override { return {}; }
  KORCone* CreateCone(const KORMathAxis&, double, double, double, double, double, double) override { return {}; }
  KORTorus* CreateTorus(KORTorus*) override { return {}; }
  KORTorus* CreateTorus(const KORMathAxis&, double, double, double, double, double, double) override { return {}; }
  KORTabulatedCylinder* CreateTabulatedCylinder(KORCurve*, const KORMathDirection&, const double&, const double&,
                                                unsigned char&) override
  {
    return {};
  }
  KORTabulatedCylinder* CreateTabulatedCylinder(KORCurve*, const KORCrvLimits&, const KORMathDirection&, const double&,
                                                const double&, unsigned char&) override
  {
    return {};
  }
  KORTabulatedCylinder* CreateTabulatedCylinder(KORTabulatedCylinder*) override { return {}; }
  KORTabulatedCylinder* CreateTabulatedCylinder(KORCurve*, const KORMathDirection&, const double&,
                                                const double&) override
  {
    return {};
  }
  KORRevolutionSurface* CreateRevolutionSurface(KORCurve*, const KORMathAxis&, const double&, const double&,
                                                unsigned char&) override
  {
    return {};
  }
  KORRevolutionSurface* CreateRevolutionSurface(KORCurve*, const KORCrvLimits&, const KORMathAxis&, const double&,
                                                const double&, unsigned char&) override
  {
    return {};
  }
  KORRevolutionSurface* CreateRevolutionSurface(KORRevolutionSurface*) override { return {}; }
  KORRevolutionSurface* CreateRevolutionSurface(KORCurve*, const KORMathAxis&, const double&, const double&) override
  {
    return {};
  }
  KORProcOffsetSurface* CreateProcOffsetSurface(KORProcOffsetSurface*) override { return {}; }
  KORProcOffsetSurface* CreateProcOffsetSurface(double, KORSurface*, const KORSurLimits&) override { return {}; }
  KOROffsetSurface* CreateOffsetSurface(KOROffsetSurface*) override { return {}; }
  KOROffsetSurface* CreateOffsetSurface(double, KORSurface*, const KORSurLimits&) override { return {}; }
  KOROffsetSurface* CreateOffsetSurface(double, KORSurface*) override { return {}; }
  KORGeometry* CreateOffset(double, KORSurface*) override { return {}; }
  KORCircularSweep* CreateCircularSweep(KORCircularSweep*) override { return {}; }
  KORCircularSweep* CreateCircularSweep(const KORMathSetOfPointsNDWithVectors*, const double*) override { return {}; }
  KORGenericFillet* CreateGenericFillet(KORGenericFillet*) override { return {}; }
  KORGenericFillet* CreateGenericFillet(const KORMathSetOfPointsND*, const KORMathSetOfPointsND*,
                                        const KORMathSetOfPointsND*, const KORMathSetOfPointsND*, long, long, long,
                                        long) override
  {
    return {};
  }
  KORSweepSurface* CreateSweepSurface(KORSweepSurface*) override { return {}; }
  KORSweepSurface* CreateSweepSurface(KORNurbsSurface*) override { return {}; }
  KORSweepSegmentSurface* CreateSweepSegmentSurface(const KORSweepSegmentSurfaceCreationData*) override { return {}; }
  KORFilletSurface* CreateFilletSurface(KORFilletSurface*) override { return {}; }
  KORFilletSurface* CreateFilletSurface(const KORMathSetOfPointsND*, const KORMathSetOfPointsND*,
                                        const KORMathSetOfPointsND*, const KORMathSetOfPointsND*, long, long, long,
                                        long, short, KORCurve*, KORLaw*, KORLaw*, KORGeometry*, KORGeometry*, int, int,
                                        KORGeometry*, KORGeometry*, long&) override
  {
    return {};
  }
  KORFilletSurface* CreateFilletSurface(const KORMathSetOfPointsND*, const KORMathSetOfPointsND*,
                                        const KORMathSetOfPointsND*, const KORMathSetOfPointsND*, long, long, long,
                                        long, short, double, KORGeometry*, KORGeometry*, int, int, KORGeometry*,
                                        KORGeometry*, long&) override
  {
    return {};
  }
  KORFilletSurface* CreateTriTangentFilletSurface(const KORMathSetOfPointsND*, const KORMathSetOfPointsND*,
                                                  const KORMathSetOfPointsND*, const KORMathSetOfPointsND*, long, long,
                                                  long, long, short, KORGeometry*, KORGeometry*, KORGeometry*, int, int,
                                                  int, KORGeometry*, KORGeometry*, KORGeometry*, long&) override
  {
    return {};
  }
  KORDraftSurface* CreateDraftSurface(KORDraftSurface*) override { return {}; }
  KORDraftSurface* CreateDraftSurface(KORDraftSurfaceCreationData*) override { return {}; }
  KORDraftSurface* CreateDraftSurface(const KORCurve*, const KORMathDirection&, const double&, const double&,
                                      const double&, KORMathSetOfPointsND&, const KORCrvLimits*,
                                      const KORListPtrKORCrvParam*) override
  {
    return {};
  }
  KORDirectionalSurface* CreateDirectionalSurface(KORPCurve*, KORCrvLimits*, double, double,
                                                  KORMathSetOfPointsND&) override
  {
    return {};
  }
  KORChamferSurface* CreateChamferSurface(KORChamferSurface*) override { return {}; }
  KORChamferSurface* CreateChamferSurface(const KORMathSetOfPointsND*, const KORMathSetOfPointsND*,
                                          const KORMathSetOfPointsND*, const KORMathSetOfPointsND*, long, long, short,
                                          long, double, double, KORSurface*, KORSurface*, int, int, KORGeometry*,
                                          KORGeometry*) override
  {
    return {};
  }
  KORLinearTransfoSurface* CreateLinearTransfoSurface(KORLinearTransfoSurface*) override { return {}; }
  KORLinearTransfoSurface* CreateLinearTransfoSurface(KORMathTransformation&, KORSurface*) override { return {}; }
  KORNonLinearTransfoSurface* CreateNonLinearTransfoSurface(KORNonLinearTransfoSurface*) override { return {}; }
  KORNonLinearTransfoSurface* CreateNonLinearTransfoSurface(KORMathNonLinearTransformation&, KORSurface*) override
  {
    return {};
  }
  KORNonLinearTransfoPCurve* CreateNonLinearTransfoPCurve(KORPCurve*, double, double, KORMathNonLinearTransformation2D*,
                                                          KORSurface*) override
  {
    return {};
  }
  KORConstantLaw* CreateConstantLaw(KORConstantLaw*) override { return {}; }
  KORConstantLaw* CreateConstantLaw(double, double, double) override { return {}; }
  KORLinearLaw* CreateLinearLaw(KORLinearLaw*) override { return {}; }
  KORLinearLaw* CreateLinearLaw(double, double, double, double) override { return {}; }
  KORSTypeLaw* CreateSTypeLaw(KORSTypeLaw*) override { return {}; }
  KORSTypeLaw* CreateSTypeLaw(double, double, long, double, double, long) override { return {}; }
  KORSplineLaw* CreateSplineLaw(KORSplineLaw*) override { return {}; }
  KORSplineLaw* CreateSplineLaw(long, const double*, const double*) override { return {}; }
  KORCompositeLaw* CreateCompositeLaw(KORCompositeLaw*) override { return {}; }
  KORCompositeLaw* CreateCompositeLaw(long, const double*, const KORMathFunctionX**) override { return {}; }
  KORCompositeLaw* CreateC2ExtrapolationCompositeLaw(const KORLaw*, double, double, long) override { return {}; }
  KORCloud* CreateCloud(long, const float*, const float*, const unsigned long*, double) override { return {}; }
  KORScan* CreateScan(long, const float*, const float*, const unsigned long*, long, long*, double) override
  {
    return {};
  }
  KORTessCloud* CreateTessCloud(KORCloud*, long, const long*, const long*, const unsigned long*) override { return {}; }
  KORTessScan* CreateTessScan(KORScan*, long, const long*, const long*, const unsigned long*) override { return {}; }
  KORUserGeometry* CreateUserGeometry(KORGeometry*) override { return {}; }
  KORIForeignSurface* CreateForeignSurface(KORForeignSurfaceData*) override { return {}; }
  KORIForeignCurve* CreateForeignCurve(KORForeignCurveData*) override { return {}; }
  KORIForeignPCurve* CreateForeignPCurve(KORForeignPCurveData*) override { return {}; }
  KORBody* CreateBody() override { return {}; }
  KORHelix* CreateHelix(const KORMathLine&, const KORMathPoint&, double, double, double, long, double) override
  {
    return {};
  }
  KORCldBody* CreateCldBody(KORCldGenEntity*) override { return {}; }
  KORCldCloud* CreateCldCloud(KORCldGenEntity*) override { return {}; }
  KORCldScan* CreateCldScan(KORCldGenEntity*) override { return {}; }
  KORCldGrid* CreateCldGrid(KORCldGenEntity*) override { return {}; }
  KORCldPolygon* CreateCldPolygon(KORCldGenEntity*) override { return {}; }
  KORCldSetOfScans* CreateCldSetOfScans(KORCldGenEntity*) override { return {}; }
  KORCldSetOfGrids* CreateCldSetOfGrids(KORCldGenEntity*) override { return {}; }
  KORCldCloudGeo* CreateCldCloudGeo(KORCldCloud*) override { return {}; }
  KORCldScanGeo* CreateCldScanGeo(KORCldScan*) override { return {}; }
  KORCldGridGeo* CreateCldGridGeo(KORCldGrid*) override { return {}; }
  KORCldPolygonGeo* CreateCldPolygonGeo(KORCldPolygon*) override { return {}; }
  KORCldSetOfPoints* CreateCldSetOfPoints() override { return {}; }
  KORBezierCurve* CreateBezierCurve(KORBezierCurve*) override { return {}; }
  KORBezierCurve* CreateBezierCurve(const KORMathSetOfPoints*) override { return {}; }
  KORBezierCurve* CreateBezierCurve(const KORMathSetOfPoints*, const long&) override { return {}; }
  KORBezierCurve* CreateBezierCurve(const KORMathSetOfPoints*, const long&, const long*) override { return {}; }
  KORBezierCurve* CreateBezierCurve(long, const KORMathPoint*) override { return {}; }
  KORBezierCurve* CreateBezierCurve(long, long, const KORMathPoint*) override { return {}; }
  KORBezierCurve* CreateBezierCurve(long, long, const long*, const KORMathPoint*) override { return {}; }
  KORBezierCurve* CreateBezierCurve(const int&, const int&, const int*, const KORMathPoint*) override { return {}; }
  KORGeometry* Clone(const KORGeometry*) override { return {}; }
  KOROrientable* CreateOrientable(KOROrientable*) override { return {}; }
  KOROrientable* CreateOrientable(KORGeometry*, long) override { return {}; }
  double GetIdenticalPointTolerance() const override { return {}; }
};

#endif
