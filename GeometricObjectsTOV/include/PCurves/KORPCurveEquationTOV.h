#ifndef KORPCurveEquationTOV_h
#define KORPCurveEquationTOV_h

#include "KORCanonicalPCurveTOV.h"

#include <memory>

class KORMathFunctionX;
class KORMathTransformation2D;
class KORMathVector2D;

inline constexpr KORTOVClassConstants KORPCurveEquationTOVConstants{"KORPCurveEquationTOV", 155, 0x03720004u, 75};

// A curve of the parameter plane of a support surface given by two functions of one variable,
// u = fu(t) and v = fv(t) (persistent type 155): one arc whose parameter t is both the global and the
// local value. The curve keeps its own deep copies of the functions as given; after transformations
// of the plane it evaluates linear combinations of them built from the accumulated transformation
// (never combinations of combinations).
//
// The functions in use are what the (u, v) equation cache hands out: they belong to the curve and
// live until the curve changes.
class KORPCurveEquationTOV : public KORCanonicalPCurveTOV
{
  KORDeclareTOVClass

public:
  KORPCurveEquationTOV();
  ~KORPCurveEquationTOV() override;
  KORPCurveEquationTOV(const KORPCurveEquationTOV&) = delete;
  KORPCurveEquationTOV& operator=(const KORPCurveEquationTOV&) = delete;

  // Checks everything before changing anything: no function (input error 0x20001), no support
  // (0x20001 "Surface pointer"), end - start or max end - max start below KOREpsg (input error
  // 0x20008 "End - Start" or "MaxEnd - MaxStart"). A later change (iModification non-zero) ends with
  // IsModified.
  void Set(const KORMathFunctionX* iU, const KORMathFunctionX* iV, double iStart, double iEnd, double iMaxStart,
           double iMaxEnd, KORSurface* iSupport, short iModification = 1);
  // A new u (or v), untransformed; the other keeps its function in use, transformed or not, which
  // becomes its given one. IsModified.
  void SetEquationU(const KORMathFunctionX* iU);
  void SetEquationV(const KORMathFunctionX* iV);
  // The functions in use.
  const KORMathFunctionX* GetEquationU() const { return InUse(0); }
  const KORMathFunctionX* GetEquationV() const { return InUse(1); }

  // --- Support ---------------------------------------------------------------------------------
  KORSurface* GetSurface() const override;
  // Input error 0x20001 "Surface pointer" for null; nothing for the current support; else moves the
  // subscription and signals IsModified.
  void SetSurface(KORSurface* iSurface) override;

  // --- Limits ----------------------------------------------------------------------------------
  using KORCanonicalPCurveTOV::GetEndLimit;
  using KORCanonicalPCurveTOV::GetLimits;
  using KORCanonicalPCurveTOV::GetMaxLimits;
  using KORCanonicalPCurveTOV::GetStartLimit;
  void GetMaxLimits(KORCrvLimits& oLimits) const override;
  void GetLimits(KORCrvLimits& oLimits) const override;
  void GetStartLimit(KORCrvParam& oParam) const override;
  void GetEndLimit(KORCrvParam& oParam) const override;
  // Both ends on arc 1 (input error 0x20006 "Arc Number"), their length at least KOREpsg (0x20008
  // "End - Start"); nothing stored on a refusal; then IsTrimmed.
  void SetLimits(const KORCrvLimits& iLimits);
  // 1 when the points in space at the two ends of the maximal limits are within the resolution.
  unsigned char IsClosed() const override;

  // --- Evaluation and equations ----------------------------------------------------------------
  using KORPCurveTOV::EvalUV;
  void EvalUV(const KORCrvEvalCommand& iCommand, const int& iCount, const KORCrvParam* iParams, KORSurParam* oPoints,
              KORMathVector2D* oVectors) const override;
  void EvalUV(const KORCrvParam& iParam, const KORCrvEvalCommand& iCommand, KORSurParam* oPoint,
              KORMathVector2D* oFirstDeriv, KORMathVector2D* oSecondDeriv,
              KORMathVector2D* oThirdDeriv) const override;
  // The functions in use, which stay with the curve.
  void CreateLocalPEquation(long iArc, const KORMathFunctionX*& oU, const KORMathFunctionX*& oV) const override;
  void DeletePEquations() override;
  double GetPrecisionUV(const KORCrvLimits& iLimits) const override;
  // Accumulates the transformation and rebuilds the functions in use from the given ones; the
  // parameter is kept (oParamMapping the identity).
  void ApplyTransformation2D(const KORMathTransformation2D& iTransformation,
                             KORMathTransformation1D* oParamMapping) override;

  // --- Copies and persistence ------------------------------------------------------------------
  KORITOVObject* Clone(KORCloneManager& iManager) const override;
  void Clear() override;
  void Dump(KORTOVOutput& oOutput) const override;
  long GetSize() const override;
  int GetType() const override;
  void Stream(KORTOVStream& ioStream) const override;
  // Refuses (internal error "GeoObIntInvalidParameterValue", the curve unchanged) a record without
  // support, with limits that are not finite or not increasing, or without its two functions.
  void UnStream(KORTOVStream& ioStream) override;

private:
  // End - start and max end - max start at least KOREpsg (input error 0x20008).
  static void CheckParameters(double iStart, double iEnd, double iMaxStart, double iMaxEnd);
  // Function iCoordinate (0 u, 1 v) in use: the transformed one when there is one, else the given one.
  const KORMathFunctionX* InUse(int iCoordinate) const;
  // Takes iU and iV (owned) as the given functions, untransformed.
  void Install(std::unique_ptr<KORMathFunctionX> iU, std::unique_ptr<KORMathFunctionX> iV);
  void ReplaceOne(int iCoordinate, const KORMathFunctionX* iFunction);
  // The functions in use from the given ones and the transformation.
  void Combine();

  std::unique_ptr<KORMathFunctionX> _given[2];
  // The combinations in use while a transformation is held (null otherwise).
  std::unique_ptr<KORMathFunctionX> _transformed[2];
  std::unique_ptr<KORMathTransformation2D> _transformation;
  double _start = 0.0;
  double _end = 0.0;
  double _maxStart = 0.0;
  double _maxEnd = 0.0;
  KORSurface* _support = nullptr;
};

#endif
