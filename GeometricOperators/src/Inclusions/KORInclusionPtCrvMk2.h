#ifndef KORInclusionPtCrvMk2_h
#define KORInclusionPtCrvMk2_h

#include "KORCrvParam.h"
#include "KORInclusionPtCrv.h"
#include "KORMathAttrDoubleValue.h"
#include "KORMathAttrList.h"
#include "KORMathPoint.h"
#include "KORMathSetOfPointsND.h"
#include "Inclusions/KORInclusionSolutions.h"

#include <vector>

class KORCurve;
class KOREdgeCurve;
class KORMathCurve;

// Every parameter of a curve, within a range, where the curve passes within a tolerance of a point:
// the closed form of lines and circles, else the minima of |C(t) - P|^2 not above tolerance^2 on each
// arc whose box comes near the point. Solutions closer than twice the tolerance along the curve are
// one, the nearer kept.
class KORInclusionPtCrvMk2 : public KORInclusionPtCrv
{
public:
  // The curve between its current limits; with an edge curve, one of its curves.
  KORInclusionPtCrvMk2(KORGeoFactory* iFactory, const KORMathPoint& iPoint, KORCurve* iCurve, double iTolerance);
  KORInclusionPtCrvMk2(KORGeoFactory* iFactory, const KORMathPoint& iPoint, const KOREdgeCurve* iEdgeCurve,
                       KORCurve* iCurve, double iTolerance);
  KORInclusionPtCrvMk2(KORGeoFactory* iFactory, const KORMathPoint& iPoint, KORCurve* iCurve, double iTolerance,
                       const KORCrvLimits& iLimits);
  ~KORInclusionPtCrvMk2() override;
  KORInclusionPtCrvMk2(const KORInclusionPtCrvMk2&) = delete;
  KORInclusionPtCrvMk2& operator=(const KORInclusionPtCrvMk2&) = delete;

  // Finds the solutions afresh and stands before the first; 0 always.
  int Run() override;

  long GetNumberOfPoints() const override { return _solutions.Count(); }
  void BeginningPoint() override { _solutions.Rewind(); }
  bool NextPoint() override { return _solutions.Next(); }
  KORPointOnEdgeCurve* GetPointOnEdgeCurve() override;
  KORPointOnCurve* GetPointOnCurve() override;
  void GetCrvParam(KORCrvParam& oParam) const override;
  double GetDistance() const override;
  void SetLimits(const KORCrvLimits& iLimits) override;
  KORPointPositionOnCurve GetPointPositionOnCurve() const override;
  double GetTolerance() const override { return _tolerance; }

  // A closed form of the curve to use in place of the curve's own; borrowed.
  void SetMathCurve(const KORMathCurve* iShape) { _shape = iShape; }

private:
  struct Solution
  {
    KORCrvParam param;
    double distance;
  };

  void RunClosedForm(const KORMathCurve& iShape);
  void RunOnArcs();
  void SearchArc(long iArc, const KORCrvLimits& iArcLimits);
  // Keeps a candidate unless it repeats the last kept solution at no smaller distance.
  void Merge(const KORCrvParam& iParam, double iDistance);

  const KOREdgeCurve* _edgeCurve = nullptr;
  KORCurve* _curve;
  const KORMathCurve* _shape = nullptr;
  KORMathPoint _point;
  KORCrvParam _start;
  KORCrvParam _end;
  double _tolerance;

  // Solutions in the order kept (increasing along the range); NextPoint visits them from the last.
  KORInclusionSolutions<Solution> _solutions;

  // The minimiser's options and minima, kept between runs.
  KORMathAttrDoubleValue _limitValue;
  KORMathAttrList _options;
  KORMathSetOfPointsND _minima;
  std::vector<double> _arcMinima;
};

#endif
