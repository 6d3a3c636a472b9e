#ifndef KOREdgeCurveRefTOV_h
#define KOREdgeCurveRefTOV_h

#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCurveBaseTOV.h"
#include "KOREdgeCurve.h"
#include "KORMathBox.h"

#include <memory>
#include <vector>

class KORCrvEvalLocal;
class KORKnotVector;
class KORMapX;
class KORMathCurve;
class KORMathSetOfPoints;
class KORMathSetOfVectors;
class KORMK_CHECKUP;
class KORPCurve;
class KORPlane;
class KORPointOnEdgeCurve;
class KORSetOfCrvParams;
class KORSurface;

// Implementation base of the edge curves (intersection, similar, merged and contact curves): several
// curves that run together within a tolerance. One of them, the reference curve, gives the edge
// curve its parameterisation, limits, evaluation and equations; every other curve is attached by a
// parameter mapping from the reference curve to it, so that parameters travel between any two curves.
// Curves of an edge curve may be edge curves themselves: traversal, equivalent parameters and the
// sharpness of pairs of p-curves descend into them.
//
// Curve numbering: the reference curve is curve 0, the other curve of the mapping at position i is
// curve i + 1. A single mapping of type 0 (the base KORMapX, built on the reference curve alone)
// marks an edge curve that holds only its reference curve. An edge curve without reference curve is
// empty: queries that need the reference curve raise input error 0x20001 ("Reference Curve").
//
// The edge curve holds one use of its reference curve and of every mapped curve (use count only: the
// edge curve keeps no cache that a change of its curves would stale).
class KOREdgeCurveRefTOV : public KORCurveBaseTOV
{
  KORDeclareTOVMetaClass

public:
  ~KOREdgeCurveRefTOV() override;
  KOREdgeCurveRefTOV(const KOREdgeCurveRefTOV&) = delete;
  KOREdgeCurveRefTOV& operator=(const KOREdgeCurveRefTOV&) = delete;

  // --- Traversal ---------------------------------------------------------------------------------
  // The curves in order, reference curve first (null previous gives it); null after the last one
  // and for a curve that is not a direct curve. Inner edge curves are not entered.
  virtual const KORCurve* Next(const KORCurve* iPrevious) const;
  // The next p-curve on iSupport in a depth-first walk of the whole tree.
  virtual const KORPCurve* NextOnSupport(const KORCurve* iPrevious, const KORSurface* iSupport) const;
  // Deprecated: the next leaf of the whole tree, depth first.
  virtual const KORCurve* NextThru(const KORCurve* iPrevious) const;
  // 1 when iCurve is a curve of the edge curve at any depth.
  virtual unsigned char IsContaining(const KORCurve* iCurve) const;
  // 0 when empty, 1 for the reference curve alone, else the mapping count + 1.
  long GetNbCurves() const;
  // Curve iIndex (0: the reference curve with the first mapping, i: the curve of mapping i - 1) and
  // its mapping, owned by the edge curve; input error 0x20019 beyond the curves.
  const KORCurve* GetICurve(long iIndex, const KORMapX** oMap = nullptr) const;
  KORCurve* GetRefCurve() const { return _refCurve; }
  long GetMapXCount() const { return static_cast<long>(_maps.size()); }

  // --- Mappings and equivalent parameters --------------------------------------------------------
  // The mapping of a direct curve (the first one for the reference curve), owned by the edge curve;
  // null for another curve.
  virtual KORMapX* GetMapX(const KORCurve* iCurve) const;
  // A new mapping (the caller's) from iFrom to iTo, curves at any depth; this edge curve's interface
  // stands for its reference curve.
  virtual KORMapX* GetMapX(const KORCurve* iFrom, const KORCurve* iTo) const;
  // The same as a new function of one variable (the caller's), null when there is no mapping.
  virtual KORMathFunctionX* GetParamMap(const KORCurve* iFrom, const KORCurve* iTo) const;
  // The parameter of iTo matching iParam of iFrom, clamped into iTo's mapping limits.
  virtual void GetEquivalentPoint(const KORCrvParam& iParam, const KORCurve* iFrom, const KORCurve* iTo,
                                  KORCrvParam& oParam, short iFlag) const;
  // Deprecated form.
  virtual KORCrvParam GetEquivalentPoint(const KORCrvParam& iParam, const KORCurve* iFrom, const KORCurve* iTo,
                                         short iFlag) const;
  // The parameter on the reference curve matching the given parameters (input error 0x20005 for a
  // count below 1).
  virtual void GetEquivalentParam(long iNbParams, const KORCurve** const iCurves, const KORCrvParam* const iParams,
                                  KORCrvParam& oParam) const;
  // How far apart the given parameters lie: 0 below KOREpsg, 1 below the resolution, else 2; oParam
  // is the middle parameter on the reference curve, oGap (when given) the distance.
  virtual KOREdgeCurve::KORCompareDiagnostic Compare(long iNbParams, const KORCurve** const iCurves,
                                                     const KORCrvParam* const iParams, KORCrvParam& oParam,
                                                     double* oGap) const;
  // Clamps ioParam into the mapping limits of iCurve (nothing for a curve without mapping).
  void GetParamInside(KORCrvParam& ioParam, const KORCurve* iCurve) const;
  // 1 or -1: how iCurve runs against the edge curve (input error 0x20019 for a foreign curve).
  virtual short GetRelativeOrientation(const KORCurve* iCurve) const;
  // The stored maximum gap, computed first when it is not known (negative).
  virtual double GetMaxGap() const;
  virtual double ComputeMaxGap();

  // --- Filling -----------------------------------------------------------------------------------
  // Replaces every mapping by the iCount given (input error 0x20005 for a count below 1, 0x20001 for a
  // missing mapping): duplicates when iCopy is non-zero, else the edge curve takes them over. The
  // first mapping's reference curve becomes the reference curve, its limits the edge curve's.
  virtual void SetMapX(long iCount, KORMapX* const* iMaps, double iMaxGap, short iCopy, short iModification);
  // Adds a mapping, or replaces the one of the same curve (input error 0x20019 for a mapping on another
  // reference curve). A base mapping adds nothing to an edge curve that holds other curves.
  virtual void SetMapX(const KORMapX* iMap, double iMaxGap, short iModification);
  // The interface's form: the maximum gap becomes unknown, then the change is notified.
  void SetMapX(const KORMapX* iMap);
  // Makes every mapping cover the common part of their limits on the reference curve.
  virtual void UpdateMapX();
  // iCurve1 alone (iCurve2 null), or both curves related linearly between their limits. Input error
  // 0x20001 ("First Curve") without a first curve, 0x2001a for one curve given twice. iModification 0
  // is the factory's creation.
  virtual void Set(const KORCurve* iCurve1, const KORCrvLimits& iLimits1, const KORCurve* iCurve2,
                   const KORCrvLimits& iLimits2, short iModification);
  // The same between the curves' current limits.
  virtual void Set(const KORCurve* iCurve1, const KORCurve* iCurve2, short iModification);
  // Frees every mapping and gives back the uses held; the edge curve is empty afterwards.
  virtual void ClearMapX();

  // --- Sharpness of pairs of p-curves ------------------------------------------------------------
  // 1 and the values when the pair is known (in either order), else 0.
  virtual short GetSharpness(const KORPCurve* iPCurve1, const KORPCurve* iPCurve2, short* oSharpness,
                             short* oConvexity) const;
  // Records the pair on the innermost edge curve holding both; an entry already there only learns a
  // convexity it did not know, for the same sharpness.
  virtual void SetSharpness(const KORPCurve* iPCurve1, const KORPCurve* iPCurve2, short iSharpness,
                            short iConvexity);
  long GetSharpnessCount() const { return static_cast<long>(_sharpness.size()); }

  // --- Limits, parameters and evaluation (through the reference curve) -------------------------------
  // The value forms of the start, the end, the limits and the maximum limits warn once.
  using KORCurveBaseTOV::GetEndLimit;
  using KORCurveBaseTOV::GetInternalLimits;
  using KORCurveBaseTOV::GetInternalMaxLimits;
  using KORCurveBaseTOV::GetLimits;
  using KORCurveBaseTOV::GetMaxLimits;
  using KORCurveBaseTOV::GetStartLimit;
  void GetLimits(KORCrvLimits& oLimits) const override;
  void GetStartLimit(KORCrvParam& oParam) const override;
  void GetEndLimit(KORCrvParam& oParam) const override;
  // Only limits on the edge curve's own parameter reference are taken; no notification.
  virtual void SetLimits(const KORCrvLimits& iLimits);
  void GetMaxLimits(KORCrvLimits& oLimits) const override;
  void GetInternalMaxLimits(long iArc, KORCrvLimits& oLimits) const override;
  void GetInternalLimits(long iArc, KORCrvLimits& oLimits) const override;
  long GetIndexOffset() const override;
  // Prints a notice at every call, then the maximum limits.
  KORCrvLimits GetOriginalLimits() const;
  virtual KORCrvParam CreateParam(const double& iLocalValue, const long& iArc) const;
  virtual KORCrvParam CreateParam(const double& iGlobalValue) const;
  virtual void CreateParam(double iLocalValue, long iArc, KORCrvParam& oParam) const;
  virtual void CreateParam(double iGlobalValue, KORCrvParam& oParam) const;
  virtual const KORCrvParamReference* GetParamReference() const;
  long GetNumberOfComponent() const override;
  virtual const KORKnotVector* GetKnotVector() const;

  void Eval(const KORCrvLimits& iLimits, long iNbPoints, const KORCrvEvalCommand& iCommand,
            KORCrvEvalResult& oResult) const override;
  void Eval(const KORCrvParam& iParam, const KORCrvEvalCommand& iCommand, KORMathPoint* oPoint,
            KORMathVector* oFirstDeriv, KORMathVector* oSecondDeriv, KORMathVector* oThirdDeriv) const override;
  virtual void Eval(const KORCrvLimits& iLimits, long iNbPoints, KORMathSetOfPoints*& oPoints,
                    KORMathSetOfVectors*& oFirstDerivs, KORMathSetOfVectors*& oSecondDerivs) const;
  virtual void Eval(const KORCrvParam& iParam, const KORCrvEvalCommand& iCommand, KORCrvEvalLocal& oResult) const;

  void Lock() override;
  void Unlock() override;
  void GetEquation(long iArc, const KORMathFunctionX*& oX, const KORMathFunctionX*& oY,
                   const KORMathFunctionX*& oZ) const override;
  virtual void GetGlobalEquation(const KORMathFunctionX*& oX, const KORMathFunctionX*& oY,
                                 const KORMathFunctionX*& oZ) const;
  virtual void OpenEquation() const;
  virtual void CloseEquation() const;
  virtual KORMathCurve* GetMathCurve() const;
  unsigned char HasMathCurve() const override;
  // 1 when the reference curve is closed and the ends of the maximum limits meet within the
  // resolution.
  virtual unsigned char IsClosed() const;

  // Boxes: the reference curve's, widened by the maximum gap.
  void GetBox(const KORCrvLimits& iLimits, KORMathBox& oBox) const override;
  virtual KORMathBox GetBoundingBox() const;
  virtual void GetBoundingBox(KORMathBox& oBox) const;
  virtual KORMathBox GetInternalMaxBoundingBox(long iArc) const;
  virtual void GetInternalMaxBoundingBox(long iArc, KORMathBox& oBox) const;
  virtual KORMathBox GetInternalBoundingBox(long iArc) const;
  virtual void GetInternalBoundingBox(long iArc, KORMathBox& oBox) const;

  // --- Geometry ----------------------------------------------------------------------------------
  // Projection of a point: the reference curve, then each other curve that can project.
  KORCurve::KORSolutionDiagnostic GetParam(const KORMathPoint& iPoint, KORCrvParam& oParam,
                                           const KORCrvLimits& iLimits) const override;
  KORCurve::KORSolutionDiagnostic GetParam(const KORMathPoint& iPoint, KORCrvParam& oParam) const override;
  unsigned char IsInvariant(const KORMathTransformation& iTransformation,
                            KORMathTransformation1D* oParamMapping) const override;
  // The curve that best represents the edge curve (the first with a closed form) and the edge
  // curve's limits on it.
  virtual const KORCurve* GetGeometricRep(KORCrvLimits& oLimits, short& oOrientation) const;
  virtual KORCurve::KORProjectionDiagnostic CreateProjection(KORPlane* iPlane, KORPCurve*& oPCurve,
                                                             KORSetOfCrvParams* iParams,
                                                             KORSetOfCrvParams* oImageParams) const;
  // The edge curve reduced to its curves that lie on iSurface1 or iSurface2 (null when none does);
  // oMapping receives the function from the edge curve's parameter to the result's (the caller's),
  // or null.
  virtual KORCurve* Simplify(KORSurface* iSurface1, KORSurface* iSurface2, KORMathFunctionX*& oMapping) const;

  // --- Checks, copies, records and dumps ---------------------------------------------------------
  // 1 when the curves lie within the tolerance of each other between the two points (the first
  // mapping's limits when a point is missing); reports go to ioCheckUp when given.
  unsigned char CheckGeometry(KORPointOnEdgeCurve* iStart, KORPointOnEdgeCurve* iEnd, double iTolerance,
                              KORMK_CHECKUP* ioCheckUp) const;
  void CheckUp(KORMK_CHECKUP* iRun) override;
  KORITOVObject* Clone(KORCloneManager& iManager) const override;
  void Move3D(KORTransfoManager& iManager) override;
  KORGeometry* CloneAndMove3D(KORTransfoManager& iManager) override;
  unsigned char IsDeepConfused(KORTransfoManager& iManager, const KORGeometry* iOther) const override;
  void GetLinksTOV(KORListPtrKORITOVObject& oLinks, KORTOVLinkType iLinkType, KORRawCollint* oTypes,
                   KORListValKORString* oNames) const override;
  // Gives back the uses held; the mappings stay.
  void Clear() override;
  void Dump(KORTOVOutput& oOutput) const override;
  virtual void DeepDump(KORTOVOutput& oOutput, short iLevel) const;

  // Records: the mapping record, and the full record (mappings and sharpness). A record that does not
  // hold together raises the internal error "GeoObIntInvalidParameterValue" and leaves the edge curve
  // as it was.
  virtual void StreamMapX(KORTOVStream& ioStream) const;
  virtual void UnStreamMapX(KORTOVStream& ioStream);
  virtual void StreamSharpness(KORTOVStream& ioStream) const;
  virtual void UnStreamSharpness(KORTOVStream& ioStream);

protected:
  KOREdgeCurveRefTOV();

  // The edge curve's own interface as a curve (it stands for the reference curve).
  const KORCurve* Self() const { return GetCurveInterface(); }
  // The reference curve; input error 0x20001 on an empty edge curve.
  const KORCurve* Reference() const;
  // A new empty edge curve of the same kind, for the copies.
  virtual KOREdgeCurveRefTOV* NewEmptyOfSameKind() const = 0;
  void WarnValueForm(KORValueForm iForm) const override;
  // Carries a parameter between two direct curves.
  virtual void GetEquivalentPointSingle(const KORCurve* iFrom, const KORCrvParam& iParam, const KORCurve* iTo,
                                        KORCrvParam& oParam, short iFlag) const;
  // Simplification with the mapping from the edge curve to the result (the caller's).
  virtual KORCurve* Simplify(KORSurface* iSurface1, KORSurface* iSurface2, KORMapX*& oMapping) const;

  // Uses of other objects, given back once each (Clear, ClearMapX and the moves share them).
  void Hold(const KORBaseUnknown* iObject);
  void Unhold(const KORBaseUnknown* iObject);
  void UnholdAll();
  // Raises (internal error 0x20015) when the object belongs to another factory.
  void CheckLinkable(const KORBaseUnknown* iObject) const;

  // Empties the traversal shortcut.
  void ResetIteration() const;
  // The limits kept, as global values on the reference curve.
  void SetStoredLimits(double iLow, double iHigh);
  void SetStoredLimits(const KORCrvLimits& iLimits);
  double GetStoredMaxGap() const { return _maxGap; }
  void SetStoredMaxGap(double iMaxGap) { _maxGap = iMaxGap; }
  // Installs mappings already owned, with their uses and the reference curve; nothing is checked.
  void AdoptMaps(std::vector<std::unique_ptr<KORMapX>> iMaps);
  KORMapX* MapAt(long iPosition) const { return _maps[static_cast<std::size_t>(iPosition)].get(); }
  // Sets the reference curve without mapping (contact curves) or forgets it.
  void SetReferenceOnly(KORCurve* iCurve) { _refCurve = iCurve; }
  // The implementation of a curve when it is an edge curve, else null.
  static const KOREdgeCurveRefTOV* EdgeImplOf(const KORCurve* iCurve);

  // One record of the sharpness of a pair of p-curves.
  struct SharpnessEntry
  {
    const KORPCurve* first = nullptr;
    const KORPCurve* second = nullptr;
    short sharpness = 0;
    short convexity = 0;
  };
  // Head first.
  const std::vector<SharpnessEntry>& Sharpness() const { return _sharpness; }
  void SetSharpnessList(std::vector<SharpnessEntry> iEntries) { _sharpness = std::move(iEntries); }

private:
  // Depth-first walk of the leaves (on iSupport when given); see NextThru.
  const KORCurve* SearchFor(const KORSurface* iSupport, bool& ioFound, const KORCurve* iPrevious) const;
  // The innermost edge curve holding both p-curves (input error 0x20019 when one is foreign).
  const KOREdgeCurveRefTOV* GetEdgeCurveForSharpness(const KORCurve* iCurve1, const KORCurve* iCurve2) const;
  SharpnessEntry* FindSharpness(const KORCurve* iCurve1, const KORCurve* iCurve2) const;
  // A new mapping between two direct curves (the caller's).
  KORMapX* GetMapXSingle(const KORCurve* iFrom, const KORCurve* iTo) const;
  // The direct curve that is iCurve or holds it, or null.
  const KORCurve* DirectHolderOf(const KORCurve* iCurve) const;
  bool IsDirectCurve(const KORCurve* iCurve) const;
  // The mapping whose other curve is iCurve, or null.
  KORMapX* MapOfCurve(const KORCurve* iCurve) const;
  // The curve at a position of the curve list (0: the reference curve).
  const KORCurve* CurveAt(long iPosition) const;
  long CurveCount() const;
  bool HoldsReferenceOnly() const;

  // Records.
  void StreamRecord(KORTOVStream& ioStream, bool iWithSharpness) const;
  void UnStreamRecord(KORTOVStream& ioStream, bool iWithSharpness);

  // Copies.
  void CopySharpnessTo(KOREdgeCurveRefTOV& ioCopy, KORCloneManager& iManager, bool iKeepConvexity) const;
  KORITOVObject* FinishCopy(KOREdgeCurveRefTOV& ioCopy, const char* iText) const;

  KORCurve* _refCurve;
  std::vector<std::unique_ptr<KORMapX>> _maps;
  mutable long _iterationIndex;
  mutable const KORCurve* _lastCurve;
  double _maxGap;
  double _low;
  double _high;
  std::vector<SharpnessEntry> _sharpness;
  std::vector<const KORBaseUnknown*> _held;
};

#endif
