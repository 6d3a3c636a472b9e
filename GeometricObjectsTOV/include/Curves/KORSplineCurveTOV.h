#ifndef KORSplineCurveTOV_h
#define KORSplineCurveTOV_h

#include "KORCurveTOV.h"
#include "KORSplineCurveTOVData.h"
#include "KORSplineFormTOV.h"

class KORCrvEvalLocal;
class KORMathSetOfPoints;
class KORMathSetOfPointsND;
class KORMathSetOfPointsNDWithVectors;
class KORMathSetOfVectors;

inline constexpr KORTOVClassConstants KORSplineCurveTOVConstants{"KORSplineCurveTOV", 120, 0x03800003u, 75};

// A 3D interpolating spline (persistent type 120) through n points at n increasing parameters, with a
// tangent at every point and, optionally, a second derivative: between two points the cubic Hermite
// polynomial of the points and tangents, or the quintic one of the points, tangents and second
// derivatives. The parameters are the knots of the curve's knot vector, which gives the arcs (one
// between two consecutive points), the limits and the parameter conversions; its basis is not used.
//
// Ranks of points are 1-based as callers see them (a rank outside the points raises input error
// 0x20006); arc a joins the points of ranks a and a + 1.
class KORSplineCurveTOV final : public KORSplineFormTOV<KORCurveTOV, KORSplineCurveTOVData, 3>
{
  KORDeclareTOVClass

public:
  KORSplineCurveTOV();
  ~KORSplineCurveTOV() override;
  KORSplineCurveTOV(const KORSplineCurveTOV&) = delete;
  KORSplineCurveTOV& operator=(const KORSplineCurveTOV&) = delete;

  // Setting; neither form notifies, and a refusal leaves the spline as it was.
  // The cubic form from points of dimension 3 with their tangents, at iParameters (one per point).
  void Set(const KORMathSetOfPointsNDWithVectors* iPoints, const double* iParameters, short iModification);
  // The quintic form: coordinates iX, iY, iZ of the points and derivatives of the sets, at the values
  // of iParameters. The sets must hold as many points as iParameters and cover the three coordinates.
  void Set(const KORMathSetOfPointsND* iParameters, const KORMathSetOfPointsND* iPoints,
           const KORMathSetOfPointsND* iFirstDerivs, const KORMathSetOfPointsND* iSecondDerivs, long iX, long iY,
           long iZ, short iModification);
  // These clear the boxes and equations they make stale; they notify nothing.
  void SetOnePoint(long iRank, const KORMathPoint& iPoint);
  void SetOneTangent(long iRank, const KORMathVector& iTangent);
  void SetOneParameter(long iRank, const double& iParameter);
  // Both ends on the spline's arcs (input error 0x20006); then IsModified.
  void SetLimits(const KORCrvLimits& iLimits);
  // Points added before the first one or after the last, the shared parameter being the junction,
  // which keeps the spline's own point and derivatives. A cubic spline first takes its quintic form,
  // unless that form would move its arcs while the cubic arcs through the new points already have their
  // second derivatives: then it stays cubic, the same curve on the old arcs and on the new ones.
  // Internal error 0x20008 "KORPSpline::Extrapol" (the spline unchanged) when the parameters meet
  // neither end.
  void Extrapol(const KORMathSetOfPointsND* iParameters, const KORMathSetOfPointsND* iPoints,
                const KORMathSetOfPointsND* iFirstDerivs, const KORMathSetOfPointsND* iSecondDerivs, long iX, long iY,
                long iZ);
  // Gives a cubic spline second derivatives (those of the cubic at each point) and degree 5.
  void TransformIntoQuintic();

  // Reading.
  // Deprecated: warns once, then the form below.
  KORMathPoint GetOnePoint(long iRank) const;
  void GetOnePoint(long iRank, KORMathPoint& oPoint) const;
  // Deprecated: warns once, then the form below.
  KORMathVector GetOneTangent(long iRank) const;
  void GetOneTangent(long iRank, KORMathVector& oTangent) const;
  double GetOneParameter(long iRank) const;
  // The point offset.
  long GetIndexOffset() const override;

  // Limits: from the start of arc 1 to the end of the last arc.
  KORCrvLimits GetOriginalLimits() const;

  // Equations and evaluation. A parameter on an arc outside the spline raises input error 0x20006.
  void GetEquationsSize(int& oOffsetIndex, int& oMaxCount, int& oFunctionsSize) const override;
  // New Hermite polynomials of an arc, for the equation cache.
  void CreateLocalEquation(long iArc, const KORMathFunctionX*& oX, const KORMathFunctionX*& oY,
                           const KORMathFunctionX*& oZ) const override;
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

  // Copies and moves.
  void Move3D(KORTransfoManager& iManager) override;
  KORITOVObject* Clone(KORCloneManager& iManager) const override;

  // Persistence.
  void Dump(KORTOVOutput& oOutput) const override;
  long GetSize() const override;
  int GetType() const override;
  void Stream(KORTOVStream& ioStream) const override;
  // Refuses (internal error "GeoObIntInvalidParameterValue", the spline unchanged) a record whose
  // point count is not the knot count, whose arrays do not fit in the stream, or with a value that is
  // not finite.
  void UnStream(KORTOVStream& ioStream) override;

private:
  // The values and the three derivatives of the coordinates at a parameter.
  void EvalValues(const KORCrvParam& iParam, long iMask, ArcCoefficients& ioArc, double oValues[3][4]) const;
  // For each parameter, three doubles per ordered result in the order point, first, second, third
  // derivative; nothing when the command orders none.
  void EvalXYZ(const long& iCommand, const int& iCount, const KORCrvParam* iParams, double* oValues) const;
  // The stored index of a rank, checked against the points.
  long StoredIndex(long iRank) const;
  // Puts a complete definition in place of the current one, caches dropped.
  void Install(KORSplineCurveTOVData&& ioData);
  // Drops the caches a change of shape makes stale.
  void ClearStaleCaches();
};

#endif
