#ifndef KORNurbsSurfaceTOV_h
#define KORNurbsSurfaceTOV_h

#include "KORNurbsSurfaceTOVData.h"
#include "KORParameterizationOption.h"
#include "KORSurParamRefKnotVector.h"
#include "KORSurfaceTOV.h"

#include <vector>

class KORMathGridOfPoints;
class KORMathGridOfVectors;
struct KORNurbsPatchJet;

inline constexpr KORTOVClassConstants KORNurbsSurfaceTOVConstants{"KORNurbsSurfaceTOV", 231, 0x06070004u, 30};

// A tensor-product B-spline surface, polynomial or rational (persistent type 231): two knot vectors,
// a net of nU x nV control points (U the outer index) and, when rational, one weight per pole.
//
// The parameterisation is fixed when the surface is set: the caller's knots are stored through an
// affine map per direction chosen by the parameterisation option, which stays readable
// (GetOriginalParametrisationDATA).
//
// Evaluation works patch by patch (a patch is a pair of arcs): the coordinate functions of a patch
// (polynomials, or fractions sharing one denominator when rational) are built on the first
// evaluation that touches it and kept until a pole, a weight or the whole surface changes; a change
// of one pole only refills the patches it acts on, in the same function objects. The equation cache
// of the base points to these functions and never frees them.
//
// Ranks of poles and weights are 1-based; a periodic direction wraps them. Arc numbers run from
// 1 - index offset to arcs - index offset in each direction (any number in a periodic direction).
class KORNurbsSurfaceTOV : public KORSurfaceTOV
{
  KORDeclareTOVClass

public:
  KORNurbsSurfaceTOV();
  ~KORNurbsSurfaceTOV() override;
  KORNurbsSurfaceTOV(const KORNurbsSurfaceTOV&) = delete;
  KORNurbsSurfaceTOV& operator=(const KORNurbsSurfaceTOV&) = delete;

  // --- Setting ----------------------------------------------------------------------------------
  // Replaces the whole definition; iModification 0 is the factory's creation, which maps the knots by
  // iOption (0 as given, 1 onto [0, mean chord length of the net] per direction); a later change maps
  // them onto the surface's current parameter ranges and ends with IsModified. The surface is left
  // untrimmed. Refused (the surface unchanged): a grid smaller than the net (input error 0x20005), no
  // weights for a rational surface (0x20001), an unknown option at creation (0x20006), knots that the
  // map makes invalid (the knot vector's errors).
  void Set(const KORKnotVector& iKnotsU, const KORKnotVector& iKnotsV, const long& iIsRational,
           const KORMathGridOfPoints& iPoints, const double* iWeights, short iModification,
           KORParameterizationOption iOption);
  // The interface's form: a change that keeps the surface's parameter ranges.
  void Set(const KORKnotVector& iKnotsU, const KORKnotVector& iKnotsV, const long& iIsRational,
           const KORMathGridOfPoints& iPoints, const double* iWeights);
  // A definition with more arcs around the surface's, keeping the functions already built for the
  // old patches (all rebuilt when a degree is raised); the rational flag, limits, parameterisation and
  // extrapolation data stay, nothing is notified. The knots are taken as given; internal error 0x20008
  // "KORNurbsSurfaceTOV::Extrapol" when they do not extend the surface's (fewer arcs, lower degrees,
  // offsets that lose old arcs).
  void Extrapol(const KORKnotVector& iKnotsU, const KORKnotVector& iKnotsV, const long& iIsRational,
                const KORMathGridOfPoints& iPoints, const double* iWeights);
  // A rank outside the net in a direction that is not periodic: input error 0x20006.
  void SetOneControlPoint(long iRankU, long iRankV, const KORMathPoint& iPoint);
  // The value is ignored on a surface that is not rational; IsModified in both cases.
  void SetOneWeight(long iRankU, long iRankV, double iWeight);
  // Stored without check, then IsTrimmed.
  void SetLimits(const KORSurLimits& iLimits);
  void SetExtrapolationData(double* iFirstData, double* iSecondData, long iFlagU, long iFlagV);

  // --- Reading ----------------------------------------------------------------------------------
  // Deprecated: warns once, then the form below.
  KORMathPoint GetOneControlPoint(long iRankU, long iRankV) const;
  void GetOneControlPoint(long iRankU, long iRankV, KORMathPoint& oPoint) const;
  // 1.0 on a surface that is not rational.
  double GetOneWeight(long iRankU, long iRankV) const;
  unsigned char IsRational() const;
  // A stored knot t is the caller's knot (t - shift) / coefficient, per direction.
  void GetOriginalParametrisationDATA(double& oCoefficientU, double& oShiftU, double& oCoefficientV,
                                      double& oShiftV) const;
  void GetExtrapolationData(double* oFirstData, double* oSecondData) const;
  const KORNurbsSurfaceTOVData& GetData() const { return _data; }
  const KORKnotVector* GetKnotVectorU() const override;
  const KORKnotVector* GetKnotVectorV() const override;
  void GetIndexOffsets(long& oOffsetU, long& oOffsetV) const override;
  const KORSurParamReference* GetParamReference() const override;
  // Every arc of the knot vectors, extrapolated ones included.
  using KORSurfaceTOV::GetNumberOfComponent;
  void GetNumberOfComponent(long& oNbPatchesU, long& oNbPatchesV) const override;
  // The knot vectors' periodic flags.
  unsigned char IsClosedU() const override;
  unsigned char IsClosedV() const override;

  // --- Limits -----------------------------------------------------------------------------------
  // Deprecated value forms: warn once, then the output forms.
  // The whole knot ranges.
  void GetMaxLimits(KORSurLimits& oLimits) const override;
  using KORSurfaceTOV::GetMaxLimits;
  void GetStartLimit(KORSurParam& oParam) const override;
  using KORSurfaceTOV::GetStartLimit;
  void GetEndLimit(KORSurParam& oParam) const override;
  using KORSurfaceTOV::GetEndLimit;
  // The whole patch; input error 0x20006 ("RankU" or "RankV", first arc, last arc) for an arc
  // outside a direction that is not periodic; a periodic direction wraps the arc.
  void GetInternalMaxLimits(long iPatchU, long iPatchV, KORSurLimits& oLimits) const override;
  using KORSurfaceTOV::GetInternalMaxLimits;

  // --- Equations --------------------------------------------------------------------------------
  // Offset U, arcs U, offset V, arcs V, 0.
  void GetEquationsSize(long& oOffsetU, long& oNbU, long& oOffsetV, long& oNbV, long& oNbAux) const override;
  // The patch's own functions (built when needed), which the cache only points to.
  void CreateLocalEquation(long iPatchU, long iPatchV, const KORMathFunctionXY*& oX, const KORMathFunctionXY*& oY,
                           const KORMathFunctionXY*& oZ) const override;
  // Nothing: the functions belong to the surface.
  void DeleteEquations() override;

  // --- Evaluation -------------------------------------------------------------------------------
  // Derivatives are with respect to the local parameters, which are the stored knots' global
  // parameters shifted. A parameter on an arc outside a direction that is not periodic raises input
  // error 0x20006.
  // Deprecated: warns once, then the form below.
  KORMathPoint EvalPoint(const KORSurParam& iParam) const;
  // Final, so that the interface adapter calls them directly.
  void EvalPoint(const KORSurParam& iParam, KORMathPoint& oPoint) const final;
  void EvalFirstDeriv(const KORSurParam& iParam, KORMathVector& oDu, KORMathVector& oDv) const final;
  void EvalSecondDeriv(const KORSurParam& iParam, KORMathVector& oDuu, KORMathVector& oDuv,
                       KORMathVector& oDvv) const final;
  void EvalThirdDeriv(const KORSurParam& iParam, KORMathVector& oDuuu, KORMathVector& oDuuv, KORMathVector& oDuvv,
                      KORMathVector& oDvvv) const override;
  // One combined evaluation of each coordinate for the point, first and second derivatives; the
  // normal Su ^ Sv, or the base's where it degenerates.
  void EvalLocal(const KORSurParam& iParam, const KORSurEvalCommand& iCommand,
                 KORSurEvalLocal& oResult) const final;
  // Grid evaluation over the limits: the point grid gives the sizes (at least 2 x 2, else input error
  // 0x20005 "Point table sizes", 1); iMode bit 1 points, bit 2 first derivatives (two per node),
  // bit 4 second derivatives (three per node), nodes counted rows fastest.
  void Eval(const KORSurLimits& iLimits, long iMode, KORMathGridOfPoints* oPoints, KORMathGridOfVectors* oFirst,
            KORMathGridOfVectors* oSecond) const override;

  // --- Boxes ------------------------------------------------------------------------------------
  // The base's patch boxes, each cut by the hull of the poles acting on it.
  void ComputeBoxes() const override;
  // The cached box for the current limits, else the union of the patches' boxes cut to the limits.
  void GetBox(const KORSurLimits& iLimits, KORMathBox& oBox) const override;

  // --- Iso-parametric curves --------------------------------------------------------------------
  // The NURBS curve of the factory along V (iIso 1, U fixed) or along U (iIso 2, V fixed) with the
  // surface's parameter of that direction and its limits; input error 0x20006 for another iIso.
  KORCurve* ExtractIsoParametricCurve(KORIsoParameter iIso, const KORSurParam& iParam, KORGeoFactory* iFactory) const;

  // --- Transformation and copies ----------------------------------------------------------------
  KORITOVObject* Clone(KORCloneManager& iManager) const override;
  // Any affine map, applied to the poles (internal error 0x20008 "KORNurbsSurfaceTOV::Move3D" without
  // one).
  void Move3D(KORTransfoManager& iManager) override;

  // --- Persistence ------------------------------------------------------------------------------
  void Dump(KORTOVOutput& oOutput) const override;
  long GetSize() const override;
  int GetType() const override;
  void Stream(KORTOVStream& ioStream) const override;
  // Refuses (internal error "GeoObIntInvalidParameterValue", the surface unchanged) a record whose
  // arrays do not fit in the stream, with a value that is not finite or a zero knot scale.
  void UnStream(KORTOVStream& ioStream) override;

protected:
  KORSurfaceLimitWarnings* GetLimitWarnings() const override;

private:
  struct PatchFunctions;

  // The patch of two arcs with its coefficient block up to date (built when stale).
  PatchFunctions& PatchBlock(long iArcU, long iArcV) const;
  // Fills the coefficient block of the patch of two arcs.
  void BuildPatchBlock(PatchFunctions& ioPatch, long iArcU, long iArcV) const;
  // The coordinates at a parameter and their derivatives up to Order (0 to 2), from the block.
  template <int Order>
  void EvalJet(const KORSurParam& iParam, KORNurbsPatchJet& oJet) const;
  // Slot of an arc in its knot vector (within the real arcs, also when periodic); input error 0x20006
  // outside a direction that is not periodic.
  static long SlotOf(const KORKnotVector& iKnots, long iArc);
  // Index of a patch in the table from the slots of its arcs.
  long LocalIndex(long iSlotU, long iSlotV) const;
  // Builds the functions of a patch from its block when they are not up to date.
  const PatchFunctions& UpdateOptimizationData(long iArcU, long iArcV) const;
  // Per-patch functions for the current knot vectors, none built.
  void InitOptimizationData();
  // Internal error 0x20008 iMethod on a surface that was never set (no patch table yet).
  void CheckIsSet(const char* iMethod) const;
  // The new definition from the caller's data, knots not yet set.
  static KORNurbsSurfaceTOVData NewDefinition(const KORKnotVector& iKnotsU, const KORKnotVector& iKnotsV,
                                              const long& iIsRational, const KORMathGridOfPoints& iPoints,
                                              const double* iWeights);
  // Puts a complete definition in place of the current one, patch functions and caches dropped.
  void Install(KORNurbsSurfaceTOVData&& ioData);
  // A pair of ranks checked against the net, as the 0-based real index of the pole.
  long PoleIndexOfRanks(long iRankU, long iRankV) const;
  // Flags stale the patches on which pole (iRealU, iRealV) (0-based) acts.
  void InvalidatePatchesOfPole(long iRealU, long iRealV) const;
  // 0-based real index of the pole j of direction U (V) from the first vertex (1-based) of an arc.
  long PoleRowOf(long iFirstVertexU, long iJ) const;
  long PoleColumnOf(long iFirstVertexV, long iJ) const;
  // Bounds of the poles acting on a patch, widened; false when a weight acting on it is not positive.
  bool PoleHullOfPatch(long iArcU, long iArcV, KORMathBox& oHull) const;
  // The boxes of the patches between the low and high arcs of the limits, cut to the limits.
  void ComputeBoxOverLimits(const KORSurLimits& iLimits, KORMathBox& oBox) const;
  KORSurParam MakeParam(double iLocalU, long iArcU, double iLocalV, long iArcV) const;

  KORNurbsSurfaceTOVData _data;
  KORSurParamRefKnotVector _reference;
  mutable std::vector<PatchFunctions> _patches;
};

#endif
