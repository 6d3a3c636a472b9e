#ifndef KORConfusionCrvCrvMk2_h
#define KORConfusionCrvCrvMk2_h

#include "KORConfusionCrvCrv.h"
#include "KORCrvParam.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"

class KORCurve;
class KOREdgeCurve;
class KORMathFunctionX;
class KORPointOnCurve;

// Whether two curve arcs run together within a tolerance from a pair of start points to a pair of end
// points (either arc may run towards decreasing parameters), with the largest gap met and, on demand,
// matching parameter pairs. Straight arcs are answered in closed form; others by ten samples, then by
// a march that keeps the two points abreast. The curves (and the edge curves that own them) are
// borrowed.
class KORConfusionCrvCrvMk2 : public KORConfusionCrvCrv
{
public:
  // The four points' parameters; the ends must lie on the curves of the starts (0x20002 otherwise).
  KORConfusionCrvCrvMk2(KORGeoFactory* iFactory, const KORPointOnCurve* iStart1, const KORPointOnCurve* iEnd1,
                        const KORPointOnCurve* iStart2, const KORPointOnCurve* iEnd2, double iTolerance);
  // The edge curves may be null; when both are given, the mapping is carried onto them.
  KORConfusionCrvCrvMk2(KORGeoFactory* iFactory, const KORCurve* iCurve1, const KORCurve* iCurve2, double iTolerance,
                        const KORCrvParam& iStart1, const KORCrvParam& iEnd1, const KORCrvParam& iStart2,
                        const KORCrvParam& iEnd2, const KOREdgeCurve* iEdge1 = nullptr,
                        const KOREdgeCurve* iEdge2 = nullptr);

  void SetNoMidPointCheck() { _midPointCheck = 0; }
  // Clears the result and forgets the mapping set.
  void SetTolerance(double iTolerance);
  void FillParamMapping(KORMathSetOfPointsND* ioMapping) override;

  int Run() override;
  unsigned char GetConfusion() const override { return _confusion; }
  // The result before arcs whose ends are confused were rejected.
  unsigned char GetRawConfusion() const { return _rawConfusion; }
  // 1 or 2: the arc found degenerate (its ends confused); 0 for none.
  long GetDegenerateArc() const { return _degenerateArc; }
  double GetMaxDistance() const override;

  // The march alone: 0 not confused, 1 confused on a first part only, 2 confused; the pair reached
  // comes back in oT1, oT2. The caller holds both curves' equations.
  int March(double& oT1, double& oT2);
  // Maps two straight arcs of these lengths from their starts: the shorter one whole.
  void MapStraightArcs(double iLength1, double iLength2) const;
  // Carries the mapping's pairs onto the edge curves when both are known.
  void CarryMappingToEdgeCurves() const;

  // Whether a mapping set has the dimension 2 of parameter pairs; prints why not.
  static bool IsMappingOfPairs(const KORMathSetOfPointsND* iMapping);
  // Straight: a line, or a line in the parameter plane of a plane.
  static bool IsStraight(const KORCurve* iCurve);
  static bool IsDegenerateInParameters(double iStart, double iEnd);

private:
  struct Jet
  {
    KORMathPoint point;
    KORMathVector tangent;
    double speed = 0.0;
  };

  bool ComputeConfusion();
  bool ConfuseStraightArcs();
  bool ConfuseBySamples();
  bool MidPointLiesOnArc2() const;
  // True when both the samples and the middle check must fail: the middle of arc 1 is apart from
  // arc 2's middle sample, and off every arc box of arc 2 by more than the tolerance. False when not
  // proved (arc 2 with a closed form, a point that is not finite).
  bool IsMiddleOffArc2() const;
  void RejectDegenerateArcs();
  void ThinMapping() const;
  void AddPair(double iT1, double iT2) const;

  void TakeEquations();
  Jet Evaluate(int iCurve, double iT) const;
  bool HasPassed(int iCurve, double iT) const;
  // Steps of the march: advance by h with the speeds, and pull the lagging point abreast.
  void Advance(double iH, double iSpeed1, double iSpeed2, double& ioT1, double& ioT2) const;
  double Correct(double& ioT1, double& ioT2, double& ioSpeed1, double& ioSpeed2) const;
  int SweepRest(int iSwept, double iFrom) const;
  void CloseMapping(double iT1, double iT2) const;

  KORCrvParam _start1;
  KORCrvParam _end1;
  KORCrvParam _start2;
  KORCrvParam _end2;
  const KORCurve* _curve1;
  const KORCurve* _curve2;
  const KOREdgeCurve* _edge1 = nullptr;
  const KOREdgeCurve* _edge2 = nullptr;
  double _tolerance;
  unsigned char _confusion = 0;
  unsigned char _rawConfusion = 0;
  long _degenerateArc = 0;
  double _maxSquaredGap = 0.0;
  unsigned char _midPointCheck = 1;
  KORMathSetOfPointsND* _mapping = nullptr;

  const KORMathFunctionX* _xyz[2][3] = {};
  double _sense[2] = {1.0, 1.0};
  double _startValue[2] = {0.0, 0.0};
  double _endValue[2] = {0.0, 0.0};
};

#endif
