#ifndef KORTriTangentPCrvMk2_h
#define KORTriTangentPCrvMk2_h

#include "KORCrvLimits.h"
#include "KORTriTangentPCrv.h"

class KORMathFunctionX;
class KORMathSetOfPointsND;
class KORTriTangentPCrvResult;

// Circles tangent to three p-curves, the centre on the given side of each (+1 left of the curve's
// direction, -1 right). Roots of the radius-free system in the three contacts are validated; when
// none holds, the first root that a Newton refinement with the radius in its domain makes valid is
// kept. Circles come out in ascending order of the contact on the first curve.
class KORTriTangentPCrvMk2 : public KORTriTangentPCrv
{
public:
  KORTriTangentPCrvMk2(KORGeoFactory* iFactory, KORPCurve* iPCurve1, long iSide1, KORPCurve* iPCurve2, long iSide2,
                       KORPCurve* iPCurve3, long iSide3);
  ~KORTriTangentPCrvMk2() override;

  int Run() override;
  void SetLimits(const KORPCurve* iPCurve, const KORCrvLimits& iLimits) override;
  void SetRadiusDomain(double iMin, double iMax) override;
  long GetNumberOfPCircles() const override;
  void BeginningPCircle() override;
  unsigned char NextPCircle() override;
  KORPointOnCurve* GetPointOnPCurve(const KORPCurve* iPCurve) const override;
  KORPCircle* GetPCircle() const override;

private:
  // 1 with oRadius the radius of the circle through the three contacts when its centre lies on each
  // curve's side and meets each curve at a right angle.
  long ValidateRoot(const double* iT, double& oRadius) const;
  void Store(const double* iT, double iRadius);
  void Refine(const KORMathSetOfPointsND& iRoots, const double (&iBox)[3][2]);
  // "    id->Call();" for Run and the iteration, when the log book opens an item.
  void LogCall(const char* iIndent, const char* iCall) const;
  const char* Identifier() const;

  KORPCurve* _pCurve[3];
  const KORMathFunctionX* _x[3] = {nullptr, nullptr, nullptr};
  const KORMathFunctionX* _y[3] = {nullptr, nullptr, nullptr};
  long _side[3];
  double _radiusDomain[2] = {0.0, 1000.0};
  long _count = 0;
  int _limitsSet[3] = {0, 0, 0};
  KORCrvLimits _limits[3];
  KORTriTangentPCrvResult* _results = nullptr;
  KORTriTangentPCrvResult* _current = nullptr;
};

#endif
