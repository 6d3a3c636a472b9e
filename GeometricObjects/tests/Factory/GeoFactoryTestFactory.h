#ifndef GeoFactoryTestFactory_h
#define GeoFactoryTestFactory_h

#include "GeoFactoryTestGeometry.h"
#include "KORClassMacros.h"
#include "KORGeoThrow.h"
#include "KORGeoFactoryImpl.h"
#include "KORListPtrKORCrvLimits.h"
#include "KORListPtrKORCurve.h"
#include "KORListPtrKORMathSetOfPointsND.h"
#include "KORMathAxis.h"
#include "KORMathAxis2D.h"
#include "KORMathLine.h"
#include "KORMathSetOfPoints.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORRawCollint.h"

#include "KORTOVOutput.h"

#include <any>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

// A test-only factory: every basic creation records the arguments it received (copies of what the
// overload may free after the call) and returns the interface set for it in `results`, null by default,
// or raises when it is named in `failing`.
// A line creation sets `line` from its arguments and returns `lineInterface`, a plane creation sets
// `plane` and returns `planeInterface`, so that the overloads can work on what they created.
class GeoFactoryTestFactory : public KORGeoFactoryImpl
{
  KORDeclareClass public : struct Call
  {
    std::string name;
    std::any arguments;
  };

  std::vector<Call> calls;
  std::map<std::string, KORBaseUnknown*> results;
  // Basic creations that raise internal error 0x20002 with their name.
  std::set<std::string> failing;
  std::vector<KORITOVObject*> removed;
  double resolution = 1e-3;
  double modelSize = 10.;
  const KORGeometry* xyDatum = nullptr;
  KORGeoFactory* implicitFactory = nullptr;
  KORBaseUnknown* factoryInterface = nullptr;
  GeoFactoryTestCurve* line = nullptr;
  KORLine* lineInterface = nullptr;
  GeoFactoryTestPlane* plane = nullptr;
  KORPlane* planeInterface = nullptr;

  // Number of calls of a basic creation.
  int Count(const std::string& iName) const;
  // The arguments of the last call of a basic creation, as recorded (the types must match).
  template <class... Types>
  const std::tuple<Types...>& Arguments(const std::string& iName) const
  {
    for (auto call = calls.rbegin(); call != calls.rend(); ++call)
      if (call->name == iName)
        return std::any_cast<const std::tuple<Types...>&>(call->arguments);
    throw std::runtime_error("no call of " + iName);
  }

  // Basic creations.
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
                                           const KORCrvLimits* iLimits, const KORListPtrKORCrvParam* iParams) override;
  KORGenericRuledSurface* CreateGenericRuledSurfaceBasic(const KORMathSetOfPointsND* iParameters,
                                                         const KORMathSetOfPointsND* iPoints,
                                                         const KORMathSetOfPointsND* iFirstDerivs,
                                                         const KORMathSetOfPointsND* iSecondDerivs, long iIndex1,
                                                         long iIndex2) override;
  KORSphere* CreateSphereBasic(const KORMathAxis& iAxis, double iRadius, double iMeridianStartAngle,
                               double iMeridianEndAngle, double iParallelStartAngle, double iParallelEndAngle) override;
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
  KORFilletSurface* CreateFilletSurfaceBasic(const KORMathSetOfPointsND*, const KORMathSetOfPointsND*,
                                             const KORMathSetOfPointsND*, const KORMathSetOfPointsND*, long, long, long,
                                             long, short, KORCurve*, KORLaw*, KORLaw*, KORGeometry*, KORGeometry*, int,
                                             int, KORGeometry*, KORGeometry*, long&) override;
  KORFilletSurface* CreateFilletSurfaceBasic(const KORMathSetOfPointsND*, const KORMathSetOfPointsND*,
                                             const KORMathSetOfPointsND*, const KORMathSetOfPointsND*, long, long, long,
                                             long, short, double, KORGeometry*, KORGeometry*, int, int, KORGeometry*,
                                             KORGeometry*, long&) override;
  KORFilletSurface* CreateTriTangentFilletSurfaceBasic(const KORMathSetOfPointsND*, const KORMathSetOfPointsND*,
                                                       const KORMathSetOfPointsND*, const KORMathSetOfPointsND*, long,
                                                       long, long, long, short, KORGeometry*, KORGeometry*,
                                                       KORGeometry*, int, int, int, KORGeometry*, KORGeometry*,
                                                       KORGeometry*, long&) override;
  KORDraftSurface* CreateDraftSurfaceBasic(const KORSurface* iGeometricRep) override;
  KORDraftSurface* CreateDraftSurfaceBasic(KORDraftSurfaceCreationData* iData) override;
  KORDraftSurface* CreateDraftSurfaceBasic(const KORCurve*, const KORMathDirection&, const double&, const double&,
                                           const double&, KORMathSetOfPointsND&, const KORCrvLimits*,
                                           const KORListPtrKORCrvParam*) override;
  KORChamferSurface* CreateChamferSurfaceBasic(const KORMathSetOfPointsND*, const KORMathSetOfPointsND*,
                                               const KORMathSetOfPointsND*, const KORMathSetOfPointsND*, long, long,
                                               short, long, double, double, KORSurface*, KORSurface*, int, int,
                                               KORGeometry*, KORGeometry*) override;
  KORDirectionalSurface* CreateDirectionalSurfaceBasic(KORPCurve*, KORCrvLimits*, double, double,
                                                       KORMathSetOfPointsND&) override;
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
  KOROrientable* CreateOrientableBasic(KORGeometry* iSupport, long iOrientation) override;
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

  // Model and container operations.
  double GetResolution(KORResolutionType iType = KORResolutionC0) const override;
  double GetModelSize() const override { return modelSize; }
  void Remove(KORITOVObject* iObject, KORITOVContainer::KORRemovingDependancies iMode) override;
  KORGeoFactory* GetImplicitGeoFactory() const override { return implicitFactory; }
  const KORGeometry* GetDatum(KORGeoFactory::KORDatumId iId) const override;
  KORBaseUnknown* GetInterface() const override { return factoryInterface; }

  // The operations of the factory interface that an implementation supplies beside the basic creations.
  KORGeometry* Next(KORGeometry*, unsigned int) { return nullptr; }
  void Drop(KORBaseUnknown*) {}
  double GetUnit() const { return 1.; }
  double GetInfinite() const { return 1e20; }
  void SetModelSize(const double& iModelSize) { modelSize = iModelSize; }
  void SetUnit(double) {}
  void AddKernelAttributeKey(int, int) {}
  void RemoveKernelAttributeKey(int) {}
  long GetNbKernelAttributeKeys() { return 0; }
  int GetKernelAttributeKey(long, int&) { return 0; }
  KORUserGeometry* CreateUserGeometry(KORGeometry*) { return nullptr; }

private:
  template <class Result, class... Values>
  Result* Record(const char* iName, const Values&... iValues)
  {
    calls.push_back({iName, std::make_tuple(iValues...)});
    if (failing.count(iName))
      KORGeoThrowInternalError(0x20002, iName);
    const auto found = results.find(iName);
    return found == results.end() ? nullptr : dynamic_cast<Result*>(found->second);
  }
};

// Serves an implementation through one of its interfaces: the interface returned holds the only
// reference on the implementation and goes with the fixture.
class GeoFactoryTestFixture
{
public:
  ~GeoFactoryTestFixture()
  {
    for (auto held = _held.rbegin(); held != _held.rend(); ++held)
      (*held)->Release();
  }

  template <class Interface>
  Interface* Serve(KORBaseUnknown* iImplementation)
  {
    void* served = nullptr;
    iImplementation->QueryInterface(Interface::ClassId(), &served);
    iImplementation->Release();
    if (served)
      _held.push_back(static_cast<KORBaseUnknown*>(static_cast<Interface*>(served)));
    return static_cast<Interface*>(served);
  }

  // Serves an implementation already served through another interface.
  template <class Interface>
  Interface* ServeAgain(KORBaseUnknown* iImplementation)
  {
    iImplementation->AddRef();
    return Serve<Interface>(iImplementation);
  }

private:
  std::vector<KORBaseUnknown*> _held;
};

// Collects what the modeler writes on its standard output while it lives.
class GeoFactoryOutputCapture
{
public:
  GeoFactoryOutputCapture() : _previous(KORTOVOutput::_std_out.SetStream(&_text)) {}
  ~GeoFactoryOutputCapture() { KORTOVOutput::_std_out.SetStream(_previous); }
  GeoFactoryOutputCapture(const GeoFactoryOutputCapture&) = delete;
  GeoFactoryOutputCapture& operator=(const GeoFactoryOutputCapture&) = delete;

  std::string Text() const { return _text.str(); }
  // Number of times iPiece occurs in what was written.
  int Occurrences(const std::string& iPiece) const
  {
    const std::string text = _text.str();
    int count = 0;
    for (auto at = text.find(iPiece); at != std::string::npos; at = text.find(iPiece, at + iPiece.size()))
      ++count;
    return count;
  }

private:
  std::ostringstream _text;
  std::ostream* _previous;
};

// The error of class Error that a call raises, none when it raises nothing.
template <class Error, class Call>
std::optional<Error> GeoFactoryCaught(Call&& iCall)
{
  try
  {
    iCall();
  }
  catch (const Error& error)
  {
    return error;
  }
  return std::nullopt;
}

#endif
