#ifndef KORInclusionPtPCrvMk2_h
#define KORInclusionPtPCrvMk2_h

#include "KORCrvParam.h"
#include "KORInclusionPtPCrv.h"
#include "KORMathAttrDoubleValue.h"
#include "KORMathAttrList.h"
#include "KORMathSetOfPointsND.h"
#include "KORSurParam.h"
#include "Inclusions/KORInclusionSolutions.h"


class KORCrvLimits;
class KOREdgeCurve;
class KORPCurve;
class KORSurLimits;
class KORSurface;

// Every parameter of a p-curve, within a range, where the curve passes within a UV tolerance of a point
// of its support's parameter plane: the foot on a p-line, else the minima of the UV distance on each arc
// whose box comes near the point (or one of its copies a period away on a closed support). Solutions
// confused along the curve within twice the tolerance are one. With a 3D tolerance on a stretched
// parameterisation the search is made in space. Curve and edge curve are borrowed.
class KORInclusionPtPCrvMk2 : public KORInclusionPtPCrv
{
public:
  // The p-curve between its current limits, or between iLimits.
  KORInclusionPtPCrvMk2(KORGeoFactory* iFactory, const KORSurParam& iPoint, const KOREdgeCurve* iEdgeCurve,
                        const KORPCurve* iPCurve, double iTolerance);
  KORInclusionPtPCrvMk2(KORGeoFactory* iFactory, const KORSurParam& iPoint, const KORPCurve* iPCurve,
                        double iTolerance, const KORCrvLimits& iLimits);

  // Adds to the solutions of earlier runs; 0 always.
  int Run() override;
  void SetTolerance(double iTolerance3D) override;
  void SetLimits(const KORCrvLimits& iLimits) override;

  long GetNumberOfPoints() const override { return _solutions.Count(); }
  void BeginningPoint() override { _solutions.Rewind(); }
  bool NextPoint() override { return _solutions.Next(); }
  KORPointOnEdgeCurve* GetPointOnEdgeCurve() override;
  KORPointOnCurve* GetPointOnCurve() override;
  void GetCrvParam(KORCrvParam& oParam) const override;
  double GetDistance() const override;
  int GetPositionOnLimits() const override;
  int GetSignature() const override;
  double GetTolerance() const override { return _uvTolerance; }

private:
  struct Solution
  {
    KORCrvParam param;
    double distance;
    double side;
  };

  bool RunInSpace();
  void RunOnPLine();
  void RunOnArcs();
  void SearchArc(long iArc, double iLow, double iHigh);
  bool IsNear(const KORSurLimits& iBox) const;
  // The sine of the angle from the curve's tangent to the way from the point to the curve; 2 on the curve.
  double SideAt(const KORCrvParam& iParam, double iDu, double iDv, double iDistance) const;
  void Store(const KORCrvParam& iParam, double iDistance, double iSide);

  const KOREdgeCurve* _edgeCurve = nullptr;
  const KORPCurve* _pcurve;
  const KORSurface* _support;
  KORSurParam _point;
  double _u = 0.0;
  double _v = 0.0;
  double _uvTolerance;
  KORCrvParam _start;
  KORCrvParam _end;
  bool _closedU = false;
  bool _closedV = false;
  double _periodU = 0.0;
  double _periodV = 0.0;
  double _tolerance3D = 0.0;
  bool _has3DTolerance = false;

  // Oldest first; NextPoint visits them from the newest.
  KORInclusionSolutions<Solution> _solutions;

  KORMathAttrDoubleValue _limitValue;
  KORMathAttrList _options;
  KORMathSetOfPointsND _minima;
};

#endif
