#ifndef KORPCurveTOV_h
#define KORPCurveTOV_h

#include "KORCurveTOV.h"
#include "KORPCurve.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"

class KORCrvEvalLocal;
class KORMathSetOfPoints;
class KORMathSetOfVectors;
class KORMathTransformation2D;
class KORMathVector2D;
class KORPCurveEquationsManager;
class KORSurface;

// Base of every curve drawn in the parameter plane of a support surface (p-curve). A concrete class
// gives the support, the (u, v) evaluation, the (u, v) functions of its arcs, its precision and its
// change under a transformation of the plane; this base makes of them what the curve and p-curve
// interfaces ask: 3D evaluation through the support by the chain rule, 3D and (u, v) equations and
// boxes, inversion of 3D points, invariance, transformation, cloning and projection onto a plane.
//
// Caches, all dropped by IsModified and Clear:
// - the (u, v) boxes: element 0 the box of the current limits, element (index offset + arc) the box
//   of an arc (IsTrimmed drops them too);
// - the (u, v) equations (KORPCurveEquationsManager), read between Lock and Unlock; Lock locks the
//   support too. The 3D equation of an arc is the support's global equation composed with the arc's
//   (u, v) functions, each wrapped in a one-point memory kept among the 3D cache's extra functions.
//
// With strict equations (KORGeometryTOV::KORTOVEquationThrow), (u, v) equations asked for on an
// unlocked curve, and their release on a locked one, raise "GeoObInOpenEquation" as the 3D ones do.
class KORPCurveTOV : public KORCurveTOV
{
  KORDeclareTOVMetaClass

public:
  ~KORPCurveTOV() override;

  // --- Support -----------------------------------------------------------------------------------
  virtual KORSurface* GetSurface() const = 0;
  virtual void SetSurface(KORSurface* iSurface) = 0;
  // Null for a support; else input error 0x20001 "Surface pointer", raised when iRaise is non-zero
  // and otherwise returned, owned by the caller.
  static KORError* CheckSupport(const KORSurface* iSurface, short iRaise);
  // The single link: the support, kind 0, named "Support".
  void GetLinksTOV(KORListPtrKORITOVObject& oLinks, KORTOVLinkType iLinkType, KORRawCollint* oTypes,
                   KORListValKORString* oNames) const override;
  // Prints a notice on every call, then gives this curve's own curve interface.
  KORCurve* GetCurve() const;
  // Null here.
  virtual KORCurve* Create3DCurve(KORGeoFactory* iFactory, KORSetOfCrvParams* iParams,
                                  KORSetOfCrvParams* oImageParams) const;

  // --- Evaluation in the parameter plane -------------------------------------------------------
  // iCount parameters; oVectors holds three vectors per parameter (first, second, third derivative);
  // only what the command asks is written.
  virtual void EvalUV(const KORCrvEvalCommand& iCommand, const int& iCount, const KORCrvParam* iParams,
                      KORSurParam* oPoints, KORMathVector2D* oVectors) const = 0;
  virtual void EvalUV(const KORCrvParam& iParam, const KORCrvEvalCommand& iCommand, KORSurParam* oPoint,
                      KORMathVector2D* oFirstDeriv, KORMathVector2D* oSecondDeriv,
                      KORMathVector2D* oThirdDeriv) const = 0;
  // Deprecated: warn once, then EvalUV.
  virtual KORSurParam EvalPointUV(const KORCrvParam& iParam) const;
  virtual KORMathVector2D EvalFirstDerivUV(const KORCrvParam& iParam) const;
  virtual KORMathVector2D EvalSecondDerivUV(const KORCrvParam& iParam) const;
  virtual KORMathVector2D EvalThirdDerivUV(const KORCrvParam& iParam) const;
  virtual double GetPrecisionUV(const KORCrvLimits& iLimits) const = 0;
  // Diagnostic 0 none, 1 one, 2 one up to the period, 3 other. Here: internal error 0x20008.
  virtual KORCurve::KORSolutionDiagnostic GetParamFromUV(const KORSurParam& iUV, KORCrvParam& oParam) const;

  // --- Evaluation in space ---------------------------------------------------------------------
  using KORCurveTOV::Eval;
  // Samples at ratio i / (count - 1) of the limits; a single sample is the low end.
  void Eval(const KORCrvLimits& iLimits, long iNbPoints, const KORCrvEvalCommand& iCommand,
            KORCrvEvalResult& oResult) const override;
  void Eval(const KORCrvParam& iParam, const KORCrvEvalCommand& iCommand, KORMathPoint* oPoint,
            KORMathVector* oFirstDeriv, KORMathVector* oSecondDeriv, KORMathVector* oThirdDeriv) const override;
  void Eval(const KORCrvParam& iParam, const KORCrvEvalCommand& iCommand, KORCrvEvalLocal& oResult) const;
  // iCommand orders points, first and second derivatives into sets sized by the caller (a third
  // derivative is refused: input error 0x20006; a count of 1: input error 0x20005).
  void Eval(const KORCrvLimits& iLimits, long iCommand, KORMathSetOfPoints*& oPoints,
            KORMathSetOfVectors*& oFirstDerivs, KORMathSetOfVectors*& oSecondDerivs) const;
  // For each parameter, three doubles per ordered result in the order point, first, second, third
  // derivative.
  void EvalXYZ(const long& iCommand, const int& iCount, const KORCrvParam* iParams, double* oValues) const;

  // --- Equations -------------------------------------------------------------------------------
  void Lock() override;
  void Unlock() override;
  // Deprecated: warn once, then Lock / Unlock.
  void OpenEquationUV() const;
  void CloseEquationUV() const;
  // The (u, v) functions of an arc, in the arc's local parameter, built on first request and owned by
  // the curve. Arcs of a periodic knot vector beyond the first period share the equations of their
  // real arc; an arc outside the curve is input error 0x20006.
  void GetEquationUV(long iArc, const KORMathFunctionX*& oU, const KORMathFunctionX*& oV) const;
  unsigned char IsPEquationComputed(long iArc) const;
  // The (u, v) functions of the global parameter over the maximum limits, owned by the curve.
  virtual void GetGlobalEquationUV(const KORMathFunctionX*& oU, const KORMathFunctionX*& oV) const;
  // Sizes of the (u, v) cache (see KORPCurveEquationsManager) and new functions of one arc.
  virtual void GetPEquationsSize(int& oOffsetIndex, int& oMaxCount, int& oFunctionsSize) const = 0;
  virtual void CreateLocalPEquation(long iArc, const KORMathFunctionX*& oU, const KORMathFunctionX*& oV) const = 0;
  // Frees the cached arc functions and extra functions (the global pair stays).
  virtual void DeletePEquations();
  // The 3D cache: index offset, the arcs of the maximum limits, two extra slots per arc.
  void GetEquationsSize(int& oOffsetIndex, int& oMaxCount, int& oFunctionsSize) const override;
  void CreateLocalEquation(long iArc, const KORMathFunctionX*& oX, const KORMathFunctionX*& oY,
                           const KORMathFunctionX*& oZ) const override;
  // Without a knot vector a one-arc curve's arc equation is its global equation.
  void GetGlobalEquation(const KORMathFunctionX*& oX, const KORMathFunctionX*& oY,
                         const KORMathFunctionX*& oZ) const override;

  // --- Boxes in the parameter plane ------------------------------------------------------------
  virtual void GetBoundingBoxUV(KORSurLimits& oBox) const;
  virtual void GetBoundingBoxUV(const KORCrvLimits& iLimits, KORSurLimits& oBox) const;
  // Untouched for an arc outside the current limits; else the arc's box cut by the whole box.
  virtual void GetInternalBoundingBoxUV(long iArc, KORSurLimits& oBox) const;
  // Input error 0x20006 for an arc outside the curve.
  virtual void GetInternalMaxBoundingBoxUV(long iArc, KORSurLimits& oBox) const;
  // Deprecated: warn once, then the forms above (the arc box is empty outside the current limits).
  virtual KORSurLimits GetBoundingBoxUV() const;
  virtual KORSurLimits GetBoundingBoxUV(const KORCrvLimits& iLimits) const;
  virtual KORSurLimits GetInternalBoundingBoxUV(long iArc) const;

  // --- Inversion -------------------------------------------------------------------------------
  KORCurve::KORSolutionDiagnostic GetParam(const KORMathPoint& iPoint, KORCrvParam& oParam,
                                           const KORCrvLimits& iLimits) const override;
  KORCurve::KORSolutionDiagnostic GetParam(const KORMathPoint& iPoint, KORCrvParam& oParam) const override;

  // --- Transformations -------------------------------------------------------------------------
  unsigned char IsInvariant(const KORMathTransformation& iTransformation,
                            KORMathTransformation1D* oParamMapping) const override;
  // 1 only for a scaling of ratio 1 (oParamMapping then the identity).
  virtual unsigned char IsInvariantUV(const KORMathTransformation2D& iTransformation,
                                      KORMathTransformation1D* oParamMapping) const;
  // Transforms the curve in its parameter plane; oParamMapping, when given, receives the change of
  // parameter.
  virtual void ApplyTransformation2D(const KORMathTransformation2D& iTransformation,
                                     KORMathTransformation1D* oParamMapping) = 0;
  // The image of this curve on iSurface, through iTransformation of the parameter plane (null: none).
  virtual KORPCurve::KORCreationDiagnostic CreateEquivalentPCurve(KORMathTransformation2D* iTransformation,
                                                                  KORSurface* iSurface, KORPCurve*& oPCurve,
                                                                  KORMathTransformation1D& oParamMapping) const;
  void Move3D(KORTransfoManager& iManager) override;
  KORGeometry* CloneAndMove3D(KORTransfoManager& iManager) override;
  unsigned char IsDeepConfused(KORTransfoManager& iManager, const KORGeometry* iOther) const override;
  KORCurve::KORProjectionDiagnostic CreateProjection(KORPlane* iPlane, KORPCurve*& oPCurve, KORSetOfCrvParams* iParams,
                                                     KORSetOfCrvParams* oImageParams) const override;

  // --- Changes ---------------------------------------------------------------------------------
  void Clear() override;
  void IsModified() override;
  void IsTrimmed() override;
  void UpdateDataForExtrapol(long iOldArcCount, long iArcsAddedBefore) override;
  // The (u, v) part of UpdateDataForExtrapol: the (u, v) equations and boxes are kept and extended.
  virtual void UpdateUVDataForExtrapol(long iOldArcCount, long iArcsAddedBefore);

  void NextSubscriber(KORGeometryTOV* iNext) override { _nextSubscriber = iNext; }
  KORGeometryTOV* NextSubscriber() const override { return _nextSubscriber; }
  void PreviousSubscriber(KORGeometryTOV* iPrevious) override { _previousSubscriber = iPrevious; }
  KORGeometryTOV* PreviousSubscriber() const override { return _previousSubscriber; }

protected:
  // SetSurface of the curves that keep their (u, v) data on any support (NURBS, splines): input error
  // 0x20001 "Surface pointer" for null; nothing for the current support ioSupport; else the
  // subscription moves to the new one (refused on a curve locked in the strict equation mode) and the
  // curve signals IsModified.
  void KeepUVOnNewSupport(KORSurface* iSurface, KORSurface*& ioSupport);
  // The linked support at the head of the record of such a curve, subscribed and held in ioSupport at
  // once (a refused record gives it up with the object); internal error
  // "GeoObIntInvalidParameterValue" without one.
  KORSurface* UnStreamFreeSupport(KORTOVStream& ioStream, KORSurface*& ioSupport);
  KORPCurveTOV();
  KORPCurveTOV(const KORPCurveTOV&) = delete;
  KORPCurveTOV& operator=(const KORPCurveTOV&) = delete;

  // The support; internal error 0x2000e (unset object, iOperation) for a curve without one.
  KORSurface& Support(const char* iOperation) const;
  // 3D box of a piece of an arc: the support's box over the (u, v) box of the piece, inflated by the
  // resolution.
  void ComputeBox(long iArc, double iLow, double iHigh, KORMathBox& oBox) const override;
  // The 3D cache keeps two memory wrappers per arc at 2 x (offset + arc - 1): arcs added in front move
  // the existing ones up, before the global equation in space is extended over the new arcs.
  void ShiftFunctionsForExtrapol(KORCurveEquationsManager& ioManager, long iArcsAddedBefore) const override;
  // (u, v) box of the piece [iLow, iHigh] of an arc, from its equations; in a closed direction of the
  // support the bounds are kept within iSupportMax.
  virtual void ComputeBoxUV(long iArc, double iLow, double iHigh, const KORSurLimits& iSupportMax,
                            KORSurLimits& oBox) const;
  // Builds the box cache.
  virtual void ComputeBoxesUV() const;
  // 1 when the support is closed in no direction, or when the transformation keeps each closed
  // coordinate unchanged (within KOREpsg).
  unsigned char CheckBoundaryCrossing(const KORMathTransformation2D& iTransformation) const;
  // Drop the equations, (u, v) and 3D (ClearCaches the boxes too), telling no one; refused on a
  // locked curve in strict mode, before anything is dropped.
  void ClearEquationsUV();
  void ClearCaches();
  KORPCurveEquationsManager* GetPEquationsManager() const { return _equationsUV; }
  KORSurLimits* GetBoxesUVCache() const { return _boxesUV; }

private:
  // Frees the boxes, and the (u, v) equations (refused on a locked curve in strict mode).
  void ClearBoxesUV() const;
  void ClearPEquations();
  KORPCurveEquationsManager& PEquationsManager() const;
  // Position of an arc's box in the cache (periodic arcs beyond the first period use their real arc).
  long BoxIndex(long iArc) const;

  mutable KORSurLimits* _boxesUV;
  KORGeometryTOV* _nextSubscriber;
  KORGeometryTOV* _previousSubscriber;
  mutable KORPCurveEquationsManager* _equationsUV;
};

#endif
