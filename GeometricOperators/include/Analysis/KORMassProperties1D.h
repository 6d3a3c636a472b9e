#ifndef KORMassProperties1D_h
#define KORMassProperties1D_h

#include "KORDynMassProperties1D.h"

class KORCurve;
class KORMathFunctionX;

// Arc length on a curve: the length, the length between two parameters and the parameter reached by
// walking a signed length. Lines are answered in closed form; other curves integrate |C'(t)| with an
// absolute error bounded by the resolution of the curve's factory. The curve is borrowed.
class KORMassProperties1D : public KORDynMassProperties1D
{
public:
  explicit KORMassProperties1D(const KORCurve* iCurve);
  ~KORMassProperties1D() override = default;

  // Raises "GeoObInParameterOutsideLimits_ERR_1000" when iStart is outside the maximal limits, and
  // "GeoOpInParameterFromLength_ERR_3150" when the curve is shorter than |iLength| that way; a curve
  // without a factory raises internal error 0x20005 (unless |iLength| < KOREpsg).
  KORCrvParam GetParamFromLength(const KORCrvParam& iStart, const double& iLength) override;
  double GetLengthFromParams(const KORCrvParam& iParam1, const KORCrvParam& iParam2) override;
  // Between the start and end limits.
  double GetLength() override;

  // GetLengthFromParams on one arc held as coordinate functions of its local parameter, from iFrom to
  // iTo (0 unless iFrom < iTo): the same value as on a curve of that arc.
  static double LengthOfArc(const KORMathFunctionX* iX, const KORMathFunctionX* iY, const KORMathFunctionX* iZ,
                            double iFrom, double iTo, double iResolution);
  // GetParamFromLength's walk, for callers that hold a stretch's coordinate functions of the global
  // parameter (over iArcs arcs within the maximal limits [iLow, iHigh]) and no curve: the same values
  // as on a curve of those functions. The resolution bounds the integrals' error; raises
  // "GeoOpInParameterFromLength_ERR_3150" when the stretch is shorter than |iLength| that way.
  static double ParamFromLength(const KORMathFunctionX* iX, const KORMathFunctionX* iY, const KORMathFunctionX* iZ,
                                long iArcs, double iLow, double iHigh, double iStart, double iLength,
                                double iResolution);
  // The same two on a speed |C'| the caller evaluates itself (one call per point instead of one per
  // coordinate function): the same quadratures, so the same values as on the coordinate functions.
  static double LengthOfArc(const KORMathFunctionX& iSpeed, double iFrom, double iTo, double iResolution);
  static double ParamFromLength(const KORMathFunctionX& iSpeed, long iArcs, double iLow, double iHigh, double iStart,
                                double iLength, double iResolution);
  // GetLength of a curve of iArcs arcs, each given by a speed the caller evaluates on the arc's local
  // parameter, from 0 to iEnds[k]: the same quadratures in the same order as on that curve.
  static double LengthOfArcSpeeds(const KORMathFunctionX* const* iSpeeds, const double* iEnds, long iArcs,
                                  double iResolution);

protected:
  const KORCurve* GetCurve() const { return _curve; }

private:
  const KORCurve* _curve;
};

#endif
