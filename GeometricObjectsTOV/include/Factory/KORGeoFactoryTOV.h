#ifndef KORGeoFactoryTOV_h
#define KORGeoFactoryTOV_h

#include "KORGeoFactory.h"
#include "KORGeoFactoryImpl.h"
#include "KORTOVContainer.h"
#include "KORTOVObject.h"

#include <atomic>

class KORRootContainerTOV;

// The implementation behind every KORGeoFactory interface of the modeler. It is an extension of a
// modeler object (normally a root container): the adapter made by
// CreateTIEKORGeoFactoryKORGeoFactoryTOV binds a new factory object to that object and forwards the
// interface to it. The factory works in a working container, found on its first operation: the
// object's container (the object itself for a container), or the implicit root of an explicit root.
// A factory bound to an explicit root makes every object it creates explicit.
//
// The public creation overloads of KORGeoFactoryImpl end in the basic creators below; each makes one
// object by the creation pattern (CreateObject). The creators of classes that this library does not
// hold yet answer internal error 0x20001 (unavailable method).
class KORGeoFactoryTOV : public KORGeoFactoryImpl
{
  KORDeclareClass

public:
  KORGeoFactoryTOV();
  ~KORGeoFactoryTOV() override;
  KORGeoFactoryTOV(const KORGeoFactoryTOV&) = delete;
  KORGeoFactoryTOV& operator=(const KORGeoFactoryTOV&) = delete;

  // A new factory bound to nothing.
  static KORBaseUnknown* CreateItself();

  // Host object operations. AddRef and Release count the factory object together with the object it
  // is bound to; the queries are answered by that object.
  HRESULT QueryInterface(const IID& iIID, void** oPPV) override;
  HRESULT QueryInterface(const char* iInterfaceName, void** oPPV) override;
  KORBaseUnknown* QueryInterface(const char* iInterfaceName);
  ULONG AddRef() override;
  ULONG Release() override;
  // The object the factory is bound to.
  KORBaseUnknown* GetImpl(int iFlag = 0) const override;

  // Basic creators.
  KORCartesianPoint* CreateCartesianPointBasic(double iX, double iY, double iZ) override;
  KORPointOnCurve* CreatePointOnCurveBasic(const KORCrvParam& iParam, KORCurve* iCurve) override;
  KORPointOnEdgeCurve* CreatePointOnEdgeCurveBasic(long iNbSpecs, const KORCurve** iCurves,
                                                   const KORCrvParam* const iParams,
                                                   const KOREdgeCurve* iEdgeCurve) override;
  KORPointOnSurface* CreatePointOnSurfaceBasic(const KORSurParam& iParam, KORSurface* iSurface) override;
  KORMacroPoint* CreateMacroPointBasic() override;
  KORCloudOfPoints* CreateCloudOfPointsBasic(KORListPtrKORMathSetOfPointsND& iScans,
                                             double iOperatingDistance) override;
  KORLine* CreateLineBasic(const KORMathPoint& iStart, const KORMathPoint& iEnd) override;
  KORLine* CreateLineBasic(const KORMathPoint& iOrigin, const KORMathDirection& iDirection) override;
  KORCircle* CreateCircleBasic(double iRadius, const KORMathPlane& iPlane, double iStartAngle,
                               double iEndAngle) override;
  KOREllipse* CreateEllipseBasic(double iMajorAxis, double iMinorAxis, const KORMathPlane& iPlane, double iStartAngle,
                                 double iEndAngle) override;
  KORParabola* CreateParabolaBasic(const double& iFocalDistance, const KORMathPlane& iPlane) override;
  KORHyperbola* CreateHyperbolaBasic(const double& iMajorAxis, const double& iMinorAxis,
                                     const KORMathPlane& iPlane) override;
  KORBezierCurve* CreateBezierCurveBasic(const int& iNbPoints, const int& iNbArcs, const int* iDegrees,
                                         const KORMathPoint* iPoints) override;
  KORNurbsCurve* CreateNurbsCurveBasic(const KORKnotVector& iKnotVector, const long& iIsRational,
                                       const KORMathSetOfPoints& iControlPoints, const double* iWeights,
                                       KORParameterizationOption iOption) override;
  KORSplineCurve* CreateSplineCurveBasic(const KORMathSetOfPointsND* iParameters, const KORMathSetOfPointsND* iPoints,
                                         const KORMathSetOfPointsND* iFirstDerivs,
                                         const KORMathSetOfPointsND* iSecondDerivs, long iX, long iY,
                                         long iZ) override;
  KORSplineCurve* CreateSplineCurveBasic(const KORMathSetOfPointsNDWithVectors* iPoints,
                                         const double* iParameters) override;
  KORIForeignCurve* CreateForeignCurveBasic(KORForeignCurveData* iData) override;
  KORIntCurve* CreateIntCurveBasic(long iNbMaps, const KORMapX** iMaps, double iMaxGap) override;
  KORIntCurve* CreateIntCurveBasic(KORPCurve* iPCurve1, KORPCurve* iPCurve2) override;
  KORSimCurve* CreateSimCurveBasic(long iNbMaps, const KORMapX** iMaps, double iMaxGap) override;
  KORSimCurve* CreateSimCurveBasic(KORListPtrKORCurve& iCurves, KORListPtrKORCrvLimits& iLimits,
                                   KORRawCollint& iOrientations, double iMaxGap) override;
  KORMergedCurve* CreateMergedCurveBasic(long iNbMaps, const KORMapX** iMaps, double iMaxGap) override;
  KORMergedCurve* CreateMergedCurveBasic(const KORCurve* iCurve1, const KORCrvLimits& iLimits1,
                                         const KORCurve* iCurve2, const KORCrvLimits& iLimits2) override;
  KORMergedCurve* CreateMergedCurveBasic(const KORCurve* iCurve1, const KORCrvLimits& iLimits1,
                                         const KORCurve* iCurve2, const KORCrvLimits& iLimits2,
                                         const KORMathSetOfPointsND& iParams, double iMaxGap) override;
  KORContactCurve* CreateContactCurveBasic(KOREdgeCurve* iEdgeCurve, KORSurface* iSurface) override;
  KORPlane* CreatePlaneBasic(const KORMathPlane& iPlane) override;
  KORPLine* CreatePLineBasic(KORSurface* iSupport, const KORSurParam& iStart, const KORSurParam& iEnd) override;
  KORNurbsSurface* CreateNurbsSurfaceBasic(const KORKnotVector& iKnotVectorU, const KORKnotVector& iKnotVectorV,
                                           const long& iIsRational, const KORMathGridOfPoints& iControlPoints,
                                           const double* iWeights, KORParameterizationOption iOption) override;
  KORRuledSurface* CreateRuledSurfaceBasic(const KORCurve* iCurve1, const double& iStart1, const double& iEnd1,
                                           const KORCurve* iCurve2, const double& iStart2,
                                           const double& iEnd2) override;
  KORRuledSurface* CreateRuledSurfaceBasic(const KORCurve* iCurve, const KORMathDirection& iDirection,
                                           const double& iAngle, const double& iStart, const double& iEnd,
                                           const KORCrvLimits* iLimits,
                                           const KORListPtrKORCrvParam* iParams) override;
  KORGenericRuledSurface* CreateGenericRuledSurfaceBasic(const KORMathSetOfPointsND* iParameters,
                                                         const KORMathSetOfPointsND* iPoints,
                                                         const KORMathSetOfPointsND* iFirstDerivs,
                                                         const KORMathSetOfPointsND* iSecondDerivs, long iIndex1,
                                                         long iIndex2) override;
  KORSphere* CreateSphereBasic(const KORMathAxis& iAxis, double iRadius, double iMeridianStartAngle,
                               double iMeridianEndAngle, double iParallelStartAngle,
                               double iParallelEndAngle) override;
  KORCylinder* CreateCylinderBasic(const KORMathAxis& iAxis, const double& iRadius, const double& iStartLength,
                                   const double& iEndLength, const double& iStartAngle,
                                   const double& iEndAngle) override;
  KORCone* CreateConeBasic(const KORMathAxis& iAxis, double iStartRadius, double iConeAngle, double iStartAngle,
                           double iEndAngle, double iStartRuleLength, double iEndRuleLength) override;
  KORTorus* CreateTorusBasic(const KORMathAxis& iAxis, double iMajorRadius, double iMajorStartAngle,
                             double iMajorEndAngle, double iMinorRadius, double iMinorStartAngle,
                             double iMinorEndAngle) override;
  KORTabulatedCylinder* CreateTabulatedCylinderBasic(KORCurve* iProfile, const KORCrvLimits& iProfileLimits,
                                                     const KORMathDirection& iDirection, const double& iStart,
                                                     const double& iEnd) override;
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
  KORFilletSurface* CreateFilletSurfaceBasic(const KORMathSetOfPointsND* iParameters,
                                             const KORMathSetOfPointsND* iPoints,
                                             const KORMathSetOfPointsND* iFirstDerivs,
                                             const KORMathSetOfPointsND* iSecondDerivs, long iIndex1, long iIndex2,
                                             long iIndex3, long iIndex4, short iConfiguration, KORCurve* iSpine,
                                             KORLaw* iRadiusLaw, KORLaw* iSecondLaw, KORGeometry* iSupport1,
                                             KORGeometry* iSupport2, int iOrientation1, int iOrientation2,
                                             KORGeometry* iContact1, KORGeometry* iContact2,
                                             long& oOrientation) override;
  KORFilletSurface* CreateFilletSurfaceBasic(const KORMathSetOfPointsND* iParameters,
                                             const KORMathSetOfPointsND* iPoints,
                                             const KORMathSetOfPointsND* iFirstDerivs,
                                             const KORMathSetOfPointsND* iSecondDerivs, long iIndex1, long iIndex2,
                                             long iIndex3, long iIndex4, short iConfiguration, double iRadius,
                                             KORGeometry* iSupport1, KORGeometry* iSupport2, int iOrientation1,
                                             int iOrientation2, KORGeometry* iContact1, KORGeometry* iContact2,
                                             long& oOrientation) override;
  KORFilletSurface* CreateTriTangentFilletSurfaceBasic(const KORMathSetOfPointsND* iParameters,
                                                       const KORMathSetOfPointsND* iPoints,
                                                       const KORMathSetOfPointsND* iFirstDerivs,
                                                       const KORMathSetOfPointsND* iSecondDerivs, long iIndex1,
                                                       long iIndex2, long iIndex3, long iIndex4, short iConfiguration,
                                                       KORGeometry* iSupport1, KORGeometry* iSupport2,
                                                       KORGeometry* iSupport3, int iOrientation1, int iOrientation2,
                                                       int iOrientation3, KORGeometry* iContact1,
                                                       KORGeometry* iContact2, KORGeometry* iContact3,
                                                       long& oOrientation) override;
  KORDraftSurface* CreateDraftSurfaceBasic(const KORSurface* iGeometricRep) override;
  KORDraftSurface* CreateDraftSurfaceBasic(KORDraftSurfaceCreationData* iData) override;
  KORDraftSurface* CreateDraftSurfaceBasic(const KORCurve* iCurve, const KORMathDirection& iDirection,
                                           const double& iAngle, const double& iStart, const double& iEnd,
                                           KORMathSetOfPointsND& ioMapping, const KORCrvLimits* iLimits,
                                           const KORListPtrKORCrvParam* iParams) override;
  KORChamferSurface* CreateChamferSurfaceBasic(const KORMathSetOfPointsND* iParameters,
                                               const KORMathSetOfPointsND* iPoints,
                                               const KORMathSetOfPointsND* iFirstDerivs,
                                               const KORMathSetOfPointsND* iSecondDerivs, long iIndex1, long iIndex2,
                                               short iConfiguration, long iChamferType, double iValue1,
                                               double iValue2, KORSurface* iSurface1, KORSurface* iSurface2,
                                               int iOrientation1, int iOrientation2, KORGeometry* iContact1,
                                               KORGeometry* iContact2) override;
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
  KORTessScan* CreateTessScanBasic(KORScan* iScan, long iNbPrimitives, const long* iPrimitives,
                                   const long* iNeighbours, const unsigned long* iActivity) override;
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
  // A cloud body of the stream type's creation function (null without one), on iEntity's set of
  // points or a new one.
  KORCldBody* CreateCldBody(KORCldGenEntity* iEntity) override;
  // This factory creates no orientable object: internal error 0x20001.
  KOROrientable* CreateOrientableBasic(KORGeometry* iSupport, long iOrientation) override;

  // A user geometry wrapping iGeometry.
  KORUserGeometry* CreateUserGeometry(KORGeometry* iGeometry);
  // An empty body made by the creation function of type 500 (the topology library's); null when none
  // is registered.
  KORBody* CreateBody() override;

  // Container operations on the working container.
  // The next explicit object after iCurrent (from the first for null) that is a geometry of the type
  // iTypeCode names; null at the end of the ring.
  KORGeometry* Next(KORGeometry* iCurrent, unsigned int iTypeCode);
  // Null for tag 0 or an unknown tag; through the tag index when it is open.
  KORITOVObject* FindObjectFromTag(unsigned long iTag) override;
  // Closes the tag index.
  void Tass() override;
  // Removes the object (nothing is removed while it is used: it is marked removable). With a non-zero
  // mode, every implicit object that the removal leaves unused goes as well, down the dependencies.
  void Remove(KORITOVObject* iObject, KORITOVContainer::KORRemovingDependancies iMode) override;
  // Moves an unused, unlinked object of another container into the working container, with a new
  // tag. Both families' locks are held, taken in the order of their session numbers.
  void Drop(KORBaseUnknown* iObject);
  // The working container's interface.
  KORGeoFactory* GetImplicitGeoFactory() const override;
  KORBaseUnknown* GetInterface() const override;

  // Model values and datums of the working container.
  double GetResolution(KORResolutionType iType = KORResolutionC0) const override;
  double GetModelSize() const override;
  double GetUnit() const;
  double GetInfinite() const;
  void SetModelSize(const double& iModelSize);
  void SetUnit(double iUnit);
  const KORGeometry* GetDatum(KORGeoFactory::KORDatumId iId) const override;
  void AddKernelAttributeKey(int iKey, int iValue);
  void RemoveKernelAttributeKey(int iKey);
  long GetNbKernelAttributeKeys();
  int GetKernelAttributeKey(long iIndex, int& oValue);

  // The working container as a root container, and whether the factory creates explicit objects.
  KORRootContainerTOV* GetRootContainer(int& oExplicitCreation) const;

protected:
  // Finds the working container (once; nothing while the factory is bound to nothing).
  void InitRootContainer() const;
  // Every creation asks for it: once found, it is read without a call.
  KORTOVContainer* WorkingContainer() const
  {
    if (KORTOVContainer* container = _workingContainer.load(std::memory_order_acquire))
      return container;
    InitRootContainer();
    return _workingContainer.load(std::memory_order_acquire);
  }

  // Internal error 0x20001 with the operation and the factory's class name.
  [[noreturn]] void RaiseUnavailableMethod(const char* iMethod) const;

  // The creation pattern of every basic creator: a new object of class Impl from its class pool (its
  // constructor binds it to its interface), given to the working container, set by iSet(object) (the
  // class's Set with modification flag 0), added to the ring with a new tag, then made explicit with
  // explicit creation (or announced when events on implicit objects are on). Returns the object's
  // interface Itf, null when the pool has no block left. When iSet raises, the object is cleared and
  // destroyed before the error goes on: nothing stays in the container and nothing leaks. With
  // iSignalModified the object signals IsModified once it is in the ring, before it is made explicit.
  template <class Impl, class Itf, class Setter>
  Itf* CreateObject(Setter&& iSet, bool iSignalModified = false)
  {
    KORTOVContainer* container = WorkingContainer();
    if (!container)
      return nullptr;
    Impl* object = new Impl();
    if (!object)
      return nullptr;
    object->SetContainerImpl(container);
    try
    {
      iSet(*object);
    }
    catch (...)
    {
      DiscardFailedObject(object);
      throw;
    }
    AddCreatedObject(object, iSignalModified);
    return static_cast<Itf*>(object->GetInterface());
  }

  // The frame of the surface creators: CreateObject (the surfaces whose creation ends with a
  // modification notification pass iSignalModified), then internal error 0x20002 naming the class
  // when no object could be made.
  template <class Impl, class Itf, class Setter>
  Itf* CreateSurface(bool iSignalModified, Setter&& iSet)
  {
    return CreatedOrRaise(CreateObject<Impl, Itf>(static_cast<Setter&&>(iSet), iSignalModified), Impl::ClassName());
  }

  // iObject, or internal error 0x20002 naming iClassName when the creation gave no object (no working
  // container, or no block left in the class pool).
  template <class Itf>
  static Itf* CreatedOrRaise(Itf* iObject, const char* iClassName)
  {
    if (!iObject)
      RaiseNotCreated(iClassName);
    return iObject;
  }

private:
  void AddCreatedObject(KORTOVObject* iObject, bool iSignalModified = false);
  // Internal error 0x20002 with the class name.
  [[noreturn]] static void RaiseNotCreated(const char* iClassName);
  static void DiscardFailedObject(KORTOVObject* iObject) noexcept;

  // Found on the first operation, which several threads may make at once: each finds the same
  // container, and the mode is published before it.
  mutable std::atomic<KORTOVContainer*> _workingContainer;
  mutable std::atomic<short> _explicitCreation;
};

// The adapter of the factory interface on a modeler object: a new factory object bound to
// iImplementation, served by a KORGeoFactory adapter that owns it. Registered in the dictionary for
// every modeler object; a root container binds it as its own interface.
KORBaseUnknown* CreateTIEKORGeoFactoryKORGeoFactoryTOV(KORBaseUnknown* iImplementation);

#endif
