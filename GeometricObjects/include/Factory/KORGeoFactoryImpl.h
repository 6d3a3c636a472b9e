#ifndef KORGeoFactoryImpl_h
#define KORGeoFactoryImpl_h

#include "KORBaseUnknown.h"
#include "KORGeoFactory.h"
#include "KORITOVContainer.h"
#include "KORParameterizationOption.h"
#include "KORResolutionType.h"

class KORITOVObject;

// Base of every geometry factory implementation, bound to the KORGeoFactory interface by an adapter.
//
// The public creation overloads compute the arguments of one basic creation (a virtual operation
// whose name ends in Basic) and call it; they never build objects themselves. An implementation
// supplies the basic creations and the container operations, and may replace the defaults.
//
// A derived class that overrides one overload of a name (CreateHyperbola, FindObjectFromTag, ...)
// hides the other overloads of that name: it adds `using KORGeoFactoryImpl::<name>;` so that the
// adapter still reaches them.
class KORGeoFactoryImpl : public KORBaseUnknown
{
public:
  KORGeoFactoryImpl();
  KORGeoFactoryImpl(const KORGeoFactoryImpl& iOther);
  KORGeoFactoryImpl& operator=(const KORGeoFactoryImpl& iOther);
  ~KORGeoFactoryImpl() override;

  // ---- Basic creations, supplied by each implementation (in table order) ----
  virtual KORCartesianPoint* CreateCartesianPointBasic(double iX, double iY, double iZ) = 0;
  virtual KORPointOnCurve* CreatePointOnCurveBasic(const KORCrvParam& iParam, KORCurve* iCurve) = 0;
  virtual KORPointOnEdgeCurve* CreatePointOnEdgeCurveBasic(long iNbSpecs, const KORCurve** iCurves,
                                                           const KORCrvParam* const iParams,
                                                           const KOREdgeCurve* iEdgeCurve) = 0;
  virtual KORPointOnSurface* CreatePointOnSurfaceBasic(const KORSurParam& iParam, KORSurface* iSurface) = 0;
  virtual KORMacroPoint* CreateMacroPointBasic() = 0;
  virtual KORCloudOfPoints* CreateCloudOfPointsBasic(KORListPtrKORMathSetOfPointsND& iScans,
                                                     double iOperatingDistance) = 0;
  virtual KORLine* CreateLineBasic(const KORMathPoint& iStart, const KORMathPoint& iEnd) = 0;
  virtual KORLine* CreateLineBasic(const KORMathPoint& iOrigin, const KORMathDirection& iDirection) = 0;
  virtual KORCircle* CreateCircleBasic(double iRadius, const KORMathPlane& iPlane, double iStartAngle,
                                       double iEndAngle) = 0;
  virtual KOREllipse* CreateEllipseBasic(double iMajorAxis, double iMinorAxis, const KORMathPlane& iPlane,
                                         double iStartAngle, double iEndAngle) = 0;
  virtual KORParabola* CreateParabolaBasic(const double& iFocalDistance, const KORMathPlane& iPlane) = 0;
  // Deprecated copy-creator, implemented here.
  virtual KORHyperbola* CreateHyperbola(KORHyperbola* iToCopy);
  virtual KORHyperbola* CreateHyperbolaBasic(const double& iMajorAxis, const double& iMinorAxis,
                                             const KORMathPlane& iPlane) = 0;
  virtual KORBezierCurve* CreateBezierCurveBasic(const int& iNbPoints, const int& iNbArcs, const int* iDegrees,
                                                 const KORMathPoint* iPoints) = 0;
  virtual KORNurbsCurve* CreateNurbsCurveBasic(const KORKnotVector& iKnotVector, const long& iIsRational,
                                               const KORMathSetOfPoints& iControlPoints, const double* iWeights,
                                               KORParameterizationOption iOption) = 0;
  virtual KORSplineCurve* CreateSplineCurveBasic(const KORMathSetOfPointsND* iParameters,
                                                 const KORMathSetOfPointsND* iPoints,
                                                 const KORMathSetOfPointsND* iFirstDerivs,
                                                 const KORMathSetOfPointsND* iSecondDerivs, long iX, long iY,
                                                 long iZ) = 0;
  virtual KORSplineCurve* CreateSplineCurveBasic(const KORMathSetOfPointsNDWithVectors* iPoints,
                                                 const double* iParameters) = 0;
  virtual KORIForeignCurve* CreateForeignCurveBasic(KORForeignCurveData* iData) = 0;
  virtual KORIntCurve* CreateIntCurveBasic(long iNbMaps, const KORMapX** iMaps, double iMaxGap) = 0;
  virtual KORIntCurve* CreateIntCurveBasic(KORPCurve* iPCurve1, KORPCurve* iPCurve2) = 0;
  virtual KORSimCurve* CreateSimCurveBasic(long iNbMaps, const KORMapX** iMaps, double iMaxGap) = 0;
  virtual KORSimCurve* CreateSimCurveBasic(KORListPtrKORCurve& iCurves, KORListPtrKORCrvLimits& iLimits,
                                           KORRawCollint& iOrientations, double iMaxGap) = 0;
  virtual KORMergedCurve* CreateMergedCurveBasic(long iNbMaps, const KORMapX** iMaps, double iMaxGap) = 0;
  virtual KORMergedCurve* CreateMergedCurveBasic(const KORCurve* iCurve1, const KORCrvLimits& iLimits1,
                                                 const KORCurve* iCurve2, const KORCrvLimits& iLimits2) = 0;
  virtual KORMergedCurve* CreateMergedCurveBasic(const KORCurve* iCurve1, const KORCrvLimits& iLimits1,
                                                 const KORCurve* iCurve2, const KORCrvLimits& iLimits2,
                                                 const KORMathSetOfPointsND& iParams, double iMaxGap) = 0;
  virtual KORContactCurve* CreateContactCurveBasic(KOREdgeCurve* iEdgeCurve, KORSurface* iSurface) = 0;
  virtual KORPlane* CreatePlaneBasic(const KORMathPlane& iPlane) = 0;
  virtual KORPLine* CreatePLineBasic(KORSurface* iSupport, const KORSurParam& iStart, const KORSurParam& iEnd) = 0;
  virtual KORNurbsSurface* CreateNurbsSurfaceBasic(const KORKnotVector& iKnotVectorU, const KORKnotVector& iKnotVectorV,
                                                   const long& iIsRational, const KORMathGridOfPoints& iControlPoints,
                                                   const double* iWeights, KORParameterizationOption iOption) = 0;
  virtual KORRuledSurface* CreateRuledSurfaceBasic(const KORCurve* iCurve1, const double& iStart1, const double& iEnd1,
                                                   const KORCurve* iCurve2, const double& iStart2,
                                                   const double& iEnd2) = 0;
  virtual KORRuledSurface* CreateRuledSurfaceBasic(const KORCurve* iCurve, const KORMathDirection& iDirection,
                                                   const double& iAngle, const double& iStart, const double& iEnd,
                                                   const KORCrvLimits* iLimits,
                                                   const KORListPtrKORCrvParam* iParams) = 0;
  virtual KORGenericRuledSurface* CreateGenericRuledSurfaceBasic(const KORMathSetOfPointsND* iParameters,
                                                                 const KORMathSetOfPointsND* iPoints,
                                                                 const KORMathSetOfPointsND* iFirstDerivs,
                                                                 const KORMathSetOfPointsND* iSecondDerivs,
                                                                 long iIndex1, long iIndex2) = 0;
  virtual KORSphere* CreateSphereBasic(const KORMathAxis& iAxis, double iRadius, double iMeridianStartAngle,
                                       double iMeridianEndAngle, double iParallelStartAngle,
                                       double iParallelEndAngle) = 0;
  virtual KORCylinder* CreateCylinderBasic(const KORMathAxis& iAxis, const double& iRadius, const double& iStartLength,
                                           const double& iEndLength, const double& iStartAngle,
                                           const double& iEndAngle) = 0;
  virtual KORCone* CreateConeBasic(const KORMathAxis& iAxis, double iStartRadius, double iConeAngle, double iStartAngle,
                                   double iEndAngle, double iStartRuleLength, double iEndRuleLength) = 0;
  virtual KORTorus* CreateTorusBasic(const KORMathAxis& iAxis, double iMajorRadius, double iMajorStartAngle,
                                     double iMajorEndAngle, double iMinorRadius, double iMinorStartAngle,
                                     double iMinorEndAngle) = 0;
  virtual KORTabulatedCylinder* CreateTabulatedCylinderBasic(KORCurve* iProfile, const KORCrvLimits& iProfileLimits,
                                                             const KORMathDirection& iDirection, const double& iStart,
                                                             const double& iEnd) = 0;
  virtual KORRevolutionSurface* CreateRevolutionSurfaceBasic(KORCurve* iProfile, const KORCrvLimits& iProfileLimits,
                                                             const KORMathAxis& iAxis, const double& iStart,
                                                             const double& iEnd) = 0;
  virtual KORProcOffsetSurface* CreateProcOffsetSurfaceBasic(double iOffset, KORSurface* iReference,
                                                             const KORSurLimits& iLimits) = 0;
  virtual KOROffsetSurface* CreateOffsetSurfaceBasic(double iOffset, KORSurface* iReference,
                                                     const KORSurLimits& iLimits) = 0;
  virtual KORCircularSweep* CreateCircularSweepBasic(const KORMathSetOfPointsNDWithVectors* iPoints,
                                                     const double* iParameters) = 0;
  virtual KORGenericFillet* CreateGenericFilletBasic(const KORMathSetOfPointsND* iParameters,
                                                     const KORMathSetOfPointsND* iPoints,
                                                     const KORMathSetOfPointsND* iFirstDerivs,
                                                     const KORMathSetOfPointsND* iSecondDerivs, long iIndex1,
                                                     long iIndex2, long iIndex3, long iIndex4) = 0;
  virtual KORSweepSurface* CreateSweepSurfaceBasic(KORNurbsSurface* iSurface) = 0;
  virtual KORSweepSegmentSurface* CreateSweepSegmentSurfaceBasic(const KORSweepSegmentSurfaceCreationData* iData) = 0;
  // Passes its arguments on to CreateTriTangentFilletSurfaceBasic.
  virtual KORFilletSurface*
  CreateTriTangentFilletSurface(const KORMathSetOfPointsND* iParameters, const KORMathSetOfPointsND* iPoints,
                                const KORMathSetOfPointsND* iFirstDerivs, const KORMathSetOfPointsND* iSecondDerivs,
                                long iIndex1, long iIndex2, long iIndex3, long iIndex4, short iConfiguration,
                                KORGeometry* iSupport1, KORGeometry* iSupport2, KORGeometry* iSupport3,
                                int iOrientation1, int iOrientation2, int iOrientation3, KORGeometry* iContact1,
                                KORGeometry* iContact2, KORGeometry* iContact3, long& oOrientation);
  virtual KORFilletSurface*
  CreateFilletSurfaceBasic(const KORMathSetOfPointsND* iParameters, const KORMathSetOfPointsND* iPoints,
                           const KORMathSetOfPointsND* iFirstDerivs, const KORMathSetOfPointsND* iSecondDerivs,
                           long iIndex1, long iIndex2, long iIndex3, long iIndex4, short iConfiguration,
                           KORCurve* iSpine, KORLaw* iRadiusLaw, KORLaw* iSecondLaw, KORGeometry* iSupport1,
                           KORGeometry* iSupport2, int iOrientation1, int iOrientation2, KORGeometry* iContact1,
                           KORGeometry* iContact2, long& oOrientation) = 0;
  virtual KORFilletSurface*
  CreateFilletSurfaceBasic(const KORMathSetOfPointsND* iParameters, const KORMathSetOfPointsND* iPoints,
                           const KORMathSetOfPointsND* iFirstDerivs, const KORMathSetOfPointsND* iSecondDerivs,
                           long iIndex1, long iIndex2, long iIndex3, long iIndex4, short iConfiguration, double iRadius,
                           KORGeometry* iSupport1, KORGeometry* iSupport2, int iOrientation1, int iOrientation2,
                           KORGeometry* iContact1, KORGeometry* iContact2, long& oOrientation) = 0;
  virtual KORFilletSurface* CreateTriTangentFilletSurfaceBasic(
    const KORMathSetOfPointsND* iParameters, const KORMathSetOfPointsND* iPoints,
    const KORMathSetOfPointsND* iFirstDerivs, const KORMathSetOfPointsND* iSecondDerivs, long iIndex1, long iIndex2,
    long iIndex3, long iIndex4, short iConfiguration, KORGeometry* iSupport1, KORGeometry* iSupport2,
    KORGeometry* iSupport3, int iOrientation1, int iOrientation2, int iOrientation3, KORGeometry* iContact1,
    KORGeometry* iContact2, KORGeometry* iContact3, long& oOrientation) = 0;
  virtual KORDraftSurface* CreateDraftSurfaceBasic(const KORSurface* iGeometricRep) = 0;
  virtual KORDraftSurface* CreateDraftSurfaceBasic(KORDraftSurfaceCreationData* iData) = 0;
  virtual KORDraftSurface* CreateDraftSurfaceBasic(const KORCurve* iCurve, const KORMathDirection& iDirection,
                                                   const double& iAngle, const double& iStart, const double& iEnd,
                                                   KORMathSetOfPointsND& ioMapping, const KORCrvLimits* iLimits,
                                                   const KORListPtrKORCrvParam* iParams) = 0;
  virtual KORChamferSurface*
  CreateChamferSurfaceBasic(const KORMathSetOfPointsND* iParameters, const KORMathSetOfPointsND* iPoints,
                            const KORMathSetOfPointsND* iFirstDerivs, const KORMathSetOfPointsND* iSecondDerivs,
                            long iIndex1, long iIndex2, short iConfiguration, long iChamferType, double iValue1,
                            double iValue2, KORSurface* iSurface1, KORSurface* iSurface2, int iOrientation1,
                            int iOrientation2, KORGeometry* iContact1, KORGeometry* iContact2) = 0;
  virtual KORDirectionalSurface* CreateDirectionalSurfaceBasic(KORPCurve* iPCurve, KORCrvLimits* iLimits, double iAngle,
                                                               double iLength, KORMathSetOfPointsND& oMapping) = 0;
  virtual KORLinearTransfoSurface* CreateLinearTransfoSurfaceBasic(KORMathTransformation& iTransformation,
                                                                   KORSurface* iSurface) = 0;
  virtual KORNonLinearTransfoSurface*
  CreateNonLinearTransfoSurfaceBasic(KORMathNonLinearTransformation& iTransformation, KORSurface* iSurface) = 0;
  virtual KORNonLinearTransfoPCurve*
  CreateNonLinearTransfoPCurveBasic(KORPCurve* iPCurve, double iStart, double iEnd,
                                    KORMathNonLinearTransformation2D* iTransformation, KORSurface* iSupport) = 0;
  virtual KORIForeignSurface* CreateForeignSurfaceBasic(KORForeignSurfaceData* iData) = 0;
  virtual KORPCircle* CreatePCircleBasic(double iRadius, const KORSurParam& iCenter, double iStartAngle,
                                         double iEndAngle, KORSurface* iSupport) = 0;
  virtual KORPEllipse* CreatePEllipseBasic(const double& iMajorAxis, const double& iMinorAxis,
                                           const double& iOffsetAngle, const KORSurParam& iCenter, double iStartAngle,
                                           double iEndAngle, KORSurface* iSupport) = 0;
  virtual KORPParabola* CreatePParabolaBasic(const KORMathAxis2D& iAxis, double iFocalParam, const double* iExtremities,
                                             KORSurface* iSupport) = 0;
  virtual KORPHyperbola* CreatePHyperbolaBasic(const KORMathAxis2D& iAxis, double iA, double iB,
                                               const double* iExtremities, KORSurface* iSupport) = 0;
  virtual KORPCurveEquation* CreatePCurveEquationBasic(const KORMathFunctionX* iU, const KORMathFunctionX* iV,
                                                       double iStart, double iEnd, double iMaxStart, double iMaxEnd,
                                                       KORSurface* iSupport) = 0;
  virtual KORPNurbs* CreatePNurbsBasic(KORKnotVector& iKnotVector, const long& iIsRational,
                                       const double* iControlPoints, const double* iWeights, KORSurface* iSupport,
                                       KORParameterizationOption iOption) = 0;
  virtual KORPSpline* CreatePSplineBasic(const KORMathSetOfPointsND* iParameters, const KORMathSetOfPointsND* iPoints,
                                         const KORMathSetOfPointsND* iFirstDerivs,
                                         const KORMathSetOfPointsND* iSecondDerivs, long iU, long iV,
                                         KORSurface* iSupport) = 0;
  virtual KORPSpline* CreatePSplineBasic(const KORMathSetOfPointsNDWithVectors* iPoints, const double* iParameters,
                                         KORSurface* iSupport) = 0;
  virtual KORIForeignPCurve* CreateForeignPCurveBasic(KORForeignPCurveData* iData) = 0;
  virtual KORConstantLaw* CreateConstantLawBasic(double iStart, double iEnd, double iValue) = 0;
  virtual KORLinearLaw* CreateLinearLawBasic(double iStart, double iStartValue, double iEnd, double iEndValue) = 0;
  virtual KORSTypeLaw* CreateSTypeLawBasic(double iStart, double iStartValue, long iStartOrder, double iEnd,
                                           double iEndValue, long iEndOrder) = 0;
  virtual KORSplineLaw* CreateSplineLawBasic(long iNbPoints, const double* iParameters, const double* iValues) = 0;
  virtual KORCompositeLaw* CreateCompositeLawBasic(long iNbPieces, const double* iParameters,
                                                   const KORMathFunctionX** iFunctions) = 0;
  virtual KORCompositeLaw* CreateC2ExtrapolationCompositeLawBasic(const KORLaw* iLaw, double iMinValue,
                                                                  double iMaxValue, long iMode) = 0;
  virtual KORCloud* CreateCloudBasic(long iNbPoints, const float* iCoordinates, const float* iNormals,
                                     const unsigned long* iActivity, double iOperatingDistance) = 0;
  virtual KORScan* CreateScanBasic(long iNbPoints, const float* iCoordinates, const float* iNormals,
                                   const unsigned long* iActivity, long iNbScans, long* iScanSizes,
                                   double iOperatingDistance) = 0;
  virtual KORTessCloud* CreateTessCloudBasic(KORCloud* iCloud, long iNbPrimitives, const long* iPrimitives,
                                             const long* iNeighbours, const unsigned long* iActivity) = 0;
  virtual KORTessScan* CreateTessScanBasic(KORScan* iScan, long iNbPrimitives, const long* iPrimitives,
                                           const long* iNeighbours, const unsigned long* iActivity) = 0;
  virtual KOROrientable* CreateOrientableBasic(KORGeometry* iSupport, long iOrientation) = 0;

  // ---- Model and container operations ----
  virtual double GetResolution(KORResolutionType iType = KORResolutionC0) const = 0;
  virtual double GetModelSize() const = 0;
  // Default: writes that this kind of container cannot find by tag, returns null.
  virtual KORITOVObject* FindObjectFromTag(unsigned long iTag);
  // Default: writes that this kind of container has no tag index.
  virtual void Tass();
  virtual void Remove(KORITOVObject* iObject, KORITOVContainer::KORRemovingDependancies iMode) = 0;
  virtual KORGeoFactory* GetImplicitGeoFactory() const = 0;
  // Default: internal error 0x20001 (unavailable method).
  virtual const KORGeometry* GetDatum(KORGeoFactory::KORDatumId iId) const;
  // Default: internal error 0x20001 (unavailable method).
  virtual KORBody* CreateBody();
  // Passes its arguments on to CreateHelixBasic.
  virtual KORHelix* CreateHelix(const KORMathLine& iAxis, const KORMathPoint& iStartingPoint, double iStartAngle,
                                double iEndAngle, double iPitch, long iOrientation, double iRadiusEvolution);
  virtual KORHelix* CreateHelixBasic(const KORMathLine& iAxis, const KORMathPoint& iStartingPoint, double iStartAngle,
                                     double iEndAngle, double iPitch, long iOrientation, double iRadiusEvolution) = 0;
  // Default: internal error 0x20001 (unavailable method).
  virtual KORCldBody* CreateCldBody(KORCldGenEntity* iEntity);
  // The cloud-body creations pass their argument on to the basic creation of the same name; the
  // creations of cell geometry answer null for a null cell.
  virtual KORCldCloud* CreateCldCloud(KORCldGenEntity* iEntity);
  virtual KORCldScan* CreateCldScan(KORCldGenEntity* iEntity);
  virtual KORCldGrid* CreateCldGrid(KORCldGenEntity* iEntity);
  virtual KORCldPolygon* CreateCldPolygon(KORCldGenEntity* iEntity);
  virtual KORCldSetOfScans* CreateCldSetOfScans(KORCldGenEntity* iEntity);
  virtual KORCldSetOfGrids* CreateCldSetOfGrids(KORCldGenEntity* iEntity);
  virtual KORCldCloudGeo* CreateCldCloudGeo(KORCldCloud* iCloud);
  virtual KORCldScanGeo* CreateCldScanGeo(KORCldScan* iScan);
  virtual KORCldGridGeo* CreateCldGridGeo(KORCldGrid* iGrid);
  virtual KORCldPolygonGeo* CreateCldPolygonGeo(KORCldPolygon* iPolygon);
  virtual KORCldSetOfPoints* CreateCldSetOfPoints();
  virtual KORCldCloud* CreateCldCloudBasic(KORCldGenEntity* iEntity) = 0;
  virtual KORCldScan* CreateCldScanBasic(KORCldGenEntity* iEntity) = 0;
  virtual KORCldGrid* CreateCldGridBasic(KORCldGenEntity* iEntity) = 0;
  virtual KORCldPolygon* CreateCldPolygonBasic(KORCldGenEntity* iEntity) = 0;
  virtual KORCldSetOfScans* CreateCldSetOfScansBasic(KORCldGenEntity* iEntity) = 0;
  virtual KORCldSetOfGrids* CreateCldSetOfGridsBasic(KORCldGenEntity* iEntity) = 0;
  virtual KORCldCloudGeo* CreateCldCloudGeoBasic(KORCldCloud* iCloud) = 0;
  virtual KORCldScanGeo* CreateCldScanGeoBasic(KORCldScan* iScan) = 0;
  virtual KORCldGridGeo* CreateCldGridGeoBasic(KORCldGrid* iGrid) = 0;
  virtual KORCldPolygonGeo* CreateCldPolygonGeoBasic(KORCldPolygon* iPolygon) = 0;
  virtual KORCldSetOfPoints* CreateCldSetOfPointsBasic() = 0;
  // Deprecated: writes that GetResolution replaces it at every call, then answers the distance resolution.
  virtual double GetIdenticalPointTolerance() const;
  // The factory interface this implementation works through.
  virtual KORBaseUnknown* GetInterface() const = 0;

  // ---- Public operations of the interface ----
  // 0 when the two points are the same at the distance resolution, else 1.
  unsigned char Compare(const KORMathPoint& iPoint1, const KORMathPoint& iPoint2) const;

  // Points and macro points.
  // Deprecated: writes a message at every call, then creates the point (0, 0, 0).
  KORCartesianPoint* CreateCartesianPoint();
  KORCartesianPoint* CreateCartesianPoint(KORCartesianPoint* iToCopy);
  KORCartesianPoint* CreateCartesianPoint(const KORMathPoint& iPoint);
  KORCartesianPoint* CreateCartesianPoint(double iX, double iY, double iZ);
  KORPointOnCurve* CreatePointOnCurve(KORPointOnCurve* iToCopy);
  KORPointOnCurve* CreatePointOnCurve(const KORCrvParam& iParam, KORCurve* iCurve);
  KORPointOnEdgeCurve* CreatePointOnEdgeCurve(KORPointOnEdgeCurve* iToCopy);
  // Keeps the placements of the point whose curves the edge curve contains.
  KORPointOnEdgeCurve* CreatePointOnEdgeCurve(const KORPointOnCurve* iPoint, const KOREdgeCurve* iEdgeCurve);
  KORPointOnEdgeCurve* CreatePointOnEdgeCurve(long iNbSpecs, const KORCurve** iCurves, const KORCrvParam* const iParams,
                                              const KOREdgeCurve* iEdgeCurve);
  KORPointOnEdgeCurve* CreatePointOnEdgeCurve(const KORCurve* iCurve1, const KORCrvParam& iParam1,
                                              const KORCurve* iCurve2, const KORCrvParam& iParam2,
                                              const KOREdgeCurve* iEdgeCurve);
  KORPointOnEdgeCurve* CreatePointOnEdgeCurve(const KORCurve* iCurve, const KORCrvParam& iParam,
                                              const KOREdgeCurve* iEdgeCurve);
  KORPointOnSurface* CreatePointOnSurface(KORPointOnSurface* iToCopy);
  // A point of the xy datum plane.
  KORPointOnSurface* CreatePointOnSurface(const KORMathPoint2D& iUV);
  KORPointOnSurface* CreatePointOnSurface(const KORSurParam& iParam, KORSurface* iSurface);
  KORMacroPoint* CreateMacroPoint(KORMacroPoint* iToCopy);
  KORMacroPoint* CreateMacroPoint();
  KORMacroPoint* CreateMacroPoint(KORListPtrKORPoint& iPoints);
  KORCloudOfPoints* CreateCloudOfPoints(KORCloudOfPoints* iToCopy);
  KORCloudOfPoints* CreateCloudOfPoints(KORListPtrKORMathSetOfPointsND& iScans, double iOperatingDistance);

  // Lines and conics.
  KORLine* CreateLine(KORLine* iToCopy);
  KORLine* CreateLine(const KORPoint* iStart, const KORPoint* iEnd, KORCrvLimits& oLimits);
  // oLimits gets the parameters of the two points on the new line.
  KORLine* CreateLine(const KORMathPoint& iStart, const KORMathPoint& iEnd, KORCrvLimits& oLimits);
  // An origin far outside the model is replaced by the foot of the perpendicular from the global origin.
  KORLine* CreateLine(const KORMathPoint& iOrigin, const KORMathDirection& iDirection);
  KORLine* CreateLine(const KORMathPoint& iStart, const KORMathPoint& iEnd);
  KORLine* CreateLine(const KORPoint* iStart, const KORPoint* iEnd);
  KORCircle* CreateCircle(KORCircle* iToCopy);
  KORCircle* CreateCircle(double iRadius);
  // The circle through the first three points; the limits are not written.
  KORCircle* CreateCircle(const KORMathSetOfPoints* iPoints, KORCrvLimits& oLimits);
  KORCircle* CreateCircle(double iRadius, const KORMathPlane& iPlane, double iStartAngle, double iEndAngle);
  KORCircle* CreateCircle(double iRadius, const KORMathPlane& iPlane);
  KOREllipse* CreateEllipse(double iMajorAxis, double iMinorAxis);
  KOREllipse* CreateEllipse(KOREllipse* iToCopy);
  KOREllipse* CreateEllipse(double iMajorAxis, double iMinorAxis, const KORMathPlane& iPlane, double iStartAngle,
                            double iEndAngle);
  KOREllipse* CreateEllipse(double iMajorAxis, double iMinorAxis, const KORMathPlane& iPlane);
  KORParabola* CreateParabola(KORParabola* iToCopy);
  KORParabola* CreateParabola(const double& iFocalDistance, const KORMathPlane& iPlane);
  KORHyperbola* CreateHyperbola(const double& iMajorAxis, const double& iMinorAxis, const KORMathPlane& iPlane);

  // Free-form curves.
  KORNurbsCurve* CreateNurbsCurve(KORNurbsCurve* iToCopy);
  KORNurbsCurve* CreateNurbsCurve(const KORKnotVector& iKnotVector, const long& iIsRational,
                                  const KORMathSetOfPoints& iControlPoints, const double* iWeights,
                                  KORParameterizationOption iOption);
  KORSplineCurve* CreateSplineCurve(KORSplineCurve* iToCopy);
  KORSplineCurve* CreateSplineCurve(const KORMathSetOfPointsNDWithVectors* iPoints, const double* iParameters);
  KORSplineCurve* CreateSplineCurve(const KORMathSetOfPointsND* iParameters, const KORMathSetOfPointsND* iPoints,
                                    const KORMathSetOfPointsND* iFirstDerivs, const KORMathSetOfPointsND* iSecondDerivs,
                                    long iX, long iY, long iZ);
  // A 3D spline through coordinates iX, iY, iZ of n-dimensional points.
  KORSplineCurve* CreateSplineCurve(const KORMathSetOfPointsND* iPoints, const long& iX, const long& iY, const long& iZ,
                                    const double* iParameters);
  KORBezierCurve* CreateBezierCurve(KORBezierCurve* iToCopy);
  KORBezierCurve* CreateBezierCurve(const KORMathSetOfPoints* iPoints);
  KORBezierCurve* CreateBezierCurve(const KORMathSetOfPoints* iPoints, const long& iDegree);
  KORBezierCurve* CreateBezierCurve(const KORMathSetOfPoints* iPoints, const long& iNbArcs, const long* iDegrees);
  KORBezierCurve* CreateBezierCurve(long iNbPoints, const KORMathPoint* iPoints);
  // (iNbPoints - 1) / iDegree arcs, all of degree iDegree.
  KORBezierCurve* CreateBezierCurve(long iNbPoints, long iDegree, const KORMathPoint* iPoints);
  KORBezierCurve* CreateBezierCurve(long iNbPoints, long iNbArcs, const long* iDegrees, const KORMathPoint* iPoints);
  KORBezierCurve* CreateBezierCurve(const int& iNbPoints, const int& iNbArcs, const int* iDegrees,
                                    const KORMathPoint* iPoints);
  KORIForeignCurve* CreateForeignCurve(KORForeignCurveData* iData);

  // Curves in a surface's parameter plane; those without a surface lie on the xy datum plane.
  // Deprecated argument order: writes a banner at every call.
  KORPLine* CreatePLine(KORSurface* iSupport, const KORSurParam& iStart, const KORSurParam& iEnd);
  KORPLine* CreatePLine(KORPLine* iToCopy);
  KORPLine* CreatePLine(const KORMathLine2D& iLine);
  KORPLine* CreatePLine(const KORMathPoint2D& iStart, const KORMathPoint2D& iEnd);
  KORPLine* CreatePLine(const KORSurParam& iStart, const KORSurParam& iEnd, KORSurface* iSupport);
  KORPCircle* CreatePCircle(KORPCircle* iToCopy);
  KORPCircle* CreatePCircle(const KORMathPoint2D& iPoint1, const KORMathPoint2D& iPoint2,
                            const KORMathPoint2D& iPoint3);
  KORPCircle* CreatePCircle(double iRadius, const KORMathPoint2D& iCenter, double iStartAngle, double iEndAngle);
  KORPCircle* CreatePCircle(const KORSurParam& iParam1, const KORSurParam& iParam2, const KORSurParam& iParam3,
                            KORSurface* iSupport);
  KORPCircle* CreatePCircle(double iRadius, const KORSurParam& iCenter, double iStartAngle, double iEndAngle,
                            KORSurface* iSupport);
  KORPCircle* CreatePCircle(double iRadius, const KORSurParam& iCenter, KORSurface* iSupport);
  KORPEllipse* CreatePEllipse(KORPEllipse* iToCopy);
  KORPEllipse* CreatePEllipse(const KORMathAxis2D& iAxis, const double& iMajorAxis, const double& iMinorAxis,
                              KORSurface* iSupport);
  KORPEllipse* CreatePEllipse(const KORMathAxis2D& iAxis, const double& iMajorAxis, const double& iMinorAxis,
                              double iStartAngle, double iEndAngle, KORSurface* iSupport);
  KORPEllipse* CreatePEllipse(const double& iMajorAxis, const double& iMinorAxis, const double& iOffsetAngle,
                              const KORSurParam& iCenter, KORSurface* iSupport);
  KORPEllipse* CreatePEllipse(const double& iMajorAxis, const double& iMinorAxis, const double& iOffsetAngle,
                              const KORSurParam& iCenter, double iStartAngle, double iEndAngle, KORSurface* iSupport);
  KORPParabola* CreatePParabola(const KORMathAxis2D& iAxis, double iFocalParam, KORSurface* iSupport);
  KORPParabola* CreatePParabola(const KORMathAxis2D& iAxis, double iFocalParam, double iStart, double iEnd,
                                KORSurface* iSupport);
  KORPHyperbola* CreatePHyperbola(const KORMathAxis2D& iAxis, double iA, double iB, KORSurface* iSupport);
  KORPHyperbola* CreatePHyperbola(const KORMathAxis2D& iAxis, double iA, double iB, double iStart, double iEnd,
                                  KORSurface* iSupport);
  KORPCurveEquation* CreatePCurveEquation(KORPCurveEquation* iToCopy);
  KORPCurveEquation* CreatePCurveEquation(const KORMathFunctionX* iU, const KORMathFunctionX* iV,
                                          const KORCrvLimits& iLimits, const KORCrvLimits& iMaxLimits,
                                          KORSurface* iSupport);
  KORPCurveEquation* CreatePCurveEquation(const KORMathFunctionX* iU, const KORMathFunctionX* iV, double iStart,
                                          double iEnd, double iMaxStart, double iMaxEnd, KORSurface* iSupport);
  KORPNurbs* CreatePNurbs(KORPNurbs* iToCopy);
  KORPNurbs* CreatePNurbs(KORKnotVector& iKnotVector, const long& iIsRational, const double* iControlPoints,
                          const double* iWeights, KORSurface* iSupport, KORParameterizationOption iOption);
  KORPSpline* CreatePSpline(KORPSpline* iToCopy);
  KORPSpline* CreatePSpline(const KORMathSetOfPointsNDWithVectors* iPoints, const double* iParameters,
                            KORSurface* iSupport);
  KORPSpline* CreatePSpline(const KORMathSetOfPointsND* iParameters, const KORMathSetOfPointsND* iPoints,
                            const KORMathSetOfPointsND* iFirstDerivs, const KORMathSetOfPointsND* iSecondDerivs,
                            long iU, long iV, KORSurface* iSupport);
  // A spline of the parameter plane through coordinates iU, iV of n-dimensional points.
  KORPSpline* CreatePSpline(const KORMathSetOfPointsND* iPoints, const long& iU, const long& iV,
                            const double* iParameters, KORSurface* iSupport);
  KORIForeignPCurve* CreateForeignPCurve(KORForeignPCurveData* iData);
  KORNonLinearTransfoPCurve* CreateNonLinearTransfoPCurve(KORPCurve* iPCurve, double iStart, double iEnd,
                                                          KORMathNonLinearTransformation2D* iTransformation,
                                                          KORSurface* iSupport);

  // Edge curves.
  KORIntCurve* CreateIntCurve(KORIntCurve* iToCopy);
  KORIntCurve* CreateIntCurve(long iNbMaps, const KORMapX** iMaps, double iMaxGap);
  KORIntCurve* CreateIntCurve(KORPCurve* iPCurve1, KORPCurve* iPCurve2);
  KORSimCurve* CreateSimCurve(KORSimCurve* iToCopy);
  KORSimCurve* CreateSimCurve(long iNbMaps, const KORMapX** iMaps, double iMaxGap);
  KORSimCurve* CreateSimCurve(KORCurve* iCurve);
  KORSimCurve* CreateSimCurve(KORListPtrKORCurve& iCurves, double iMaxGap);
  KORSimCurve* CreateSimCurve(KORListPtrKORCurve& iCurves, KORRawCollint& iOrientations, double iMaxGap);
  KORSimCurve* CreateSimCurve(KORListPtrKORCurve& iCurves, KORListPtrKORCrvLimits& iLimits,
                              KORRawCollint& iOrientations, double iMaxGap);
  KORMergedCurve* CreateMergedCurve(long iNbMaps, const KORMapX** iMaps, double iMaxGap);
  KORMergedCurve* CreateMergedCurve(const KORPointOnEdgeCurve* iStart1, const KORPointOnEdgeCurve* iEnd1,
                                    const KORPointOnEdgeCurve* iStart2, const KORPointOnEdgeCurve* iEnd2,
                                    const KORMathSetOfPointsND& iParams, double iMaxGap);
  KORMergedCurve* CreateMergedCurve(const KORCurve* iCurve1, const KORCrvLimits& iLimits1, const KORCurve* iCurve2,
                                    const KORCrvLimits& iLimits2, const KORMathSetOfPointsND& iParams, double iMaxGap);
  KORMergedCurve* CreateMergedCurve(const KORPointOnEdgeCurve* iStart1, const KORPointOnEdgeCurve* iEnd1,
                                    const KORCurve* iCurve2, const KORCrvLimits& iLimits2);
  KORMergedCurve* CreateMergedCurve(const KORPointOnEdgeCurve* iStart1, const KORPointOnEdgeCurve* iEnd1,
                                    const KORPointOnEdgeCurve* iStart2, const KORPointOnEdgeCurve* iEnd2);
  KORMergedCurve* CreateMergedCurve(KORMergedCurve* iToCopy);
  KORMergedCurve* CreateMergedCurve(const KORCurve* iCurve1, const KORCrvLimits& iLimits1, const KORCurve* iCurve2,
                                    const KORCrvLimits& iLimits2);
  KORMergedCurve* CreateMergedCurve(const KORCurve* iCurve1, const KORCurve* iCurve2);
  KORContactCurve* CreateContactCurve(KORContactCurve* iToCopy);
  KORContactCurve* CreateContactCurve(KOREdgeCurve* iEdgeCurve, KORSurface* iSurface);

  // Surfaces.
  KORPlane* CreatePlane(KORPlane* iToCopy);
  KORPlane* CreatePlane();
  // The plane of the points X with iNormal . X + iDistance = 0.
  KORPlane* CreatePlane(const KORMathDirection& iNormal, const double& iDistance);
  KORPlane* CreatePlane(const KORMathPoint& iOrigin, const KORMathPoint& iPoint1, const KORMathPoint& iPoint2);
  KORPlane* CreatePlane(const KORMathPlane& iPlane);
  KORNurbsSurface* CreateNurbsSurface(KORNurbsSurface* iToCopy);
  // The copy that CreateNurbsSurface(KORNurbsSurface*) makes, made by iFactory without the warning
  // meant for its callers: for the objects that keep a copy of a NURBS surface as their own part.
  static KORNurbsSurface* CopyNurbsSurface(KORGeoFactory& iFactory, KORNurbsSurface* iToCopy);
  KORNurbsSurface* CreateNurbsSurface(const KORKnotVector& iKnotVectorU, const KORKnotVector& iKnotVectorV,
                                      const long& iIsRational, const KORMathGridOfPoints& iControlPoints,
                                      const double* iWeights, KORParameterizationOption iOption);
  KORRuledSurface* CreateRuledSurface(KORRuledSurface* iToCopy);
  KORRuledSurface* CreateRuledSurface(const KORCurve* iCurve, const KORMathDirection& iDirection, const double& iAngle,
                                      const double& iStart, const double& iEnd, const KORCrvLimits* iLimits,
                                      const KORListPtrKORCrvParam* iParams);
  KORGenericRuledSurface* CreateGenericRuledSurface(KORGenericRuledSurface* iToCopy);
  KORGenericRuledSurface* CreateGenericRuledSurface(const KORMathSetOfPointsND* iParameters,
                                                    const KORMathSetOfPointsND* iPoints,
                                                    const KORMathSetOfPointsND* iFirstDerivs,
                                                    const KORMathSetOfPointsND* iSecondDerivs, long iIndex1,
                                                    long iIndex2);
  KORSphere* CreateSphere(KORSphere* iToCopy);
  KORSphere* CreateSphere(const KORMathAxis& iAxis, double iRadius);
  KORSphere* CreateSphere(const KORMathAxis& iAxis, double iRadius, double iMeridianStartAngle,
                          double iMeridianEndAngle, double iParallelStartAngle, double iParallelEndAngle);
  KORCylinder* CreateCylinder(KORCylinder* iToCopy);
  KORCylinder* CreateCylinder(const KORMathAxis& iAxis, const double& iRadius, const double& iStartLength,
                              const double& iEndLength, const double& iStartAngle, const double& iEndAngle);
  KORCone* CreateCone(KORCone* iToCopy);
  KORCone* CreateCone(const KORMathAxis& iAxis, double iStartRadius, double iConeAngle, double iStartAngle,
                      double iEndAngle, double iStartRuleLength, double iEndRuleLength);
  KORTorus* CreateTorus(KORTorus* iToCopy);
  KORTorus* CreateTorus(const KORMathAxis& iAxis, double iMajorRadius, double iMajorStartAngle, double iMajorEndAngle,
                        double iMinorRadius, double iMinorStartAngle, double iMinorEndAngle);
  // oReversed: 1 when a profile in a parameter plane was replaced by its 3D curve running the other way.
  KORTabulatedCylinder* CreateTabulatedCylinder(KORCurve* iProfile, const KORMathDirection& iDirection,
                                                const double& iStart, const double& iEnd, unsigned char& oReversed);
  KORTabulatedCylinder* CreateTabulatedCylinder(KORCurve* iProfile, const KORCrvLimits& iProfileLimits,
                                                const KORMathDirection& iDirection, const double& iStart,
                                                const double& iEnd, unsigned char& oReversed);
  KORTabulatedCylinder* CreateTabulatedCylinder(KORTabulatedCylinder* iToCopy);
  KORTabulatedCylinder* CreateTabulatedCylinder(KORCurve* iProfile, const KORMathDirection& iDirection,
                                                const double& iStart, const double& iEnd);
  KORRevolutionSurface* CreateRevolutionSurface(KORCurve* iProfile, const KORMathAxis& iAxis, const double& iStart,
                                                const double& iEnd, unsigned char& oReversed);
  KORRevolutionSurface* CreateRevolutionSurface(KORCurve* iProfile, const KORCrvLimits& iProfileLimits,
                                                const KORMathAxis& iAxis, const double& iStart, const double& iEnd,
                                                unsigned char& oReversed);
  KORRevolutionSurface* CreateRevolutionSurface(KORRevolutionSurface* iToCopy);
  KORRevolutionSurface* CreateRevolutionSurface(KORCurve* iProfile, const KORMathAxis& iAxis, const double& iStart,
                                                const double& iEnd);
  KORProcOffsetSurface* CreateProcOffsetSurface(KORProcOffsetSurface* iToCopy);
  KORProcOffsetSurface* CreateProcOffsetSurface(double iOffset, KORSurface* iReference, const KORSurLimits& iLimits);
  KOROffsetSurface* CreateOffsetSurface(KOROffsetSurface* iToCopy);
  KOROffsetSurface* CreateOffsetSurface(double iOffset, KORSurface* iReference, const KORSurLimits& iLimits);
  KOROffsetSurface* CreateOffsetSurface(double iOffset, KORSurface* iReference);
  // The offset that the surface itself makes.
  KORGeometry* CreateOffset(double iOffset, KORSurface* iReference);
  KORCircularSweep* CreateCircularSweep(KORCircularSweep* iToCopy);
  KORCircularSweep* CreateCircularSweep(const KORMathSetOfPointsNDWithVectors* iPoints, const double* iParameters);
  KORGenericFillet* CreateGenericFillet(KORGenericFillet* iToCopy);
  KORGenericFillet* CreateGenericFillet(const KORMathSetOfPointsND* iParameters, const KORMathSetOfPointsND* iPoints,
                                        const KORMathSetOfPointsND* iFirstDerivs,
                                        const KORMathSetOfPointsND* iSecondDerivs, long iIndex1, long iIndex2,
                                        long iIndex3, long iIndex4);
  KORSweepSurface* CreateSweepSurface(KORSweepSurface* iToCopy);
  KORSweepSurface* CreateSweepSurface(KORNurbsSurface* iSurface);
  KORSweepSegmentSurface* CreateSweepSegmentSurface(const KORSweepSegmentSurfaceCreationData* iData);
  KORFilletSurface* CreateFilletSurface(KORFilletSurface* iToCopy);
  KORFilletSurface* CreateFilletSurface(const KORMathSetOfPointsND* iParameters, const KORMathSetOfPointsND* iPoints,
                                        const KORMathSetOfPointsND* iFirstDerivs,
                                        const KORMathSetOfPointsND* iSecondDerivs, long iIndex1, long iIndex2,
                                        long iIndex3, long iIndex4, short iConfiguration, KORCurve* iSpine,
                                        KORLaw* iRadiusLaw, KORLaw* iSecondLaw, KORGeometry* iSupport1,
                                        KORGeometry* iSupport2, int iOrientation1, int iOrientation2,
                                        KORGeometry* iContact1, KORGeometry* iContact2, long& oOrientation);
  KORFilletSurface* CreateFilletSurface(const KORMathSetOfPointsND* iParameters, const KORMathSetOfPointsND* iPoints,
                                        const KORMathSetOfPointsND* iFirstDerivs,
                                        const KORMathSetOfPointsND* iSecondDerivs, long iIndex1, long iIndex2,
                                        long iIndex3, long iIndex4, short iConfiguration, double iRadius,
                                        KORGeometry* iSupport1, KORGeometry* iSupport2, int iOrientation1,
                                        int iOrientation2, KORGeometry* iContact1, KORGeometry* iContact2,
                                        long& oOrientation);
  KORDraftSurface* CreateDraftSurface(KORDraftSurface* iToCopy);
  KORDraftSurface* CreateDraftSurface(KORDraftSurfaceCreationData* iData);
  KORDraftSurface* CreateDraftSurface(const KORCurve* iCurve, const KORMathDirection& iDirection, const double& iAngle,
                                      const double& iStart, const double& iEnd, KORMathSetOfPointsND& ioMapping,
                                      const KORCrvLimits* iLimits, const KORListPtrKORCrvParam* iParams);
  KORDirectionalSurface* CreateDirectionalSurface(KORPCurve* iPCurve, KORCrvLimits* iLimits, double iAngle,
                                                  double iLength, KORMathSetOfPointsND& oMapping);
  KORChamferSurface* CreateChamferSurface(KORChamferSurface* iToCopy);
  KORChamferSurface* CreateChamferSurface(const KORMathSetOfPointsND* iParameters, const KORMathSetOfPointsND* iPoints,
                                          const KORMathSetOfPointsND* iFirstDerivs,
                                          const KORMathSetOfPointsND* iSecondDerivs, long iIndex1, long iIndex2,
                                          short iConfiguration, long iChamferType, double iValue1, double iValue2,
                                          KORSurface* iSurface1, KORSurface* iSurface2, int iOrientation1,
                                          int iOrientation2, KORGeometry* iContact1, KORGeometry* iContact2);
  KORLinearTransfoSurface* CreateLinearTransfoSurface(KORLinearTransfoSurface* iToCopy);
  KORLinearTransfoSurface* CreateLinearTransfoSurface(KORMathTransformation& iTransformation, KORSurface* iSurface);
  KORNonLinearTransfoSurface* CreateNonLinearTransfoSurface(KORNonLinearTransfoSurface* iToCopy);
  KORNonLinearTransfoSurface* CreateNonLinearTransfoSurface(KORMathNonLinearTransformation& iTransformation,
                                                            KORSurface* iSurface);
  KORIForeignSurface* CreateForeignSurface(KORForeignSurfaceData* iData);

  // Laws: their copies are made in the source law's own container.
  KORConstantLaw* CreateConstantLaw(KORConstantLaw* iToCopy);
  KORConstantLaw* CreateConstantLaw(double iStart, double iEnd, double iValue);
  KORLinearLaw* CreateLinearLaw(KORLinearLaw* iToCopy);
  KORLinearLaw* CreateLinearLaw(double iStart, double iStartValue, double iEnd, double iEndValue);
  KORSTypeLaw* CreateSTypeLaw(KORSTypeLaw* iToCopy);
  KORSTypeLaw* CreateSTypeLaw(double iStart, double iStartValue, long iStartOrder, double iEnd, double iEndValue,
                              long iEndOrder);
  KORSplineLaw* CreateSplineLaw(KORSplineLaw* iToCopy);
  KORSplineLaw* CreateSplineLaw(long iNbPoints, const double* iParameters, const double* iValues);
  KORCompositeLaw* CreateCompositeLaw(KORCompositeLaw* iToCopy);
  KORCompositeLaw* CreateCompositeLaw(long iNbPieces, const double* iParameters, const KORMathFunctionX** iFunctions);
  KORCompositeLaw* CreateC2ExtrapolationCompositeLaw(const KORLaw* iLaw, double iMinValue, double iMaxValue,
                                                     long iMode);

  // Clouds and orientables.
  KORCloud* CreateCloud(long iNbPoints, const float* iCoordinates, const float* iNormals,
                        const unsigned long* iActivity, double iOperatingDistance);
  KORScan* CreateScan(long iNbPoints, const float* iCoordinates, const float* iNormals, const unsigned long* iActivity,
                      long iNbScans, long* iScanSizes, double iOperatingDistance);
  KORTessCloud* CreateTessCloud(KORCloud* iCloud, long iNbPrimitives, const long* iPrimitives, const long* iNeighbours,
                                const unsigned long* iActivity);
  KORTessScan* CreateTessScan(KORScan* iScan, long iNbPrimitives, const long* iPrimitives, const long* iNeighbours,
                              const unsigned long* iActivity);
  KOROrientable* CreateOrientable(KOROrientable* iToCopy);
  KOROrientable* CreateOrientable(KORGeometry* iSupport, long iOrientation);

  // Deprecated: a copy of the geometry by the copy-creator of its type.
  KORGeometry* Clone(const KORGeometry* iOriginal);

  // Gives the copy ioTo the trimming of iFrom, relative to each curve's maximum limits.
  static void MapCrvLimits(const KORCurve* iFrom, KORCurve* ioTo);
  // Gives the copy ioTo the trimming of iFrom, in proportion of each surface's maximum limits.
  static void MapSurLimits(const KORSurface* iFrom, KORSurface* ioTo);
};

#endif
