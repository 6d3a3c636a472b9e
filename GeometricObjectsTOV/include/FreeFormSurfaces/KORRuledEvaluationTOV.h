#ifndef KORRuledEvaluationTOV_h
#define KORRuledEvaluationTOV_h

#include "KORSurfaceTOV.h"

class KORMathDirection;
class KORMathPoint;
class KORMathVector;
class KORSurEvalCommand;
class KORSurEvalLocal;
class KORSurParam;
struct KORRuledSurfaceValues;

// The evaluation that the ruled and generic ruled surfaces share. Their rulings join two curves of
// the arc linearly, S(u, v) = C1(u) + w (C2(u) - C1(u)), w = (v - V1) / (V2 - V1): every derivative
// comes from the patch equations when the surface already holds them (so that a held equation
// serves them), else from the two curves of the arc, never building equations. Derived (a friend)
// gives ArcCurves(arc, curves), V1 and V2 in _data.v1 and _data.v2, and its name for the warnings of
// the deprecated forms in kEvaluationName.
template <class Derived>
class KORRuledEvaluationTOV : public KORSurfaceTOV
{
public:
  // Deprecated: warns once, then the form below.
  KORMathPoint EvalPoint(const KORSurParam& iParam) const;
  void EvalPoint(const KORSurParam& iParam, KORMathPoint& oPoint) const override;
  void EvalFirstDeriv(const KORSurParam& iParam, KORMathVector& oDu, KORMathVector& oDv) const override;
  // The derivative twice in v is zero.
  void EvalSecondDeriv(const KORSurParam& iParam, KORMathVector& oDuu, KORMathVector& oDuv,
                       KORMathVector& oDvv) const override;
  void EvalThirdDeriv(const KORSurParam& iParam, KORMathVector& oDuuu, KORMathVector& oDuuv, KORMathVector& oDuvv,
                      KORMathVector& oDvvv) const override;
  // Deprecated: warns once, then the form below.
  KORMathDirection EvalNormal(const KORSurParam& iParam) const override;
  // Su ^ Sv normalised, with no fallback for a degenerate point.
  void EvalNormal(const KORSurParam& iParam, KORMathDirection& oNormal) const override;
  // One computation of the values for every bit of the command (the normal as above).
  void EvalLocal(const KORSurParam& iParam, const KORSurEvalCommand& iCommand,
                 KORSurEvalLocal& oResult) const override;

protected:
  KORRuledEvaluationTOV() = default;
  KORRuledEvaluationTOV(const KORRuledEvaluationTOV& iOther) = default;
  KORRuledEvaluationTOV& operator=(const KORRuledEvaluationTOV& iOther) = default;

  // Every derivative at a parameter.
  void Values(const KORSurParam& iParam, KORRuledSurfaceValues& oValues) const;
};

#endif
