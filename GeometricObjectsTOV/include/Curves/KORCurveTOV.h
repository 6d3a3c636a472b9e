#ifndef KORCurveTOV_h
#define KORCurveTOV_h

#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCurveBaseTOV.h"
#include "KORMathBox.h"

#include <cstdint>

class KORCurveEquationsManager;
class KORKnotVector;
class KORMathCurve;
class KORPCurve;
class KORPlane;
class KORSetOfCrvParams;

// Base of every curve that is not an edge curve (line, circle, ellipse, helix, NURBS, spline,
// foreign curves, curves in a parameter plane). It caches what is costly to rebuild:
// - the boxes: element 0 the box over the current limits, element (index offset + arc) the box of an
//   arc over its internal maximum limits; built on the first box query;
// - the equations of the arcs and the global piecewise equation (KORCurveEquationsManager), built on
//   their first request, read between Lock and Unlock.
// A change of shape (IsModified) drops both caches, a change of limits (IsTrimmed) the boxes only, an
// extrapolation (UpdateDataForExtrapol) keeps and extends both; Clear (removal from the container)
// drops both. Concrete classes call these once their data is fully changed.
//
// With the environment variable KORTOVEquationThrow set when the library is loaded (strict mode), an
// equation asked for on an unlocked curve, or a change of a locked curve, raises
// "GeoObInOpenEquation", and a locked curve holds one extra reference on itself.
class KORCurveTOV : public KORCurveBaseTOV
{
  KORDeclareTOVMetaClass

public:
  ~KORCurveTOV() override;

  // Deprecated: a parameter from (local value, arc), without conversion.
  virtual KORCrvParam CreateParam(const double& iLocalValue, const long& iArc) const;
  // Deprecated: a parameter from a global value, through the knot vector when there is one.
  virtual KORCrvParam CreateParam(const double& iGlobalValue) const;
  // On a closed curve the value is first brought into the maximum limits by whole periods.
  virtual void CreateParam(double iLocalValue, long iArc, KORCrvParam& oParam) const;
  virtual void CreateParam(double iGlobalValue, KORCrvParam& oParam) const;
  // Null here.
  virtual const KORKnotVector* GetKnotVector() const;
  // Null here; a new curve owned by the caller where a class has a closed form.
  virtual KORMathCurve* GetMathCurve() const;
  // 0 here.
  virtual unsigned char IsContaining(const KORCurve* iOther) const;
  // The curve itself over its current limits, orientation 1.
  virtual const KORCurve* GetGeometricRep(KORCrvLimits& oLimits, short& oOrientation) const;
  // Deprecated: warn once, then Lock / Unlock.
  virtual void OpenEquation() const;
  virtual void CloseEquation() const;
  // The three global piecewise functions over the arcs of the maximum limits, owned by the curve.
  virtual void GetGlobalEquation(const KORMathFunctionX*& oX, const KORMathFunctionX*& oY,
                                 const KORMathFunctionX*& oZ) const;
  // Sizes of the equation cache: shift of arc numbers (arc slot b runs from 1 - offset to
  // max - offset), number of arc slots (0: arc equations are not cached) and extra function slots.
  virtual void GetEquationsSize(int& oOffsetIndex, int& oMaxCount, int& oFunctionsSize) const = 0;
  // New coordinate functions of one arc in its local parameter; the cache takes them.
  virtual void CreateLocalEquation(long iArc, const KORMathFunctionX*& oX, const KORMathFunctionX*& oY,
                                   const KORMathFunctionX*& oZ) const = 0;
  // Frees the cached arc equations and extra functions (the global equation stays). A class that
  // owns its arc functions itself overrides it with nothing, and clears the cache (ClearEquations)
  // in its own destructor: a cache still present when this base is destroyed is taken as owning
  // every function it holds.
  virtual void DeleteEquations();
  // Deprecated returning forms are the concrete classes' to warn about.
  virtual KORMathBox GetInternalMaxBoundingBox(long iArc) const;
  // Input error 0x20006 for an arc outside the curve.
  virtual void GetInternalMaxBoundingBox(long iArc, KORMathBox& oBox) const;
  virtual KORMathBox GetInternalBoundingBox(long iArc) const;
  // Empty for an arc outside the current limits.
  virtual void GetInternalBoundingBox(long iArc, KORMathBox& oBox) const;
  // Projection of a curve whose closed form is a line or a circle onto a plane, as a curve of the
  // plane's parameter plane: 0 done, 1 not handled, 3 degenerate map, 4 coincident ends.
  virtual KORCurve::KORProjectionDiagnostic CreateProjection(KORPlane* iPlane, KORPCurve*& oPCurve,
                                                             KORSetOfCrvParams* iParams,
                                                             KORSetOfCrvParams* oImageParams) const;
  virtual const KORCrvParamReference* GetParamReference() const = 0;
  virtual KORMathBox GetBoundingBox() const;
  // The box over the current limits (cached).
  virtual void GetBoundingBox(KORMathBox& oBox) const;
  // Called by a curve that has just gained arcs: iOldArcCount arcs before, iArcsAddedBefore of the
  // new ones in front of the first (0 when they were all added after the last). Keeps the caches.
  virtual void UpdateDataForExtrapol(long iOldArcCount, long iArcsAddedBefore);
  virtual unsigned char IsClosed() const = 0;

  void Clear() override;
  void IsModified() override;
  void IsTrimmed() override;
  // Reuses the cached arc boxes; only the cut end arcs are computed.
  void GetBox(const KORCrvLimits& iLimits, KORMathBox& oBox) const override;
  unsigned char HasMathCurve() const override;
  // Not available at this level: internal error 0x20008 "KORCurveTOV::GetParam". The form with
  // limits ignores them and calls the other.
  KORCurve::KORSolutionDiagnostic GetParam(const KORMathPoint& iPoint, KORCrvParam& oParam,
                                           const KORCrvLimits& iLimits) const override;
  KORCurve::KORSolutionDiagnostic GetParam(const KORMathPoint& iPoint, KORCrvParam& oParam) const override;
  void Lock() override;
  // Releases only what a Lock took.
  void Unlock() override;
  void GetEquation(long iArc, const KORMathFunctionX*& oX, const KORMathFunctionX*& oY,
                   const KORMathFunctionX*& oZ) const override;
  // The knot vector's index offset, 0 without one.
  long GetIndexOffset() const override;

  // Frees the boxes.
  void ClearBoxes() const;
  // Frees the whole equation cache; refused on a locked curve in strict mode.
  void ClearEquations();
  // 1 when the x function of that arc is cached.
  long IsEquationComputed(long iArc) const;
  // The extra function slots of the cache, null without one.
  KORMathFunctionX** GetFunctions() const;
  // Prints a notice on every call, then GetMaxLimits().
  KORCrvLimits GetOriginalLimits() const;

  // Number of Lock calls not yet matched by Unlock.
  int32_t GetLockCount() const { return _lockCount; }

protected:
  // No cache, lock count 0.
  KORCurveTOV();
  // The copy starts with empty caches and its own lock count.
  KORCurveTOV(const KORCurveTOV& iOther);
  KORCurveTOV& operator=(const KORCurveTOV& iOther);

  // Builds the box cache: (arc count + 1) boxes.
  virtual void ComputeBoxes() const;
  // Box of arc iArc over the local interval [iLow, iHigh] from its equations, widened by
  // 10 x KOREpsg x (max(|lo|, |hi|) + 1) per coordinate.
  virtual void ComputeBox(long iArc, double iLow, double iHigh, KORMathBox& oBox) const;
  // Called by UpdateDataForExtrapol once the equation cache is sized for the new arcs, before the
  // cached global equation is extended over them: a class whose extra functions belong to arcs moves
  // them to the places of their arcs. Nothing here.
  virtual void ShiftFunctionsForExtrapol(KORCurveEquationsManager& ioManager, long iArcsAddedBefore) const;

  // 1 when iLimits contain the parameter; else, when they contain it within iTolerance, the parameter
  // is clamped to the nearest end and the answer is 1; else 0.
  long Contains(KORCrvParam& ioParam, const KORCrvLimits& iLimits, double iTolerance) const;

  // The box array (null until built) and the equation cache (null until the first request), for the
  // classes that refine or carry them over.
  KORMathBox* GetBoxesCache() const { return _boxes; }
  void SetBoxesCache(KORMathBox* iBoxes) const;
  KORCurveEquationsManager* GetEquationsManager() const { return _equations; }
  void SetEquationsManager(KORCurveEquationsManager* iManager) const { _equations = iManager; }

  // The common checks of a Set: a check error iError (owned, null when the check passed) is raised.
  // At creation the factory's creation pattern then discards the half-made object; on a later change
  // nothing has been stored yet.
  static void RaiseCheckError(KORError* iError);

private:
  // 1 when a box index (index offset + arc) names an element of the cache.
  bool IsCachedArcBox(long iIndex) const;
  // The equation cache, made when absent.
  KORCurveEquationsManager& EquationsManager() const;
  // Slot of an arc in the cache (knot vectors that are periodic share the slot of the real arc).
  long EquationSlot(long iArc) const;

  mutable KORMathBox* _boxes;
  mutable int32_t _lockCount;
  // References on the curve that Lock took in strict mode and Unlock has not given back yet.
  mutable int32_t _lockReferences;
  mutable KORCurveEquationsManager* _equations;
};

#endif
