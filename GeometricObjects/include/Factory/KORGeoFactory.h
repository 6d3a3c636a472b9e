#ifndef KORGeoFactory_h
#define KORGeoFactory_h

#include "KORITOVContainer.h"
#include "KORParameterizationOption.h"
#include "KORResolutionType.h"

class KORBezierCurve;
class KORBody;
class KORCartesianPoint;
class KORChamferSurface;
class KORCircle;
class KORCircularSweep;
class KORCldBody;
class KORCldCloud;
class KORCldCloudGeo;
class KORCldGenEntity;
class KORCldGrid;
class KORCldGridGeo;
class KORCldPolygon;
class KORCldPolygonGeo;
class KORCldScan;
class KORCldScanGeo;
class KORCldSetOfGrids;
class KORCldSetOfPoints;
class KORCldSetOfScans;
class KORCloud;
class KORCloudOfPoints;
class KORCompositeLaw;
class KORCone;
class KORConstantLaw;
class KORContactCurve;
class KORCrvLimits;
class KORCrvParam;
class KORCurve;
class KORCylinder;
class KORDirectionalSurface;
class KORDraftSurface;
class KORDraftSurfaceCreationData;
class KOREdgeCurve;
class KOREllipse;
class KORFilletSurface;
class KORForeignCurveData;
class KORForeignPCurveData;
class KORForeignSurfaceData;
class KORGenericFillet;
class KORGenericRuledSurface;
class KORGeometry;
class KORHelix;
class KORHyperbola;
class KORIForeignCurve;
class KORIForeignPCurve;
class KORIForeignSurface;
class KORIntCurve;
class KORKnotVector;
class KORLaw;
class KORLine;
class KORLinearLaw;
class KORLinearTransfoSurface;
class KORListPtrKORCrvLimits;
class KORListPtrKORCrvParam;
class KORListPtrKORCurve;
class KORListPtrKORMathSetOfPointsND;
class KORListPtrKORPoint;
class KORMacroPoint;
class KORMapX;
class KORMathAxis;
class KORMathAxis2D;
class KORMathDirection;
class KORMathFunctionX;
class KORMathGridOfPoints;
class KORMathLine;
class KORMathLine2D;
class KORMathNonLinearTransformation;
class KORMathNonLinearTransformation2D;
class KORMathPlane;
class KORMathPoint;
class KORMathPoint2D;
class KORMathSetOfPoints;
class KORMathSetOfPointsND;
class KORMathSetOfPointsNDWithVectors;
class KORMathTransformation;
class KORMergedCurve;
class KORNonLinearTransfoPCurve;
class KORNonLinearTransfoSurface;
class KORNurbsCurve;
class KORNurbsSurface;
class KOROffsetSurface;
class KOROrientable;
class KORParabola;
class KORPCircle;
class KORPCurve;
class KORPCurveEquation;
class KORPEllipse;
class KORPHyperbola;
class KORPLine;
class KORPNurbs;
class KORPParabola;
class KORPSpline;
class KORPlane;
class KORPoint;
class KORPointOnCurve;
class KORPointOnEdgeCurve;
class KORPointOnSurface;
class KORProcOffsetSurface;
class KORRawCollint;
class KORRevolutionSurface;
class KORRuledSurface;
class KORSTypeLaw;
class KORScan;
class KORSimCurve;
class KORSphere;
class KORSplineCurve;
class KORSplineLaw;
class KORSurLimits;
class KORSurParam;
class KORSurface;
class KORSweepSegmentSurface;
class KORSweepSegmentSurfaceCreationData;
class KORSweepSurface;
class KORTabulatedCylinder;
class KORTessCloud;
class KORTessScan;
class KORTorus;
class KORUserGeometry;

extern const IID IID_KORGeoFactory;

// The geometry factory and root container: creation of every geometric type, model size, unit,
// resolutions and datums. Every geometry is made here and belongs to this container.
// An overload that takes an object of its own type is a copy-creator, deprecated for a
// KORCloneManager.
class KORGeoFactory : public KORITOVContainer
{
  KORDeclareInterface(KORGeoFactory)

public:
  // Fixed objects of a factory, made by the root container on first request.
  enum KORDatumId : int
  {
    KORDatumOrigin = 0,
    KORDatumXLine = 1,
    KORDatumYLine = 2,
    KORDatumZLine = 3,
    KORDatumXYPlane = 4,
    KORDatumYZPlane = 5,
    KORDatumZXPlane = 6
  };

  virtual double GetModelSize() const = 0;
  virtual double GetResolution(KORResolutionType iType = KORResolutionC0) const = 0;
  virtual double GetUnit() const = 0;
  virtual double GetInfinite() const = 0;
  virtual void SetModelSize(const double& iModelSize) = 0;
  virtual void SetUnit(double iUnit) = 0;
  virtual void AddKernelAttributeKey(int iKey, int iValue) = 0;
  virtual void RemoveKernelAttributeKey(int iKey) = 0;
  virtual long GetNbKernelAttributeKeys() = 0;
  // The key at index iIndex (from 0) and its value.
  virtual int GetKernelAttributeKey(long iIndex, int& oValue) = 0;
  // 0 when the two points are the same at the model's resolution, else 1.
  virtual unsigned char Compare(const KORMathPoint& iPoint1, const KORMathPoint& iPoint2) const = 0;
  virtual KORGeoFactory* GetImplicitGeoFactory() const = 0;
  virtual const KORGeometry* GetDatum(KORGeoFactory::KORDatumId iId) const = 0;

  // Deprecated: use CreateCartesianPoint(const KORMathPoint&).
  virtual KORCartesianPoint* CreateCartesianPoint() = 0;
  virtual KORCartesianPoint* CreateCartesianPoint(KORCartesianPoint* iToCopy) = 0;
  virtual KORCartesianPoint* CreateCartesianPoint(const KORMathPoint& iPoint) = 0;
  virtual KORCartesianPoint* CreateCartesianPoint(double iX, double iY, double iZ) = 0;
  virtual KORPointOnCurve* CreatePointOnCurve(KORPointOnCurve* iToCopy) = 0;
  virtual KORPointOnCurve* CreatePointOnCurve(const KORCrvParam& iParam, KORCurve* iCurve) = 0;
  virtual KORPointOnEdgeCurve* CreatePointOnEdgeCurve(KORPointOnEdgeCurve* iToCopy) = 0;
  virtual KORPointOnEdgeCurve* CreatePointOnEdgeCurve(const KORPointOnCurve* iPoint, const KOREdgeCurve* iEdgeCurve) = 0;
  virtual KORPointOnEdgeCurve* CreatePointOnEdgeCurve(long iNbSpecs, const KORCurve** iCurves,
                                                      const KORCrvParam* const iParams,
                                                      const KOREdgeCurve* iEdgeCurve) = 0;
  virtual KORPointOnEdgeCurve* CreatePointOnEdgeCurve(const KORCurve* iCurve1, const KORCrvParam& iParam1,
                                                      const KORCurve* iCurve2, const KORCrvParam& iParam2,
                                                      const KOREdgeCurve* iEdgeCurve) = 0;
  virtual KORPointOnEdgeCurve* CreatePointOnEdgeCurve(const KORCurve* iCurve, const KORCrvParam& iParam,
                                                      const KOREdgeCurve* iEdgeCurve) = 0;
  virtual KORPointOnSurface* CreatePointOnSurface(KORPointOnSurface* iToCopy) = 0;
  virtual KORPointOnSurface* CreatePointOnSurface(const KORMathPoint2D& iUV) = 0;
  virtual KORPointOnSurface* CreatePointOnSurface(const KORSurParam& iParam, KORSurface* iSurface) = 0;
  virtual KORMacroPoint* CreateMacroPoint(KORMacroPoint* iToCopy) = 0;
  virtual KORMacroPoint* CreateMacroPoint() = 0;
  virtual KORMacroPoint* CreateMacroPoint(KORListPtrKORPoint& iPoints) = 0;
  // The cloud takes the sets of iScans: it deletes them. A creation that raises (an empty list, a null
  // set, a set not of dimension 3, a coordinate or distance that is not finite) takes none of them:
  // they stay the caller's, to delete.
  virtual KORCloudOfPoints* CreateCloudOfPoints(KORListPtrKORMathSetOfPointsND& iScans,
                                                double iOperatingDistance) = 0;
  virtual KORLine* CreateLine(KORLine* iToCopy) = 0;
  virtual KORLine* CreateLine(const KORPoint* iStart, const KORPoint* iEnd, KORCrvLimits& oLimits) = 0;
  virtual KORLine* CreateLine(const KORMathPoint& iStart, const KORMathPoint& iEnd, KORCrvLimits& oLimits) = 0;
  virtual KORLine* CreateLine(const KORMathPoint& iOrigin, const KORMathDirection& iDirection) = 0;
  virtual KORLine* CreateLine(const KORMathPoint& iStart, const KORMathPoint& iEnd) = 0;
  virtual KORLine* CreateLine(const KORPoint* iStart, const KORPoint* iEnd) = 0;
  virtual KORCircle* CreateCircle(KORCircle* iToCopy) = 0;
  virtual KORCircle* CreateCircle(double iRadius) = 0;
  // The circle through the first three points; the limits are not written.
  virtual KORCircle* CreateCircle(const KORMathSetOfPoints* iPoints, KORCrvLimits& oLimits) = 0;
  virtual KORCircle* CreateCircle(double iRadius, const KORMathPlane& iPlane, double iStartAngle,
                                  double iEndAngle) = 0;
  virtual KORCircle* CreateCircle(double iRadius, const KORMathPlane& iPlane) = 0;
  virtual KOREllipse* CreateEllipse(double iMajorAxis, double iMinorAxis) = 0;
  virtual KOREllipse* CreateEllipse(KOREllipse* iToCopy) = 0;
  virtual KOREllipse* CreateEllipse(double iMajorAxis, double iMinorAxis, const KORMathPlane& iPlane,
                                    double iStartAngle, double iEndAngle) = 0;
  virtual KOREllipse* CreateEllipse(double iMajorAxis, double iMinorAxis, const KORMathPlane& iPlane) = 0;
  virtual KORParabola* CreateParabola(KORParabola* iToCopy) = 0;
  virtual KORParabola* CreateParabola(const double& iFocalDistance, const KORMathPlane& iPlane) = 0;
  virtual KORHyperbola* CreateHyperbola(KORHyperbola* iToCopy) = 0;
  virtual KORHyperbola* CreateHyperbola(const double& iMajorAxis, const double& iMinorAxis,
                                        const KORMathPlane& iPlane) = 0;
  virtual KORNurbsCurve* CreateNurbsCurve(KORNurbsCurve* iToCopy) = 0;
  virtual KORNurbsCurve* CreateNurbsCurve(const KORKnotVector& iKnotVector, const long& iIsRational,
                                          const KORMathSetOfPoints& iControlPoints, const double* iWeights,
                                          KORParameterizationOption iOption) = 0;
  virtual KORSplineCurve* CreateSplineCurve(KORSplineCurve* iToCopy) = 0;
  virtual KORSplineCurve* CreateSplineCurve(const KORMathSetOfPointsNDWithVectors* iPoints,
                                            const double* iParameters) = 0;
  virtual KORSplineCurve* CreateSplineCurve(const KORMathSetOfPointsND* iParameters,
                                            const KORMathSetOfPointsND* iPoints,
                                            const KORMathSetOfPointsND* iFirstDerivs,
                                            const KORMathSetOfPointsND* iSecondDerivs, long iX, long iY,
                                            long iZ) = 0;
  virtual KORSplineCurve* CreateSplineCurve(const KORMathSetOfPointsND* iPoints, const long& iX, const long& iY,
                                            const long& iZ, const double* iParameters) = 0;
  // Deprecated: use CreatePLine(const KORSurParam&, const KORSurParam&, KORSurface*).
  virtual KORPLine* CreatePLine(KORSurface* iSupport, const KORSurParam& iStart, const KORSurParam& iEnd) = 0;
  virtual KORPLine* CreatePLine(KORPLine* iToCopy) = 0;
  virtual KORPLine* CreatePLine(const KORMathLine2D& iLine) = 0;
  virtual KORPLine* CreatePLine(const KORMathPoint2D& iStart, const KORMathPoint2D& iEnd) = 0;
  virtual KORPLine* CreatePLine(const KORSurParam& iStart, const KORSurParam& iEnd, KORSurface* iSupport) = 0;
  virtual KORPCircle* CreatePCircle(KORPCircle* iToCopy) = 0;
  virtual KORPCircle* CreatePCircle(const KORMathPoint2D& iPoint1, const KORMathPoint2D& iPoint2,
                                    const KORMathPoint2D& iPoint3) = 0;
  virtual KORPCircle* CreatePCircle(double iRadius, const KORMathPoint2D& iCenter, double iStartAngle,
                                    double iEndAngle) = 0;
  virtual KORPCircle* CreatePCircle(const KORSurParam& iParam1, const KORSurParam& iParam2,
                                    const KORSurParam& iParam3, KORSurface* iSupport) = 0;
  virtual KORPCircle* CreatePCircle(double iRadius, const KORSurParam& iCenter, double iStartAngle,
                                    double iEndAngle, KORSurface* iSupport) = 0;
  virtual KORPCircle* CreatePCircle(double iRadius, const KORSurParam& iCenter, KORSurface* iSupport) = 0;
  virtual KORPEllipse* CreatePEllipse(KORPEllipse* iToCopy) = 0;
  virtual KORPEllipse* CreatePEllipse(const KORMathAxis2D& iAxis, const double& iMajorAxis,
                                      const double& iMinorAxis, KORSurface* iSupport) = 0;
  virtual KORPEllipse* CreatePEllipse(const KORMathAxis2D& iAxis, const double& iMajorAxis,
                                      const double& iMinorAxis, double iStartAngle, double iEndAngle,
                                      KORSurface* iSupport) = 0;
  virtual KORPEllipse* CreatePEllipse(const double& iMajorAxis, const double& iMinorAxis,
                                      const double& iOffsetAngle, const KORSurParam& iCenter,
                                      KORSurface* iSupport) = 0;
  virtual KORPEllipse* CreatePEllipse(const double& iMajorAxis, const double& iMinorAxis,
                                      const double& iOffsetAngle, const KORSurParam& iCenter, double iStartAngle,
                                      double iEndAngle, KORSurface* iSupport) = 0;
  virtual KORPParabola* CreatePParabola(const KORMathAxis2D& iAxis, double iFocalParam, KORSurface* iSupport) = 0;
  virtual KORPParabola* CreatePParabola(const KORMathAxis2D& iAxis, double iFocalParam, double iStart,
                                        double iEnd, KORSurface* iSupport) = 0;
  virtual KORPHyperbola* CreatePHyperbola(const KORMathAxis2D& iAxis, double iA, double iB,
                                          KORSurface* iSupport) = 0;
  virtual KORPHyperbola* CreatePHyperbola(const KORMathAxis2D& iAxis, double iA, double iB, double iStart,
                                          double iEnd, KORSurface* iSupport) = 0;
  virtual KORPCurveEquation* CreatePCurveEquation(KORPCurveEquation* iToCopy) = 0;
  virtual KORPCurveEquation* CreatePCurveEquation(const KORMathFunctionX* iU, const KORMathFunctionX* iV,
                                                  const KORCrvLimits& iLimits, const KORCrvLimits& iMaxLimits,
                                                  KORSurface* iSupport) = 0;
  virtual KORPCurveEquation* CreatePCurveEquation(const KORMathFunctionX* iU, const KORMathFunctionX* iV,
                                                  double iStart, double iEnd, double iMaxStart, double iMaxEnd,
                                                  KORSurface* iSupport) = 0;
  virtual KORPNurbs* CreatePNurbs(KORPNurbs* iToCopy) = 0;
  virtual KORPNurbs* CreatePNurbs(KORKnotVector& iKnotVector, const long& iIsRational, const double* iControlPoints,
                                  const double* iWeights, KORSurface* iSupport,
                                  KORParameterizationOption iOption) = 0;
  virtual KORPSpline* CreatePSpline(KORPSpline* iToCopy) = 0;
  virtual KORPSpline* CreatePSpline(const KORMathSetOfPointsNDWithVectors* iPoints, const double* iParameters,
                                    KORSurface* iSupport) = 0;
  virtual KORPSpline* CreatePSpline(const KORMathSetOfPointsND* iParameters, const KORMathSetOfPointsND* iPoints,
                                    const KORMathSetOfPointsND* iFirstDerivs,
                                    const KORMathSetOfPointsND* iSecondDerivs, long iU, long iV,
                                    KORSurface* iSupport) = 0;
  virtual KORPSpline* CreatePSpline(const KORMathSetOfPointsND* iPoints, const long& iU, const long& iV,
                                    const double* iParameters, KORSurface* iSupport) = 0;
  virtual KORIntCurve* CreateIntCurve(KORIntCurve* iToCopy) = 0;
  virtual KORIntCurve* CreateIntCurve(long iNbMaps, const KORMapX** iMaps, double iMaxGap) = 0;
  virtual KORIntCurve* CreateIntCurve(KORPCurve* iPCurve1, KORPCurve* iPCurve2) = 0;
  virtual KORSimCurve* CreateSimCurve(KORSimCurve* iToCopy) = 0;
  virtual KORSimCurve* CreateSimCurve(long iNbMaps, const KORMapX** iMaps, double iMaxGap) = 0;
  virtual KORSimCurve* CreateSimCurve(KORCurve* iCurve) = 0;
  virtual KORSimCurve* CreateSimCurve(KORListPtrKORCurve& iCurves, double iMaxGap) = 0;
  virtual KORSimCurve* CreateSimCurve(KORListPtrKORCurve& iCurves, KORRawCollint& iOrientations, double iMaxGap) = 0;
  virtual KORSimCurve* CreateSimCurve(KORListPtrKORCurve& iCurves, KORListPtrKORCrvLimits& iLimits,
                                      KORRawCollint& iOrientations, double iMaxGap) = 0;
  virtual KORMergedCurve* CreateMergedCurve(long iNbMaps, const KORMapX** iMaps, double iMaxGap) = 0;
  virtual KORMergedCurve* CreateMergedCurve(const KORPointOnEdgeCurve* iStart1, const KORPointOnEdgeCurve* iEnd1,
                                            const KORPointOnEdgeCurve* iStart2, const KORPointOnEdgeCurve* iEnd2,
                                            const KORMathSetOfPointsND& iParams, double iMaxGap) = 0;
  virtual KORMergedCurve* CreateMergedCurve(const KORCurve* iCurve1, const KORCrvLimits& iLimits1,
                                            const KORCurve* iCurve2, const KORCrvLimits& iLimits2,
                                            const KORMathSetOfPointsND& iParams, double iMaxGap) = 0;
  virtual KORMergedCurve* CreateMergedCurve(const KORPointOnEdgeCurve* iStart1, const KORPointOnEdgeCurve* iEnd1,
                                            const KORCurve* iCurve2, const KORCrvLimits& iLimits2) = 0;
  virtual KORMergedCurve* CreateMergedCurve(const KORPointOnEdgeCurve* iStart1, const KORPointOnEdgeCurve* iEnd1,
                                            const KORPointOnEdgeCurve* iStart2,
                                            const KORPointOnEdgeCurve* iEnd2) = 0;
  virtual KORMergedCurve* CreateMergedCurve(KORMergedCurve* iToCopy) = 0;
  virtual KORMergedCurve* CreateMergedCurve(const KORCurve* iCurve1, const KORCrvLimits& iLimits1,
                                            const KORCurve* iCurve2, const KORCrvLimits& iLimits2) = 0;
  virtual KORMergedCurve* CreateMergedCurve(const KORCurve* iCurve1, const KORCurve* iCurve2) = 0;
  virtual KORContactCurve* CreateContactCurve(KORContactCurve* iToCopy) = 0;
  virtual KORContactCurve* CreateContactCurve(KOREdgeCurve* iEdgeCurve, KORSurface* iSurface) = 0;
  virtual KORPlane* CreatePlane(KORPlane* iToCopy) = 0;
  virtual KORPlane* CreatePlane() = 0;
  // The plane of the points X with iNormal . X + iDistance = 0.
  virtual KORPlane* CreatePlane(const KORMathDirection& iNormal, const double& iDistance) = 0;
  virtual KORPlane* CreatePlane(const KORMathPoint& iOrigin, const KORMathPoint& iPoint1,
                                const KORMathPoint& iPoint2) = 0;
  virtual KORPlane* CreatePlane(const KORMathPlane& iPlane) = 0;
  virtual KORNurbsSurface* CreateNurbsSurface(KORNurbsSurface* iToCopy) = 0;
  virtual KORNurbsSurface* CreateNurbsSurface(const KORKnotVector& iKnotVectorU, const KORKnotVector& iKnotVectorV,
                                              const long& iIsRational, const KORMathGridOfPoints& iControlPoints,
                                              const double* iWeights, KORParameterizationOption iOption) = 0;
  virtual KORRuledSurface* CreateRuledSurface(KORRuledSurface* iToCopy) = 0;
  virtual KORRuledSurface* CreateRuledSurface(const KORCurve* iCurve, const KORMathDirection& iDirection,
                                              const double& iAngle, const double& iStart,
                                              const double& iEnd, const KORCrvLimits* iLimits,
                                              const KORListPtrKORCrvParam* iParams) = 0;
  virtual KORGenericRuledSurface* CreateGenericRuledSurface(KORGenericRuledSurface* iToCopy) = 0;
  virtual KORGenericRuledSurface* CreateGenericRuledSurface(const KORMathSetOfPointsND* iParameters,
                                                            const KORMathSetOfPointsND* iPoints,
                                                            const KORMathSetOfPointsND* iFirstDerivs,
                                                            const KORMathSetOfPointsND* iSecondDerivs, long iIndex1,
                                                            long iIndex2) = 0;
  virtual KORSphere* CreateSphere(KORSphere* iToCopy) = 0;
  virtual KORSphere* CreateSphere(const KORMathAxis& iAxis, double iRadius) = 0;
  virtual KORSphere* CreateSphere(const KORMathAxis& iAxis, double iRadius, double iMeridianStartAngle,
                                  double iMeridianEndAngle, double iParallelStartAngle,
                                  double iParallelEndAngle) = 0;
  virtual KORCylinder* CreateCylinder(KORCylinder* iToCopy) = 0;
  virtual KORCylinder* CreateCylinder(const KORMathAxis& iAxis, const double& iRadius, const double& iStartLength,
                                      const double& iEndLength, const double& iStartAngle,
                                      const double& iEndAngle) = 0;
  virtual KORCone* CreateCone(KORCone* iToCopy) = 0;
  virtual KORCone* CreateCone(const KORMathAxis& iAxis, double iStartRadius, double iConeAngle, double iStartAngle,
                              double iEndAngle, double iStartRuleLength, double iEndRuleLength) = 0;
  virtual KORTorus* CreateTorus(KORTorus* iToCopy) = 0;
  virtual KORTorus* CreateTorus(const KORMathAxis& iAxis, double iMajorRadius, double iMajorStartAngle,
                                double iMajorEndAngle, double iMinorRadius, double iMinorStartAngle,
                                double iMinorEndAngle) = 0;
  // oReversed: 1 when a profile in a parameter plane was replaced by its 3D curve running the other way.
  virtual KORTabulatedCylinder* CreateTabulatedCylinder(KORCurve* iProfile, const KORMathDirection& iDirection,
                                                        const double& iStart, const double& iEnd,
                                                        unsigned char& oReversed) = 0;
  virtual KORTabulatedCylinder* CreateTabulatedCylinder(KORCurve* iProfile, const KORCrvLimits& iProfileLimits,
                                                        const KORMathDirection& iDirection, const double& iStart,
                                                        const double& iEnd, unsigned char& oReversed) = 0;
  virtual KORTabulatedCylinder* CreateTabulatedCylinder(KORTabulatedCylinder* iToCopy) = 0;
  virtual KORTabulatedCylinder* CreateTabulatedCylinder(KORCurve* iProfile, const KORMathDirection& iDirection,
                                                        const double& iStart, const double& iEnd) = 0;
  virtual KORRevolutionSurface* CreateRevolutionSurface(KORCurve* iProfile, const KORMathAxis& iAxis,
                                                        const double& iStart, const double& iEnd,
                                                        unsigned char& oReversed) = 0;
  virtual KORRevolutionSurface* CreateRevolutionSurface(KORCurve* iProfile, const KORCrvLimits& iProfileLimits,
                                                        const KORMathAxis& iAxis, const double& iStart,
                                                        const double& iEnd, unsigned char& oReversed) = 0;
  virtual KORRevolutionSurface* CreateRevolutionSurface(KORRevolutionSurface* iToCopy) = 0;
  virtual KORRevolutionSurface* CreateRevolutionSurface(KORCurve* iProfile, const KORMathAxis& iAxis,
                                                        const double& iStart, const double& iEnd) = 0;
  virtual KORProcOffsetSurface* CreateProcOffsetSurface(KORProcOffsetSurface* iToCopy) = 0;
  virtual KORProcOffsetSurface* CreateProcOffsetSurface(double iOffset, KORSurface* iReference,
                                                        const KORSurLimits& iLimits) = 0;
  virtual KOROffsetSurface* CreateOffsetSurface(KOROffsetSurface* iToCopy) = 0;
  virtual KOROffsetSurface* CreateOffsetSurface(double iOffset, KORSurface* iReference,
                                                const KORSurLimits& iLimits) = 0;
  virtual KOROffsetSurface* CreateOffsetSurface(double iOffset, KORSurface* iReference) = 0;
  // The offset that the surface itself makes.
  virtual KORGeometry* CreateOffset(double iOffset, KORSurface* iReference) = 0;
  virtual KORCircularSweep* CreateCircularSweep(KORCircularSweep* iToCopy) = 0;
  virtual KORCircularSweep* CreateCircularSweep(const KORMathSetOfPointsNDWithVectors* iPoints,
                                                const double* iParameters) = 0;
  virtual KORGenericFillet* CreateGenericFillet(KORGenericFillet* iToCopy) = 0;
  virtual KORGenericFillet* CreateGenericFillet(const KORMathSetOfPointsND* iParameters,
                                                const KORMathSetOfPointsND* iPoints,
                                                const KORMathSetOfPointsND* iFirstDerivs,
                                                const KORMathSetOfPointsND* iSecondDerivs, long iIndex1,
                                                long iIndex2, long iIndex3, long iIndex4) = 0;
  virtual KORSweepSurface* CreateSweepSurface(KORSweepSurface* iToCopy) = 0;
  virtual KORSweepSurface* CreateSweepSurface(KORNurbsSurface* iSurface) = 0;
  virtual KORSweepSegmentSurface* CreateSweepSegmentSurface(const KORSweepSegmentSurfaceCreationData* iData) = 0;
  virtual KORFilletSurface* CreateFilletSurface(KORFilletSurface* iToCopy) = 0;
  virtual KORFilletSurface* CreateFilletSurface(const KORMathSetOfPointsND* iParameters,
                                                const KORMathSetOfPointsND* iPoints,
                                                const KORMathSetOfPointsND* iFirstDerivs,
                                                const KORMathSetOfPointsND* iSecondDerivs, long iIndex1,
                                                long iIndex2, long iIndex3, long iIndex4, short iConfiguration,
                                                KORCurve* iSpine, KORLaw* iRadiusLaw, KORLaw* iSecondLaw,
                                                KORGeometry* iSupport1, KORGeometry* iSupport2, int iOrientation1,
                                                int iOrientation2, KORGeometry* iContact1, KORGeometry* iContact2,
                                                long& oOrientation) = 0;
  virtual KORFilletSurface* CreateFilletSurface(const KORMathSetOfPointsND* iParameters,
                                                const KORMathSetOfPointsND* iPoints,
                                                const KORMathSetOfPointsND* iFirstDerivs,
                                                const KORMathSetOfPointsND* iSecondDerivs, long iIndex1,
                                                long iIndex2, long iIndex3, long iIndex4, short iConfiguration,
                                                double iRadius, KORGeometry* iSupport1, KORGeometry* iSupport2,
                                                int iOrientation1, int iOrientation2, KORGeometry* iContact1,
                                                KORGeometry* iContact2, long& oOrientation) = 0;
  virtual KORFilletSurface* CreateTriTangentFilletSurface(
    const KORMathSetOfPointsND* iParameters, const KORMathSetOfPointsND* iPoints,
    const KORMathSetOfPointsND* iFirstDerivs, const KORMathSetOfPointsND* iSecondDerivs, long iIndex1, long iIndex2,
    long iIndex3, long iIndex4, short iConfiguration, KORGeometry* iSupport1, KORGeometry* iSupport2,
    KORGeometry* iSupport3, int iOrientation1, int iOrientation2, int iOrientation3, KORGeometry* iContact1,
    KORGeometry* iContact2, KORGeometry* iContact3, long& oOrientation) = 0;
  virtual KORDraftSurface* CreateDraftSurface(KORDraftSurface* iToCopy) = 0;
  virtual KORDraftSurface* CreateDraftSurface(KORDraftSurfaceCreationData* iData) = 0;
  virtual KORDraftSurface* CreateDraftSurface(const KORCurve* iCurve, const KORMathDirection& iDirection,
                                              const double& iAngle, const double& iStart,
                                              const double& iEnd, KORMathSetOfPointsND& ioMapping,
                                              const KORCrvLimits* iLimits,
                                              const KORListPtrKORCrvParam* iParams) = 0;
  // Fills the mapping with pairs (curve parameter, surface u parameter).
  virtual KORDirectionalSurface* CreateDirectionalSurface(KORPCurve* iPCurve, KORCrvLimits* iLimits, double iAngle,
                                                          double iLength, KORMathSetOfPointsND& oMapping) = 0;
  virtual KORChamferSurface* CreateChamferSurface(KORChamferSurface* iToCopy) = 0;
  virtual KORChamferSurface* CreateChamferSurface(const KORMathSetOfPointsND* iParameters,
                                                  const KORMathSetOfPointsND* iPoints,
                                                  const KORMathSetOfPointsND* iFirstDerivs,
                                                  const KORMathSetOfPointsND* iSecondDerivs, long iIndex1,
                                                  long iIndex2, short iConfiguration, long iChamferType,
                                                  double iValue1, double iValue2, KORSurface* iSurface1,
                                                  KORSurface* iSurface2, int iOrientation1, int iOrientation2,
                                                  KORGeometry* iContact1, KORGeometry* iContact2) = 0;
  virtual KORLinearTransfoSurface* CreateLinearTransfoSurface(KORLinearTransfoSurface* iToCopy) = 0;
  virtual KORLinearTransfoSurface* CreateLinearTransfoSurface(KORMathTransformation& iTransformation,
                                                              KORSurface* iSurface) = 0;
  virtual KORNonLinearTransfoSurface* CreateNonLinearTransfoSurface(KORNonLinearTransfoSurface* iToCopy) = 0;
  virtual KORNonLinearTransfoSurface* CreateNonLinearTransfoSurface(KORMathNonLinearTransformation& iTransformation,
                                                                    KORSurface* iSurface) = 0;
  virtual KORNonLinearTransfoPCurve* CreateNonLinearTransfoPCurve(KORPCurve* iPCurve, double iStart, double iEnd,
                                                                  KORMathNonLinearTransformation2D* iTransformation,
                                                                  KORSurface* iSupport) = 0;
  virtual KORConstantLaw* CreateConstantLaw(KORConstantLaw* iToCopy) = 0;
  virtual KORConstantLaw* CreateConstantLaw(double iStart, double iEnd, double iValue) = 0;
  virtual KORLinearLaw* CreateLinearLaw(KORLinearLaw* iToCopy) = 0;
  virtual KORLinearLaw* CreateLinearLaw(double iStart, double iStartValue, double iEnd, double iEndValue) = 0;
  virtual KORSTypeLaw* CreateSTypeLaw(KORSTypeLaw* iToCopy) = 0;
  virtual KORSTypeLaw* CreateSTypeLaw(double iStart, double iStartValue, long iStartOrder, double iEnd,
                                      double iEndValue, long iEndOrder) = 0;
  virtual KORSplineLaw* CreateSplineLaw(KORSplineLaw* iToCopy) = 0;
  virtual KORSplineLaw* CreateSplineLaw(long iNbPoints, const double* iParameters, const double* iValues) = 0;
  virtual KORCompositeLaw* CreateCompositeLaw(KORCompositeLaw* iToCopy) = 0;
  virtual KORCompositeLaw* CreateCompositeLaw(long iNbPieces, const double* iParameters,
                                              const KORMathFunctionX** iFunctions) = 0;
  virtual KORCompositeLaw* CreateC2ExtrapolationCompositeLaw(const KORLaw* iLaw, double iMinValue, double iMaxValue,
                                                             long iMode) = 0;
  virtual KORCloud* CreateCloud(long iNbPoints, const float* iCoordinates, const float* iNormals,
                                const unsigned long* iActivity, double iOperatingDistance) = 0;
  virtual KORScan* CreateScan(long iNbPoints, const float* iCoordinates, const float* iNormals,
                              const unsigned long* iActivity, long iNbScans, long* iScanSizes,
                              double iOperatingDistance) = 0;
  virtual KORTessCloud* CreateTessCloud(KORCloud* iCloud, long iNbPrimitives, const long* iPrimitives,
                                        const long* iNeighbours, const unsigned long* iActivity) = 0;
  virtual KORTessScan* CreateTessScan(KORScan* iScan, long iNbPrimitives, const long* iPrimitives,
                                      const long* iNeighbours, const unsigned long* iActivity) = 0;
  virtual KORUserGeometry* CreateUserGeometry(KORGeometry* iGeometry) = 0;
  virtual KORIForeignSurface* CreateForeignSurface(KORForeignSurfaceData* iData) = 0;
  virtual KORIForeignCurve* CreateForeignCurve(KORForeignCurveData* iData) = 0;
  virtual KORIForeignPCurve* CreateForeignPCurve(KORForeignPCurveData* iData) = 0;
  virtual KORBody* CreateBody() = 0;
  virtual KORHelix* CreateHelix(const KORMathLine& iAxis, const KORMathPoint& iStartingPoint, double iStartAngle,
                                double iEndAngle, double iPitch, long iOrientation, double iRadiusEvolution) = 0;
  virtual KORCldBody* CreateCldBody(KORCldGenEntity* iEntity) = 0;
  virtual KORCldCloud* CreateCldCloud(KORCldGenEntity* iEntity) = 0;
  virtual KORCldScan* CreateCldScan(KORCldGenEntity* iEntity) = 0;
  virtual KORCldGrid* CreateCldGrid(KORCldGenEntity* iEntity) = 0;
  virtual KORCldPolygon* CreateCldPolygon(KORCldGenEntity* iEntity) = 0;
  virtual KORCldSetOfScans* CreateCldSetOfScans(KORCldGenEntity* iEntity) = 0;
  virtual KORCldSetOfGrids* CreateCldSetOfGrids(KORCldGenEntity* iEntity) = 0;
  virtual KORCldCloudGeo* CreateCldCloudGeo(KORCldCloud* iCloud) = 0;
  virtual KORCldScanGeo* CreateCldScanGeo(KORCldScan* iScan) = 0;
  virtual KORCldGridGeo* CreateCldGridGeo(KORCldGrid* iGrid) = 0;
  virtual KORCldPolygonGeo* CreateCldPolygonGeo(KORCldPolygon* iPolygon) = 0;
  virtual KORCldSetOfPoints* CreateCldSetOfPoints() = 0;
  virtual KORBezierCurve* CreateBezierCurve(KORBezierCurve* iToCopy) = 0;
  virtual KORBezierCurve* CreateBezierCurve(const KORMathSetOfPoints* iPoints) = 0;
  virtual KORBezierCurve* CreateBezierCurve(const KORMathSetOfPoints* iPoints, const long& iDegree) = 0;
  virtual KORBezierCurve* CreateBezierCurve(const KORMathSetOfPoints* iPoints, const long& iNbArcs,
                                            const long* iDegrees) = 0;
  virtual KORBezierCurve* CreateBezierCurve(long iNbPoints, const KORMathPoint* iPoints) = 0;
  virtual KORBezierCurve* CreateBezierCurve(long iNbPoints, long iDegree, const KORMathPoint* iPoints) = 0;
  virtual KORBezierCurve* CreateBezierCurve(long iNbPoints, long iNbArcs, const long* iDegrees,
                                            const KORMathPoint* iPoints) = 0;
  virtual KORBezierCurve* CreateBezierCurve(const int& iNbPoints, const int& iNbArcs, const int* iDegrees,
                                            const KORMathPoint* iPoints) = 0;
  // Deprecated: use a KORCloneManager.
  virtual KORGeometry* Clone(const KORGeometry* iOriginal) = 0;
  virtual KOROrientable* CreateOrientable(KOROrientable* iToCopy) = 0;
  virtual KOROrientable* CreateOrientable(KORGeometry* iSupport, long iOrientation) = 0;
  // Deprecated: use GetResolution.
  virtual double GetIdenticalPointTolerance() const = 0;
};

KORDeclareHandler(KORGeoFactory, KORITOVContainer);

#endif
