#ifndef KORTangentLinePCrvPCrvMk2_h
#define KORTangentLinePCrvPCrvMk2_h

#include "KORCrvLimits.h"
#include "KORTangentLineOperator.h"
#include "KORTangentLinePCrvPCrv.h"

// Common tangent lines of two p-curves: the pairs of contacts where the tangents are parallel and
// the chord runs along them. A p-line is not enumerated against another curve: the run only tells
// whether it is itself a common tangent (singular).
class KORTangentLinePCrvPCrvMk2 : public KORTangentLineOperator<KORTangentLinePCrvPCrv>
{
public:
  // The curves are counted and their current limits copied; iCheckSupports is kept, not read.
  KORTangentLinePCrvPCrvMk2(KORGeoFactory* iFactory, KORPCurve* iPCurve1, KORPCurve* iPCurve2, short iCheckSupports);
  ~KORTangentLinePCrvPCrvMk2() override;

  KORPointOnCurve* GetPointOnPCurve(const KORPCurve* iPCurve, short& oDegenerate, short& oMerged) const override;
  void SetLimits(const KORPCurve* iPCurve, const KORCrvLimits& iLimits) override;

protected:
  void Compute() override;
  void CurrentLine(KORSurParam& oStart, KORSurParam& oEnd, KORSurParam& oContact, KORMathVector2D& oTangent,
                   KORSurface*& oSurface) const override;
  const char* LogId() const override;

private:
  KORPointOnCurve* PointOn(const KORPCurve* iPCurve, short& oDegenerate, short& oMerged) const;
  // One curve a p-line: singular when a tangent from its start to the other curve runs along it.
  void ComputeWithPLine(int iLine);

  KORPCurve* _pCurve[2];
  KORCrvLimits _limits[2];
  short _checkSupports;
};

#endif
