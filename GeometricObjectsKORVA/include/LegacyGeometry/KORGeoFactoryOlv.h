#ifndef KORGeoFactoryOlv_h
#define KORGeoFactoryOlv_h

#include "KORClassMacros.h"
#include "KORGeoFactoryImpl.h"

class KORBezierSurface;

// The geometry factory of a legacy container ("KORGEO3D", "KORSOLCR", "KOR_1001_1"): creations write
// legacy elements in the container's model and serve them in place; what the legacy model cannot
// write raises code 4818. It holds the container's object (GetImpl answers it, so that the operator
// framework recognises a legacy factory) and nothing else: every operation makes its container the
// current one first, so the last factory that acted decides the current container.
class KORGeoFactoryOlv : public KORGeoFactoryImpl
{
  KORDeclareClass

public:
  explicit KORGeoFactoryOlv(KORBaseUnknown* iContainerObject);
  KORGeoFactoryOlv(const KORGeoFactoryOlv& iOther);
  KORGeoFactoryOlv& operator=(const KORGeoFactoryOlv&) = delete;
  ~KORGeoFactoryOlv() override;

  // Creations written as legacy elements.
  KORCartesianPoint* CreateCartesianPointBasic(double iX, double iY, double iZ) override;
  KORPointOnCurve* CreatePointOnCurveBasic(const KORCrvParam& iParam, KORCurve* iCurve) override;
  // Bounded at minus and plus the model size.
  KORLine* CreateLineBasic(const KORMathPoint& iOrigin, const KORMathDirection& iDirection) override;
  // From the first point over their distance; in a model smaller than that distance, centred on the
  // foot of the perpendicular from the global origin.
  KORLine* CreateLineBasic(const KORMathPoint& iStart, const KORMathPoint& iEnd) override;
  // Angles in radians.
  KORCircle* CreateCircleBasic(double iRadius, const KORMathPlane& iPlane, double iStartAngle,
                               double iEndAngle) override;
  KOREllipse* CreateEllipseBasic(double iMajorAxis, double iMinorAxis, const KORMathPlane& iPlane, double iStartAngle,
                                 double iEndAngle) override;
  KORParabola* CreateParabolaBasic(const double& iFocalDistance, const KORMathPlane& iPlane) override;
  KORHyperbola* CreateHyperbolaBasic(const double& iMajorAxis, const double& iMinorAxis,
                                     const KORMathPlane& iPlane) override;
  KORPlane* CreatePlaneBasic(const KORMathPlane& iPlane) override;
  // A whole sphere about the axis origin; the angles are not used.
  KORSphere* CreateSphereBasic(const KORMathAxis& iAxis, double iRadius, double iMeridianStartAngle,
                               double iMeridianEndAngle, double iParallelStartAngle, double iParallelEndAngle) override;
  // Only a full turn from the axis origin (start length 0, angles 0 and exactly KOR2PI): else 4818.
  KORCylinder* CreateCylinderBasic(const KORMathAxis& iAxis, const double& iRadius, const double& iStartLength,
                                   const double& iEndLength, const double& iStartAngle,
                                   const double& iEndAngle) override;
  // A full cone from the axis origin over the end rule length; the angles and the start length are
  // not used.
  KORCone* CreateConeBasic(const KORMathAxis& iAxis, double iStartRadius, double iConeAngle, double iStartAngle,
                           double iEndAngle, double iStartRuleLength, double iEndRuleLength) override;
  // A cone between two radii over a length of the axis.
  KORCone* CreateConeBasic(const KORMathAxis& iAxis, const double& iRadius1, const double& iRadius2,
                           const double& iLength);
  // Only on a line profile (else 4818): a bilinear Bezier surface, served as a tabulated cylinder
  // (null when its element does not answer one).
  KORTabulatedCylinder* CreateTabulatedCylinderBasic(KORCurve* iProfile, const KORCrvLimits& iProfileLimits,
                                                     const KORMathDirection& iDirection, const double& iStart,
                                                     const double& iEnd) override;
  // A legacy Bezier patch grid of equal degrees; iPoles: nbU x nbV poles, pole (i, j) at i nbV + j.
  KORBezierSurface* CreateBezierSurfaceBasic(int iDegreeU, int iDegreeV, int iNbU, int iNbV,
                                             const KORMathPoint* iPoles);
  KOROrientable* CreateOrientableBasic(KORGeometry* iSupport, long iOrientation) override;

  // Tolerances of the container's model (the resolution type is not used).
  double GetResolution(KORResolutionType iType = KORResolutionC0) const override;
  double GetIdenticalPointTolerance() const override;
  double GetModelSize() const override;
  // Scales the whole tolerance set; a set the legacy model refuses raises 482.
  void SetModelSize(const double& iModelSize);
  // Erases a legacy element (through its life-cycle interface); anything else is left as it is.
  void Remove(KORITOVObject* iObject, KORITOVContainer::KORRemovingDependancies iMode) override;

  // Refused with 4818.
  KORGeometry* Next(KORGeometry* iCurrent, unsigned int iTypeCode);
  void Drop(KORBaseUnknown* iObject);
  double GetUnit() const;
  void SetUnit(double iUnit);
  double GetInfinite() const;
  void AddKernelAttributeKey(int iKey, int iValue);
  void RemoveKernelAttributeKey(int iKey);
  long GetNbKernelAttributeKeys();
  int GetKernelAttributeKey(long iIndex, int& oValue);
  KORUserGeometry* CreateUserGeometry(KORGeometry* iGeometry);
  KORBody* CreateBody() override;
  KORCldBody* CreateCldBody(KORCldGenEntity* iEntity) override;

  // A point on a surface: a stand-alone object of the legacy binding.
  KORPointOnSurface* CreatePointOnSurfaceBasic(const KORSurParam& iParam, KORSurface* iSurface) override;
  // A legacy Bezier curve of iNbArcs arcs of the given degrees (its refusals are KORCreateBezierCurve's).
  KORBezierCurve* CreateBezierCurveBasic(const int& iNbPoints, const int& iNbArcs, const int* iDegrees,
                                         const KORMathPoint* iPoints) override;

  // The creations the legacy model does not write: 4818.
  KORPointOnEdgeCurve* CreatePointOnEdgeCurveBasic(long iNbSpecs, const KORCurve** iCurves,
                                                   const KORCrvParam* const iParams,
                                                   const KOREdgeCurve* iEdgeCurve) override;
  KORMacroPoint* CreateMacroPointBasic() override;
  KORCloudOfPoints* CreateCloudOfPointsBasic(KORListPtrKORMathSetOfPointsND& iScans,
                                             double iOperatingDistance) override;
  KORNurbsCurve* CreateNurbsCurveBasic(const KORKnotVector& iKnotVector, const long& iIsRational,
                                       const KORMathSetOfPoints& iControlPoints, const double* iWeights,
                                       KORParameterizationOption iOption) override;
  KORSplineCurve* CreateSplineCurveBasic(const KORMathSetOfPointsND* iParameters, const KORMathSetOfPointsND* iPoints,
                                         const KORMathSetOfPointsND* iFirstDerivs,
                                         const KORMathSetOfPointsND* iSecondDerivs, long iX, long iY, long iZ) override;
  KORSplineCurve* CreateSplineCurveBasic(const KORMathSetOfPointsNDWithVectors* iPoints,
                                         const double* iParameters) override;
  KORIForeignCurve* CreateForeignCurveBasic(KORForeignCurveData* iData) override;
  KORIntCurve* CreateIntCurveBasic(long iNbMaps, const KORMapX** iMaps, double iMaxGap) override;
  KORIntCurve* CreateIntCurveBasic(KORPCurve* iPCurve1, KORPCurve* iPCurve2) override;
  KORSimCurve* CreateSimCurveBasic(long iNbMaps, const KORMapX** iMaps, double iMaxGap) override;
  KORSimCurve* CreateSimCurveBasic(KORListPtrKORCurve& iCurves, KORListPtrKORCrvLimits& iLimits,
                                   KORRawCollint& iOrientations, double iMaxGap) override;
  KORMergedCurve* CreateMergedCurveBasic(long iNbMaps, const KORMapX** iMaps, double iMaxGap) override;
  KORMergedCurve* CreateMergedCurveBasic(const KORCurve* iCurve1, const KORCrvLimits& iLimits1, const KORCurve* iCurve2,
                                         const KORCrvLimits& iLimits2) override;
  KORMergedCurve* CreateMergedCurveBasic(const KORCurve* iCurve1, const KORCrvLimits& iLimits1, const KORCurve* iCurve2,
                                         const KORCrvLimits& iLimits2, const KORMathSetOfPointsND& iParams,
                                         double iMaxGap) override;
  KORContactCurve* CreateContactCurveBasic(KOREdgeCurve* iEdgeCurve, KORSurface* iSurface) override;
  KORPLine* CreatePLineBasic(KORSurface* iSupport, const KORSurParam& iStart, const KORSurParam& iEnd) override;
  KORNurbsSurface* CreateNurbsSurfaceBasic(const KORKnotVector& iKnotVectorU, const KORKnotVector& iKnotVectorV,
                                           const long& iIsRational, const KORMathGridOfPoints& iControlPoints,
                                           const double* iWeights, KORParameterizationOption iOption) override;
  KORRuledSurface* CreateRuledSurfaceBasic(const KORCurve* iCurve1, const double& iStart1, const double& iEnd1,
                                           const KORCurve* iCurve2, const double& iStart2,
                                           const double& iEnd2) override;
  KORRuledSurface* CreateRuledSurfaceBasic(const KORCurve* iCurve, const KORMathDirection& iDirection,
                                           const double& iAngle, const double& iStart, const double& iEnd,
                                           const KORCrvLimits* iLimits, const KORListPtrKORCrvParam* iParams) override;
  KORGenericRuledSurface* CreateGenericRuledSurfaceBasic(const KORMathSetOfPointsND* iParameters,
                                                         const KORMathSetOfPointsND* iPoints,
                                                         const KORMathSetOfPointsND* iFirstDerivs,
                                                         const KORMathSetOfPointsND* iSecondDerivs, long iIndex1,
                                                         long iIndex2) override;
  KORTorus* CreateTorusBasic(const KORMathAxis& iAxis, double iMajorRadius, double iMajorStartAngle,
                             double iMajorEndAngle, double iMinorRadius, double iMinorStartAngle,
                             double iMinorEndAngle) override;
  KORRevolutionSurface* CreateRevolutionSurfaceBasic(KORCurve* iProfile, const KORCrvLimits& iProfileLimits,
                                                     const KORMathAxis& iAxis, const double& iStart,
                                                     const double& iEnd) override;
  KORProcOffsetSurface* CreateProcOffsetSurfaceBasic(double iOffset, KORSurface* iReference,
                                                     const KORSurLimits& iLimits) override;
  KOROffsetSurface* CreateOffsetSurfaceBasic(double iOffset, KORSurface* iReference,
                                             const KORSurLimits& iLimits) override;
  KORCircularSweep* CreateCircularSweepBasic(const KORMathSetOfPointsNDWithVectors* iPoints,
                                             const double* iParameters) override;
  KORGenericFillet* CreateGenericFilletBasic(const KORMathSetOfPointsND* iParameters,
                                             const KORMathSetOfPointsND* iPoints,
                                             const KORMathSetOfPointsND* iFirstDerivs,
                                             const KORMathSetOfPointsND* iSecondDerivs, long iIndex1, long iIndex2,
                                             long iIndex3, long iIndex4) override;
  KORSweepSurface* CreateSweepSurfaceBasic(KORNurbsSurface* iSurface) override;
  KORSweepSegmentSurface* CreateSweepSegmentSurfaceBasic(const KORSweepSegmentSurfaceCreationData* iData) override;
  KORFilletSurface*
  CreateFilletSurfaceBasic(const KORMathSetOfPointsND* iParameters, const KORMathSetOfPointsND* iPoints,
                           const KORMathSetOfPointsND* iFirstDerivs, const KORMathSetOfPointsND* iSecondDerivs,
                           long iIndex1, long iIndex2, long iIndex3, long iIndex4, short iConfiguration,
                           KORCurve* iSpine, KORLaw* iRadiusLaw, KORLaw* iSecondLaw, KORGeometry* iSupport1,
                           KORGeometry* iSupport2, int iOrientation1, int iOrientation2, KORGeometry* iContact1,
                           KORGeometry* iContact2, long& oOrientation) override;
  KORFilletSurface*
  CreateFilletSurfaceBasic(const KORMathSetOfPointsND* iParameters, const KORMathSetOfPointsND* iPoints,
                           const KORMathSetOfPointsND* iFirstDerivs, const KORMathSetOfPointsND* iSecondDerivs,
                           long iIndex1, long iIndex2, long iIndex3, long iIndex4, short iConfiguration, double iRadius,
                           KORGeometry* iSupport1, KORGeometry* iSupport2, int iOrientation1, int iOrientation2,
                           KORGeometry* iContact1, KORGeometry* iContact2, long& oOrientation) override;
  KORFilletSurface* CreateTriTangentFilletSurfaceBasic(
    const KORMathSetOfPointsND* iParameters, const KORMathSetOfPointsND* iPoints,
    const KORMathSetOfPointsND* iFirstDerivs, const KORMathSetOfPointsND* iSecondDerivs, long iIndex1, long iIndex2,
    long iIndex3, long iIndex4, short iConfiguration, KORGeometry* iSupport1, KORGeometry* iSupport2,
    KORGeometry* iSupport3, int iOrientation1, int iOrientation2, int iOrientation3, KORGeometry* iContact1,
    KORGeometry* iContact2, KORGeometry* iContact3, long& oOrientation) override;
  KORDraftSurface* CreateDraftSurfaceBasic(const KORSurface* iGeometricRep) override;
  KORDraftSurface* CreateDraftSurfaceBasic(KORDraftSurfaceCreationData* iData) override;
  KORDraftSurface* CreateDraftSurfaceBasic(const KORCurve* iCurve, const KORMathDirection& iDirection,
                                           const double& iAngle, const double& iStart, const double& iEnd,
                                           KORMathSetOfPointsND& ioMapping, const KORCrvLimits* iLimits,
                                           const KORListPtrKORCrvParam* iParams) override;
  KORChamferSurface*
  CreateChamferSurfaceBasic(const KORMathSetOfPointsND* iParameters, const KORMathSetOfPointsND* iPoints,
                            const KORMathSetOfPointsND* iFirstDerivs, const KORMathSetOfPointsND* iSecondDerivs,
                            long iIndex1, long iIndex2, short iConfiguration, long iChamferType, double iValue1,
                            double iValue2, KORSurface* iSurface1, KORSurface* iSurface2, int iOrientation1,
                            int iOrientation2, KORGeometry* iContact1, KORGeometry* iContact2) override;
  KORDirectionalSurface* CreateDirectionalSurfaceBasic(KORPCurve* iPCurve, KORCrvLimits* iLimits, double iAngle,
                                                       double iLength, KORMathSetOfPointsND& oMapping) override;
  KORLinearTransfoSurface* CreateLinearTransfoSurfaceBasic(KORMathTransformation& iTransformation,
                                                           KORSurface* iSurface) override;
  KORNonLinearTransfoSurface* CreateNonLinearTransfoSurfaceBasic(KORMathNonLinearTransformation& iTransformation,
                                                                 KORSurface* iSurface) override;
  KORNonLinearTransfoPCurve* CreateNonLinearTransfoPCurveBasic(KORPCurve* iPCurve, double iStart, double iEnd,
                                                               KORMathNonLinearTransformation2D* iTransformation,
                                                               KORSurface* iSupport) override;
  KORIForeignSurface* CreateForeignSurfaceBasic(KORForeignSurfaceData* iData) override;
  KORPCircle* CreatePCircleBasic(double iRadius, const KORSurParam& iCenter, double iStartAngle, double iEndAngle,
                                 KORSurface* iSupport) override;
  KORPEllipse* CreatePEllipseBasic(const double& iMajorAxis, const double& iMinorAxis, const double& iOffsetAngle,
                                   const KORSurParam& iCenter, double iStartAngle, double iEndAngle,
                                   KORSurface* iSupport) override;
  KORPParabola* CreatePParabolaBasic(const KORMathAxis2D& iAxis, double iFocalParam, const double* iExtremities,
                                     KORSurface* iSupport) override;
  KORPHyperbola* CreatePHyperbolaBasic(const KORMathAxis2D& iAxis, double iA, double iB, const double* iExtremities,
                                       KORSurface* iSupport) override;
  KORPCurveEquation* CreatePCurveEquationBasic(const KORMathFunctionX* iU, const KORMathFunctionX* iV, double iStart,
                                               double iEnd, double iMaxStart, double iMaxEnd,
                                               KORSurface* iSupport) override;
  KORPNurbs* CreatePNurbsBasic(KORKnotVector& iKnotVector, const long& iIsRational, const double* iControlPoints,
                               const double* iWeights, KORSurface* iSupport,
                               KORParameterizationOption iOption) override;
  KORPSpline* CreatePSplineBasic(const KORMathSetOfPointsND* iParameters, const KORMathSetOfPointsND* iPoints,
                                 const KORMathSetOfPointsND* iFirstDerivs, const KORMathSetOfPointsND* iSecondDerivs,
                                 long iU, long iV, KORSurface* iSupport) override;
  KORPSpline* CreatePSplineBasic(const KORMathSetOfPointsNDWithVectors* iPoints, const double* iParameters,
                                 KORSurface* iSupport) override;
  KORIForeignPCurve* CreateForeignPCurveBasic(KORForeignPCurveData* iData) override;
  KORConstantLaw* CreateConstantLawBasic(double iStart, double iEnd, double iValue) override;
  KORLinearLaw* CreateLinearLawBasic(double iStart, double iStartValue, double iEnd, double iEndValue) override;
  KORSTypeLaw* CreateSTypeLawBasic(double iStart, double iStartValue, long iStartOrder, double iEnd, double iEndValue,
                                   long iEndOrder) override;
  KORSplineLaw* CreateSplineLawBasic(long iNbPoints, const double* iParameters, const double* iValues) override;
  KORCompositeLaw* CreateCompositeLawBasic(long iNbPieces, const double* iParameters,
                                           const KORMathFunctionX** iFunctions) override;
  KORCompositeLaw* CreateC2ExtrapolationCompositeLawBasic(const KORLaw* iLaw, double iMinValue, double iMaxValue,
                                                          long iMode) override;
  KORCloud* CreateCloudBasic(long iNbPoints, const float* iCoordinates, const float* iNormals,
                             const unsigned long* iActivity, double iOperatingDistance) override;
  KORScan* CreateScanBasic(long iNbPoints, const float* iCoordinates, const float* iNormals,
                           const unsigned long* iActivity, long iNbScans, long* iScanSizes,
                           double iOperatingDistance) override;
  KORTessCloud* CreateTessCloudBasic(KORCloud* iCloud, long iNbPrimitives, const long* iPrimitives,
                                     const long* iNeighbours, const unsigned long* iActivity) override;
  KORTessScan* CreateTessScanBasic(KORScan* iScan, long iNbPrimitives, const long* iPrimitives, const long* iNeighbours,
                                   const unsigned long* iActivity) override;
  KORGeoFactory* GetImplicitGeoFactory() const override;
  KORHelix* CreateHelixBasic(const KORMathLine& iAxis, const KORMathPoint& iStartingPoint, double iStartAngle,
                             double iEndAngle, double iPitch, long iOrientation, double iRadiusEvolution) override;
  KORCldCloud* CreateCldCloudBasic(KORCldGenEntity* iEntity) override;
  KORCldScan* CreateCldScanBasic(KORCldGenEntity* iEntity) override;
  KORCldGrid* CreateCldGridBasic(KORCldGenEntity* iEntity) override;
  KORCldPolygon* CreateCldPolygonBasic(KORCldGenEntity* iEntity) override;
  KORCldSetOfScans* CreateCldSetOfScansBasic(KORCldGenEntity* iEntity) override;
  KORCldSetOfGrids* CreateCldSetOfGridsBasic(KORCldGenEntity* iEntity) override;
  KORCldCloudGeo* CreateCldCloudGeoBasic(KORCldCloud* iCloud) override;
  KORCldScanGeo* CreateCldScanGeoBasic(KORCldScan* iScan) override;
  KORCldGridGeo* CreateCldGridGeoBasic(KORCldGrid* iGrid) override;
  KORCldPolygonGeo* CreateCldPolygonGeoBasic(KORCldPolygon* iPolygon) override;
  KORCldSetOfPoints* CreateCldSetOfPointsBasic() override;
  KORBaseUnknown* GetInterface() const override;

private:
  // Makes the container current and answers its model.
  int SetContainer() const;
  // What the factory made is held by its container while the container lives and answered without a
  // reference of the caller's, as the modeler's containers own what their factories make: callers of
  // the factory interface never release what it made.
  template <class Interface>
  Interface* Held(Interface* iMade) const
  {
    HoldInContainer(iMade);
    return iMade;
  }
  void HoldInContainer(KORBaseUnknown* iMade) const;
};

#endif
