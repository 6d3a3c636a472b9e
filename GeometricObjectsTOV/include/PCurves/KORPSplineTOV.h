#ifndef KORPSplineTOV_h
#define KORPSplineTOV_h

#include "KORPCurveTOV.h"
#include "KORPSplineTOVData.h"
#include "KORSplineFormTOV.h"

class KORMathSetOfPointsND;
class KORMathSetOfPointsNDWithVectors;
class KORMathVector2D;
class KORSurParam;

inline constexpr KORTOVClassConstants KORPSplineTOVConstants{"KORPSplineTOV", 160, 0x03770004u, 75};

// An interpolating spline of the parameter plane of a support surface (persistent type 160) through
// n points (u, v) at n increasing parameters, with a tangent at every point and, in its quintic form,
// a second derivative: between two points the cubic Hermite polynomial of the points and tangents,
// or the quintic one. The parameters are the knots of the spline's knot vector, which gives the arcs,
// the limits and the parameter conversions; its basis is not used.
//
// Ranks of points are 1-based (a rank outside the points is input error 0x20006); arc a joins the
// points of ranks a and a + 1 (after the index offset). Arc functions are made on request and kept
// by the base's (u, v) equation cache.
class KORPSplineTOV final : public KORSplineFormTOV<KORPCurveTOV, KORPSplineTOVData, 2>
{
  KORDeclareTOVClass

public:
  KORPSplineTOV();
  ~KORPSplineTOV() override;
  KORPSplineTOV(const KORPSplineTOV&) = delete;
  KORPSplineTOV& operator=(const KORPSplineTOV&) = delete;

  // --- Definition ------------------------------------------------------------------------------
  // Both forms check everything before changing anything: no support (input error 0x20001 "Surface
  // pointer"), no set or parameters (0x20001), no point (internal error 0x20008 "KORPSpline::Set"),
  // a coordinate outside a set (0x20006), sets of different counts (internal error 0x20002). Both
  // end with IsModified on a later change (iModification non-zero).
  // The cubic form: the first two coordinates of the points and their vectors, at iParameters.
  void Set(const KORMathSetOfPointsNDWithVectors* iPoints, const double* iParameters, KORSurface* iSupport,
           short iModification = 1);
  // The quintic form: coordinates iU and iV of the points and derivatives, at the parameter values.
  void Set(const KORMathSetOfPointsND* iParameters, const KORMathSetOfPointsND* iPoints,
           const KORMathSetOfPointsND* iFirstDerivs, const KORMathSetOfPointsND* iSecondDerivs, long iU, long iV,
           KORSurface* iSupport, short iModification = 1);
  // Points added before the first one or after the last, the shared parameter being the junction,
  // which keeps the spline's own point and derivatives. A cubic spline first takes its quintic form,
  // unless that form would move its arcs while the cubic arcs through the new points already have their
  // second derivatives: then it stays cubic, the same curve on the old arcs and on the new ones.
  // Internal error 0x20008 "KORPSpline::Extrapol" (the spline unchanged) when the parameters meet
  // neither end; then IsTrimmed.
  void Extrapol(const KORMathSetOfPointsND* iParameters, const KORMathSetOfPointsND* iPoints,
                const KORMathSetOfPointsND* iFirstDerivs, const KORMathSetOfPointsND* iSecondDerivs, long iU,
                long iV);
  // Inserts a point at position iIndex (0 to n) with the quintic data at coordinates iU and iV; 0,
  // nothing changed, when refused (cubic spline, parameter not strictly between its neighbours, an
  // end of a periodic spline, coordinates that the arrays cannot hold); else IsModified and 1.
  unsigned char AddOnePoint(long iIndex, double iParameter, const double* iPoint, const double* iFirstDeriv,
                            const double* iSecondDeriv, long iU, long iV);
  // Gives a cubic spline second derivatives (those of the cubic at each point) and degree 5; tells
  // no one.
  void TransformIntoQuintic();

  // --- Points ----------------------------------------------------------------------------------
  void GetOnePoint(long iRank, KORSurParam& oPoint) const;
  // Deprecated: warns once, then the form above.
  KORSurParam GetOnePoint(long iRank) const;
  void GetOneTangent(long iRank, KORMathVector2D& oTangent) const;
  // Deprecated: warns once, then the form above.
  KORMathVector2D GetOneTangent(long iRank) const;
  // The stored one when quintic, else the cubic's at the point.
  void GetOneSecondDerivative(long iRank, KORMathVector2D& oSecondDeriv) const;
  double GetOneParameter(long iRank) const;
  // Each signals IsModified.
  void SetOnePoint(long iRank, const KORSurParam& iPoint);
  void SetOneTangent(long iRank, const KORMathVector2D& iTangent);
  // Makes a cubic spline quintic first.
  void SetOneSecondDerivative(long iRank, const KORMathVector2D& iSecondDeriv);
  // Through the knot vector, which keeps its knots increasing (its errors, the spline unchanged).
  void SetOneParameter(long iRank, const double& iParameter);
  // 5 when quintic, else 3.
  long GetDegree() const;

  // --- Support ---------------------------------------------------------------------------------
  KORSurface* GetSurface() const override;
  // Input error 0x20001 "Surface pointer" for null; nothing for the current support; else moves the
  // subscription and signals IsModified.
  void SetSurface(KORSurface* iSurface) override;

  // --- Limits and parameters -------------------------------------------------------------------
  long GetIndexOffset() const override;
  // The maximal limits.
  KORCrvLimits GetOriginalLimits() const;
  // Both ends on arcs of the spline (input error 0x20006 "Arc Number"); then IsTrimmed.
  void SetLimits(const KORCrvLimits& iLimits);

  // --- Evaluation and equations ----------------------------------------------------------------
  using KORPCurveTOV::EvalUV;
  void EvalUV(const KORCrvEvalCommand& iCommand, const int& iCount, const KORCrvParam* iParams, KORSurParam* oPoints,
              KORMathVector2D* oVectors) const override;
  void EvalUV(const KORCrvParam& iParam, const KORCrvEvalCommand& iCommand, KORSurParam* oPoint,
              KORMathVector2D* oFirstDeriv, KORMathVector2D* oSecondDeriv,
              KORMathVector2D* oThirdDeriv) const override;
  void GetPEquationsSize(int& oOffsetIndex, int& oMaxCount, int& oFunctionsSize) const override;
  // New Hermite polynomials of an arc, for the equation cache.
  void CreateLocalPEquation(long iArc, const KORMathFunctionX*& oU, const KORMathFunctionX*& oV) const override;
  double GetPrecisionUV(const KORCrvLimits& iLimits) const override;
  // Maps the points, tangents and second derivatives; the parameters are kept.
  void ApplyTransformation2D(const KORMathTransformation2D& iTransformation,
                             KORMathTransformation1D* oParamMapping) override;

  // --- Copies and persistence ------------------------------------------------------------------
  KORITOVObject* Clone(KORCloneManager& iManager) const override;
  void Clear() override;
  void Dump(KORTOVOutput& oOutput) const override;
  long GetSize() const override;
  int GetType() const override;
  void Stream(KORTOVStream& ioStream) const override;
  // Refuses (internal error "GeoObIntInvalidParameterValue", the spline unchanged) a record without
  // support, whose point count is not the knot count or whose index offset is not the knot vector's,
  // whose arrays do not fit in the record, or with a value that is not finite.
  void UnStream(KORTOVStream& ioStream) override;

private:
  // The stored index of a rank, checked against the points.
  long StoredIndex(long iRank) const;
  // The values and the three derivatives of the coordinates at a parameter.
  void EvalValues(const KORCrvParam& iParam, long iMask, ArcCoefficients& ioArc, double oValues[2][4]) const;
  // Installs a new definition (support subscribed by the caller), caches dropped.
  void Install(KORPSplineTOVData&& ioData);
  // The second derivatives of the cubic at every point, in the arrays' layout.
  std::vector<double> CubicSecondDerivatives() const;
};

#endif
