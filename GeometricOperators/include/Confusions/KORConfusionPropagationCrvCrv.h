#ifndef KORConfusionPropagationCrvCrv_h
#define KORConfusionPropagationCrvCrv_h

#include "KORCrvParam.h"

class KORCurve;
class KOREdgeCurve;
class KORGeoFactory;
class KORMathPoint;
class KORMathSetOfPointsND;
class KORPointOnEdgeCurve;

// How far two curves that meet at a point run together towards two candidate ends: from (p1a, p2a),
// which must coincide, towards (p1b, p2b). The confusion ends on each curve, and the projections of
// each end onto the other curve, come back after Run. The curves are borrowed.
class KORConfusionPropagationCrvCrv
{
public:
  // The points' parameters on the curves; the edge curves are those of a1 and a2.
  KORConfusionPropagationCrvCrv(KORGeoFactory* iFactory, KORPointOnEdgeCurve* iA1,
                                KORPointOnEdgeCurve* iB1, const KORCurve* iCurve1,
                                KORPointOnEdgeCurve* iA2, KORPointOnEdgeCurve* iB2,
                                const KORCurve* iCurve2, double iTolerance);
  KORConfusionPropagationCrvCrv(KORGeoFactory* iFactory, const KORCrvParam& iP1a, const KORCrvParam& iP1b,
                                const KORCurve* iCurve1, const KORCrvParam& iP2a, const KORCrvParam& iP2b,
                                const KORCurve* iCurve2, double iTolerance);
  KORConfusionPropagationCrvCrv(const KORConfusionPropagationCrvCrv&) = delete;
  KORConfusionPropagationCrvCrv& operator=(const KORConfusionPropagationCrvCrv&) = delete;

  void Run();
  unsigned char GetConfusion() const { return _confusion; }
  // Confused up to both candidate ends.
  unsigned char GetTotalConfusion() const;
  // The set (dimension 2, borrowed) that Run fills; a set of another dimension is refused.
  void FillParamMapping(KORMathSetOfPointsND* ioMapping);

  // End of the confusion on curve 1 when iCurve is curve 1, else on curve 2.
  void GetConfusionEndOnCurve(const KORCurve* iCurve, KORCrvParam& oParam) const;
  // The projection of the other curve's end onto iCurve.
  void GetConfusionProjectionOnCurve(const KORCurve* iCurve, KORCrvParam& oParam) const;
  // As points of the edge curve: a given point when the end is one, else a new point of the factory.
  KORPointOnEdgeCurve* GetConfusionEndOnCurve(const KOREdgeCurve* iEdgeCurve) const;
  KORPointOnEdgeCurve* GetConfusionProjectionEndOnCurve(const KOREdgeCurve* iEdgeCurve) const;

  // The ratio r in [0, 1] of the point of segment [A, B] nearest to P (0 for a null segment); that
  // point goes to oClosest.
  static double DistanceMinToSegment(const KORMathPoint& iP, const KORMathPoint& iA, const KORMathPoint& iB,
                                     KORMathPoint& oClosest);

private:
  void RunOnTwoLines();
  bool FirstStage() const;
  bool EndOfConfusionTreatment(bool iReached1, bool iReached2);
  // The parameter of iPoint on curve iCurve (0 or 1) between two parameters.
  bool ProjectionOfConfusion(const KORMathPoint& iPoint, int iCurve, const KORCrvParam& iLow,
                             const KORCrvParam& iHigh, KORCrvParam& oParam) const;
  KORPointOnEdgeCurve* PointOnEdgeCurve(const KOREdgeCurve* iEdgeCurve, const KORCrvParam* iEnds) const;

  KORGeoFactory* _factory;
  double _tolerance;
  const KORCurve* _curves[2];
  KORPointOnEdgeCurve* _pointsA[2] = {};
  KORPointOnEdgeCurve* _pointsB[2] = {};
  const KOREdgeCurve* _edges[2] = {};
  KORCrvParam _a[2];
  KORCrvParam _b[2];
  unsigned char _confusion = 0;
  KORCrvParam _end[2];
  KORCrvParam _projEnd[2];
  KORMathSetOfPointsND* _mapping = nullptr;
};

// Builds the propagation from points, runs it and hands it to the caller.
KORConfusionPropagationCrvCrv* CreateConfusionPropagation(KORGeoFactory* iFactory, KORPointOnEdgeCurve* iA1,
                                                          KORPointOnEdgeCurve* iB1, const KORCurve* iCurve1,
                                                          KORPointOnEdgeCurve* iA2,
                                                          KORPointOnEdgeCurve* iB2, const KORCurve* iCurve2,
                                                          double iTolerance);
// Deletes it; null does nothing.
void RemoveConfusionPropagation(KORConfusionPropagationCrvCrv* iPropagation);

#endif
