#ifndef KORPNurbsTOV_h
#define KORPNurbsTOV_h

#include "KORNurbsFormTOV.h"
#include "KORPCurveTOV.h"
#include "KORPNurbsTOVData.h"
#include "KORParameterizationOption.h"

#include <vector>

class KORMathVector2D;
class KORSurParam;

inline constexpr KORTOVClassConstants KORPNurbsTOVConstants{"KORPNurbsTOV", 170, 0x03750004u, 75};

// A NURBS curve of the parameter plane of a support surface (persistent type 170): a knot vector,
// one pole (u, v) per pole of the knot vector and, when rational, one weight per pole.
//
// Its arc functions (u and v) are those of KORNurbsFormTOV: the (u, v) equation cache of the base only
// borrows them.
//
// Ranks of poles and weights are 1-based (a periodic curve wraps them; elsewhere a rank outside the
// poles is input error 0x20006). Arc numbers run from 1 - index offset to arcs - index offset (any
// number on a periodic curve); a parameter on another arc is input error 0x20006 "Arc Number".
class KORPNurbsTOV final : public KORNurbsFormTOV<KORPCurveTOV, KORPNurbsTOVData, 2>
{
  KORDeclareTOVClass

public:
  KORPNurbsTOV();
  ~KORPNurbsTOV() override;
  KORPNurbsTOV(const KORPNurbsTOV&) = delete;
  KORPNurbsTOV& operator=(const KORPNurbsTOV&) = delete;

  // --- Definition ------------------------------------------------------------------------------
  // Replaces the whole definition, the pole count given by the knot vector; the limits become the
  // maximal ones. At creation (iModification 0) the knots are mapped by iOption (0 as given, 1 onto
  // [0, control polygon length], another option input error 0x20006); a later change maps them onto
  // the current parameter range and ends with IsModified. Refused before anything changes: no poles
  // or, rational, no weights (input error 0x20001), no support (0x20001 "Surface pointer").
  void Set(KORKnotVector& iKnots, const long& iIsRational, const double* iPoles, const double* iWeights,
           KORSurface* iSupport, short iModification = 1,
           KORParameterizationOption iOption = KORParameterizationPolygonLength);
  // A definition with more arcs before the first or after the last: the knots are taken as given and
  // the functions already built for the old arcs kept (all rebuilt when the degree is raised); limits
  // and parameterisation stay, nothing is notified. Internal error 0x20008 "KORPNurbs::Extrapol" (the
  // curve unchanged) when the data do not extend the curve: fewer arcs, a lower degree, another
  // rational flag, no poles or weights.
  void Extrapol(KORKnotVector& iKnots, const long& iIsRational, const double* iPoles, const double* iWeights);

  // --- Poles -----------------------------------------------------------------------------------
  long GetNumberOfControlPoints() const;
  void GetOneControlPoint(long iRank, KORSurParam& oPoint) const;
  // Deprecated: warns once, then the form above.
  KORSurParam GetOneControlPoint(long iRank) const;
  // Each refills the arcs the pole acts on and signals IsModified.
  void SetOneControlPoint(long iRank, const KORSurParam& iPoint);
  // Nothing on a polynomial curve.
  void SetOneWeight(long iRank, double iWeight);

  // --- Support ---------------------------------------------------------------------------------
  KORSurface* GetSurface() const override;
  // Input error 0x20001 "Surface pointer" for null; nothing for the current support; else moves the
  // subscription and signals IsModified.
  void SetSurface(KORSurface* iSurface) override;

  // --- Limits and parameters -------------------------------------------------------------------
  using KORNurbsFormTOV::GetInternalMaxLimits;
  void GetInternalMaxLimits(long iArc, KORCrvLimits& oLimits) const override;
  // Both ends on arcs of the curve (input error 0x20006 "Arc Number" on a curve that is not
  // periodic); then IsTrimmed.
  void SetLimits(const KORCrvLimits& iLimits);

  // --- Evaluation and equations ----------------------------------------------------------------
  using KORPCurveTOV::EvalUV;
  void EvalUV(const KORCrvEvalCommand& iCommand, const int& iCount, const KORCrvParam* iParams, KORSurParam* oPoints,
              KORMathVector2D* oVectors) const override;
  void EvalUV(const KORCrvParam& iParam, const KORCrvEvalCommand& iCommand, KORSurParam* oPoint,
              KORMathVector2D* oFirstDeriv, KORMathVector2D* oSecondDeriv,
              KORMathVector2D* oThirdDeriv) const override;
  // Offset the index offset, one slot per arc, no extra function.
  void GetPEquationsSize(int& oOffsetIndex, int& oMaxCount, int& oFunctionsSize) const override;
  // The curve's own functions of the arc.
  void CreateLocalPEquation(long iArc, const KORMathFunctionX*& oU, const KORMathFunctionX*& oV) const override;
  // Nothing: the arc functions stay with the curve.
  void DeletePEquations() override;
  // The sum of |u| + |v| over the poles.
  double GetPrecisionUV(const KORCrvLimits& iLimits) const override;

  // --- Geometry services -----------------------------------------------------------------------
  // On a plane, the NURBS curve of space through the plane's points of the poles (null elsewhere).
  KORCurve* Create3DCurve(KORGeoFactory* iFactory, KORSetOfCrvParams* iParams,
                          KORSetOfCrvParams* oImageParams) const override;
  // Maps the poles; the parameterisation is kept (oParamMapping the identity).
  void ApplyTransformation2D(const KORMathTransformation2D& iTransformation,
                             KORMathTransformation1D* oParamMapping) override;
  KORITOVObject* Clone(KORCloneManager& iManager) const override;
  void Clear() override;

  // --- Persistence and checks ------------------------------------------------------------------
  void Dump(KORTOVOutput& oOutput) const override;
  long GetSize() const override;
  int GetType() const override;
  void Stream(KORTOVStream& ioStream) const override;
  // Refuses (internal error "GeoObIntInvalidParameterValue", the curve unchanged) a record without
  // support, whose arrays do not fit in the record, whose limits lie outside the knot vector's arcs,
  // or with a value that is not finite.
  void UnStream(KORTOVStream& ioStream) override;
  // Reports the ends of the maximal limits lying outside the support's maximal limits.
  void CheckUp(KORMK_CHECKUP* iRun) override;

protected:
  // The base's boxes cut by the hull of the poles.
  void ComputeBoxUV(long iArc, double iLow, double iHigh, const KORSurLimits& iSupportMax,
                    KORSurLimits& oBox) const override;
  void ComputeBoxesUV() const override;

private:
  // The slot of an arc (its real arc on a periodic curve); input error 0x20006 "Arc Number" outside.
  long SlotOf(long iArc) const;
  // The poles' box of an arc, widened; false when the arc need not lie in it.
  bool PoleBox(long iArc, KORSurLimits& oBox) const;
};

#endif
