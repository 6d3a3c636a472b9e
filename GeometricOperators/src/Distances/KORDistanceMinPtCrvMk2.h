#ifndef KORDistanceMinPtCrvMk2_h
#define KORDistanceMinPtCrvMk2_h

#include "KORCrvParam.h"
#include "KORDistanceMinPtCrv.h"
#include "KORMathAttrDoubleValue.h"
#include "KORMathAttrList.h"
#include "KORMathAttrString.h"
#include "KORMathPoint.h"
#include "KORMathSetOfPointsND.h"

#include <memory>
#include <utility>
#include <vector>

class KORCurve;
class KORKnotVector;
class KORMathFunctionX;
class KORMathNurbsMultiForm;
class KOREquationDistancePtCrv;

// The point nearest to P on a curve between two parameters, or on a whole NURBS multi-form: the
// ends, then closed forms for lines and circles, else a minimisation of |C(t) - P|^2 per arc, arcs
// whose box cannot beat the best distance met being skipped. A bound on the squared distance lets a
// caller abandon the search early: Run returns 1 when the distance found exceeds it.
class KORDistanceMinPtCrvMk2 : public KORDistanceMinPtCrv
{
public:
  // The curve between its start and end limits, or between the limits given.
  KORDistanceMinPtCrvMk2(KORGeoFactory* iFactory, const KORMathPoint& iPoint, KORCurve* iCurve);
  KORDistanceMinPtCrvMk2(KORGeoFactory* iFactory, const KORMathPoint& iPoint, KORCurve* iCurve,
                         const KORCrvLimits& iLimits);
  // The first form of the multi-form, whose arc equations the operator takes and owns.
  KORDistanceMinPtCrvMk2(KORGeoFactory* iFactory, const KORMathPoint& iPoint, const KORMathNurbsMultiForm* iForm);
  ~KORDistanceMinPtCrvMk2() override;

  // 1 when the squared distance found exceeds the bound, else 0.
  int Run() override;

  double GetDistance() const override;
  double GetSqrDistance() const { return _sqrDistance; }
  const KORCrvParam& GetCrvParam() const override { return _param; }
  KORPointOnCurve* GetPointOnCurve() override;
  double GetPointOnMultiForm() const override { return _globalValue; }
  void SetLimits(const KORCrvLimits& iLimits) override;
  void SetPoint(const KORMathPoint& iPoint) override { _point = iPoint; }
  // The bound on the squared distance (1e60 at construction).
  void SetMaxSqrDistMin(const double& iBound) { _bound = iBound; }

private:
  struct MultiFormArcs;

  int RunOnCurve();
  int RunOnMultiForm();
  // Whether a candidate becomes the result: nearer than the best met and within the bound.
  bool IsBetter(double iSqrDistance) const { return iSqrDistance < _sqrDistance && iSqrDistance <= _bound; }
  void TakeCurvePoint(const KORCrvParam& iParam, const KORMathPoint& iPoint);
  // Steps of the curve run.
  bool RunClosedForm(const KORCrvParam& iStart, const KORCrvParam& iEnd);
  void TryInnerArcStarts(long iFirstArc, long iLastArc);
  void MinimizeOnArcs(const KORCrvParam& iStart, const KORCrvParam& iEnd);
  // The search on one arc of coordinate functions iCoordinates, from iLow to iHigh.
  void MinimizeOnArc(KOREquationDistancePtCrv& ioFunction, const KORMathFunctionX* const (&iCoordinates)[3],
                     long iArc, double iLow, double iHigh);
  // One minimisation of the distance function to the arc of coordinate functions iArc on
  // [iLow, iHigh]: true with its candidate (t and its squared distance), the low end when the distance
  // is constant there.
  bool MinimizeOn(const KORMathFunctionX& iFunction, const KORMathFunctionX* const (&iArc)[3], double iLow,
                  double iHigh, double& oT, double& oSqrDistance);
  // The same on a polynomial arc without sampling; false when the arc is not polynomial or the distance
  // hardly varies on it, where the sampling minimiser decides. oAbove: true when the arc's distance
  // cannot beat the best one met, then not searched.
  bool LowestOnPolynomialArc(const KORMathFunctionX& iFunction, const KORMathFunctionX* const (&iArc)[3],
                             double iLow, double iHigh, double& oT, bool& oAbove) const;

  KORMathPoint _point;
  KORCurve* _curve = nullptr;
  KORCrvParam _start;
  KORCrvParam _end;
  bool _discretize = false;
  // False for a curve that refuses its arcs' equations: its arcs are then read through evaluation.
  bool _equations = true;
  std::unique_ptr<MultiFormArcs> _form;
  double _bound = 1e60;

  double _sqrDistance = 0.0;
  KORCrvParam _param;
  double _globalValue = 0.0;

  // The sampling minimiser's options and solution set, made at its first use (polynomial arcs need
  // none) and kept between runs.
  struct SamplingMinimiser;
  SamplingMinimiser& Sampling();
  std::unique_ptr<SamplingMinimiser> _sampling;
  // An arc to search with the squared distance to its box, ordered as the pair (distance, arc). No
  // initialisers: the stack's list of them is filled as it is used, not cleared first.
  struct ArcKey
  {
    double distance;
    long arc;
  };
  // Curves of up to this many arcs have them ordered on the stack.
  static constexpr std::size_t kStackArcs = 128;
  // The arcs to search, for longer curves, kept between runs.
  std::vector<ArcKey> _arcOrder;
};

#endif
