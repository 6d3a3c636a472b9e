#ifndef KORNurbsCurveTOV_h
#define KORNurbsCurveTOV_h

#include "KORCurveTOV.h"
#include "KORNurbsCurveTOVData.h"
#include "KORNurbsFormTOV.h"
#include "KORParameterizationOption.h"

#include <vector>

class KORCrvEvalLocal;
class KORMathSetOfPoints;
class KORMathSetOfVectors;

inline constexpr KORTOVClassConstants KORNurbsCurveTOVConstants{"KORNurbsCurveTOV", 130, 0x03600003u, 75};

// A 3D B-spline curve, polynomial or rational (persistent type 130): a knot vector, one control point
// per pole and, when rational, one weight per pole.
//
// The parameterisation is fixed when the curve is set: the caller's knots are stored through an affine
// map chosen by the parameterisation option, which stays readable (GetOriginalParametrisationDATA).
//
// Evaluation works arc by arc (KORNurbsFormTOV). Ranks of poles and weights are 1-based; a periodic
// curve wraps them. Arc numbers are the callers' (1 - index offset to arcs - index offset; any number
// on a periodic curve).
class KORNurbsCurveTOV final : public KORNurbsFormTOV<KORCurveTOV, KORNurbsCurveTOVData, 3>
{
  KORDeclareTOVClass

public:
  KORNurbsCurveTOV();
  ~KORNurbsCurveTOV() override;
  KORNurbsCurveTOV(const KORNurbsCurveTOV&) = delete;
  KORNurbsCurveTOV& operator=(const KORNurbsCurveTOV&) = delete;

  // Setting. Replaces the whole definition; iModification 0 is the factory's creation, which maps the
  // knots by iOption (0 as given, 1 onto [0, control polygon length]); a later change maps them onto
  // the curve's current parameter range and ends with IsModified. The curve is left untrimmed.
  // Refused (the curve unchanged): fewer points than poles (input error 0x20005), no weights for a
  // rational curve (0x20001), an unknown option at creation (0x20006), knots that the map makes
  // invalid (the knot vector's errors).
  void Set(const KORKnotVector& iKnots, const long& iIsRational, const KORMathSetOfPoints& iPoints,
           const double* iWeights, short iModification, KORParameterizationOption iOption);
  // The interface's form: a change that keeps the curve's parameter range.
  void Set(const KORKnotVector& iKnots, const long& iIsRational, const KORMathSetOfPoints& iPoints,
           const double* iWeights);
  // A definition with more arcs before the first or after the last, keeping the functions already
  // built for the old arcs (all rebuilt when the degree is raised); limits and parameterisation stay,
  // nothing is notified. The knots are taken as given and must extend the curve's; internal error
  // 0x20008 "KORNurbsCurveTOV::Extrapol" when they cannot (fewer arcs, a lower degree, another
  // rational flag).
  void Extrapol(const KORKnotVector& iKnots, const long& iIsRational, const KORMathSetOfPoints& iPoints,
                const double* iWeights);
  // A rank outside the poles of a curve that is not periodic: input error 0x20006.
  void SetOneControlPoint(long iRank, const KORMathPoint& iPoint);
  // Nothing on a curve that is not rational.
  void SetOneWeight(long iRank, double iWeight);
  // Stored without check, then IsTrimmed.
  void SetLimits(const KORCrvLimits& iLimits);

  // Reading.
  // Deprecated: warns once, then the form below.
  KORMathPoint GetOneControlPoint(long iRank) const;
  void GetOneControlPoint(long iRank, KORMathPoint& oPoint) const;

  // Limits. Input error 0x20006 ("iRank", first arc, last arc) for an arc outside a curve that is not
  // periodic; a periodic curve gives every arc the length of the real arc it maps to.
  using KORNurbsFormTOV::GetInternalMaxLimits;
  void GetInternalMaxLimits(long iArc, KORCrvLimits& oLimits) const override;

  // Equations: the curve's own arc functions, which the cache only points to.
  void GetEquationsSize(int& oOffsetIndex, int& oMaxCount, int& oFunctionsSize) const override;
  void CreateLocalEquation(long iArc, const KORMathFunctionX*& oX, const KORMathFunctionX*& oY,
                           const KORMathFunctionX*& oZ) const override;
  void DeleteEquations() override;

  // Evaluation. A parameter on an arc outside a curve that is not periodic raises input error 0x20006.
  using KORCurveTOV::Eval;
  void Eval(const KORCrvParam& iParam, const KORCrvEvalCommand& iCommand, KORMathPoint* oPoint,
            KORMathVector* oFirstDeriv, KORMathVector* oSecondDeriv, KORMathVector* oThirdDeriv) const override;
  // iNbPoints samples at the ratios i / (iNbPoints - 1) of the limits (one sample: the low end).
  void Eval(const KORCrvLimits& iLimits, long iNbPoints, const KORCrvEvalCommand& iCommand,
            KORCrvEvalResult& oResult) const override;
  void Eval(const KORCrvParam& iParam, const KORCrvEvalCommand& iCommand, KORCrvEvalLocal& oResult) const;
  // Into sets: iCommand orders points, first and second derivatives (no third, input error 0x20006);
  // the count is the size of the first ordered set (1 is refused, 0 does nothing).
  void Eval(const KORCrvLimits& iLimits, long iCommand, KORMathSetOfPoints*& oPoints,
            KORMathSetOfVectors*& oFirstDerivs, KORMathSetOfVectors*& oSecondDerivs) const;

  // Geometry services.
  // The NURBS curve of the plane's parameter plane whose poles are the plane parameters of the poles.
  KORCurve::KORProjectionDiagnostic CreateProjection(KORPlane* iPlane, KORPCurve*& oPCurve,
                                                     KORSetOfCrvParams* iParams,
                                                     KORSetOfCrvParams* oImageParams) const override;
  void Move3D(KORTransfoManager& iManager) override;
  KORITOVObject* Clone(KORCloneManager& iManager) const override;

  // Persistence.
  void Dump(KORTOVOutput& oOutput) const override;
  long GetSize() const override;
  int GetType() const override;
  void Stream(KORTOVStream& ioStream) const override;
  // Refuses (internal error "GeoObIntInvalidParameterValue", the curve unchanged) a record whose
  // arrays do not fit in the stream, whose limits lie outside the knot vector's arcs, or with a value
  // that is not finite.
  void UnStream(KORTOVStream& ioStream) override;

protected:
  // The base's boxes, each arc's cut by the hull of the poles acting on it.
  void ComputeBoxes() const override;

public:
  // The cached arc boxes, arcs numbered with the knot vector's index offset.
  const KORMathBox* GetInternalMaxBoundingBoxes(long& oFirstArc, long& oLastArc) const override;
  // For each parameter, three doubles per ordered result in the order point, first, second, third
  // derivative; nothing when the command orders none.
  void EvalXYZ(const long& iCommand, const int& iCount, const KORCrvParam* iParams, double* oValues) const;
  // The arc slot and local value of a parameter.
  void LocalData(const KORCrvParam& iParam, long& oSlot, double& oLocal) const;
  // Builds the functions of an arc when they are not up to date.
  void UpdateOptimizationData(long iArc) const;

private:
  // Arc slot of an arc number (within the real arcs, also on a periodic curve).
  long SlotOf(long iArc) const;
  // The new definition from the caller's data, knots not yet set.
  static KORNurbsCurveTOVData NewDefinition(const KORKnotVector& iKnots, const long& iIsRational,
                                            const KORMathSetOfPoints& iPoints, const double* iWeights);
  // Puts a complete definition in place of the current one, arc functions and caches dropped.
  void Install(KORNurbsCurveTOVData&& ioData);
  // The record's values after its links, into ioData.
  static void ReadRecord(KORTOVStream& ioStream, KORNurbsCurveTOVData& ioData);
  // Bounds of the d + 1 poles of an arc; false when a weight acting on it is not positive.
  bool PoleHullOfArc(long iArc, KORMathBox& oHull) const;
  KORMathPoint PoleAt(long iIndex) const;
};

#endif
