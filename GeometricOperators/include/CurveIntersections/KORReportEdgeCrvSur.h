#ifndef KORReportEdgeCrvSur_h
#define KORReportEdgeCrvSur_h

#include "KORIntersectionEdgeCrvSur.h"

class KORPCurve;

// Carries a point of an edge curve, known on p-curve 1 and near a surface
// parameter, over to where p-curve 2 meets the surface: either the point
// itself with its parameter on p-curve 2 corrected, or, when the meeting has
// moved, a new point and the curve solution starting there.
class KORReportEdgeCrvSur : public KORIntersectionEdgeCrvSur
{
public:
  KORReportEdgeCrvSur(KORGeoFactory* iFactory, KOREdgeCurve* iEdgeCurve, const KORPointOnEdgeCurve* iStart,
                      const KORPointOnEdgeCurve* iEnd, KORPCurve* iPCurve1, KORPCurve* iPCurve2,
                      KORSurface* iSurface, KORPointOnEdgeCurve* iPoint, const KORSurParam& iParam,
                      double iTolerance);
  // Deep, as the base: the copy owns its results and mappings; the point to
  // report and the output point stay the factory's.
  KORReportEdgeCrvSur(const KORReportEdgeCrvSur&) = default;
  KORReportEdgeCrvSur& operator=(const KORReportEdgeCrvSur&) = default;
  ~KORReportEdgeCrvSur() override;

  // Run then stops once the output point is made, and keeps it.
  void SetNoMergedCurveCreation() { _createMergedCurve = 0; }
  void Run() override;

  unsigned char IsSolution() const { return _state != 0; }
  unsigned char IsIsolatedSolution() const { return _state == 1; }
  // The curve-solution forms raise 0x20005 when Run found no curve solution.
  void GetSurParam(KORSurParam& oParam) const;
  using KORIntersectionEdgeCrvSur::GetSignature;
  KORIntersectionSign GetSignature() const override;
  // Given as an edge curve, as the base gives it.
  KOREdgeCurve* GetMergedCurve(KORPointOnEdgeCurve*& oStart, KORPointOnEdgeCurve*& oEnd);
  // Null, with a message, unless merged-curve creation was turned off.
  KORPointOnEdgeCurve* GetOuputPointOnEdgeCurve() const;

private:
  // Makes the output point at iParam2 on p-curve 2 and, when asked, follows
  // the edge curve on the surface from there.
  void FollowFrom(double iParam2);
  // Takes the output point out of the base's inits and results and out of the
  // factory.
  void WithdrawOutput();
  void RequireCurveSolution(const char* iAccessor) const;

  KORPointOnEdgeCurve* _point;
  KORPointOnEdgeCurve* _output = nullptr;
  double _tolerance;
  KORSurParam _initialParam;
  KORSurParam _outputParam;
  // 0 no solution, 1 isolated, -1 a curve solution.
  int _state = 0;
  char _createMergedCurve = 1;
};

#endif
