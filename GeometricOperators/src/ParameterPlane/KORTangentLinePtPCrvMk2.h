#ifndef KORTangentLinePtPCrvMk2_h
#define KORTangentLinePtPCrvMk2_h

#include "KORCrvLimits.h"
#include "KORString.h"
#include "KORTangentLineOperator.h"
#include "KORTangentLinePtPCrv.h"

// Tangent lines from a point to a p-curve: the contacts where the curve's tangent passes through the
// point. A p-line gives none: the run only tells whether the point lies on its support (singular).
class KORTangentLinePtPCrvMk2 : public KORTangentLineOperator<KORTangentLinePtPCrv>
{
public:
  // The point and the curve are counted and the curve's current limits copied. With iCheckSupports
  // non-zero, SetPCurve and SetPointOnSurface refuse inputs on another surface.
  KORTangentLinePtPCrvMk2(KORGeoFactory* iFactory, KORPointOnSurface* iPoint, KORPCurve* iPCurve,
                          short iCheckSupports);
  ~KORTangentLinePtPCrvMk2() override;

  KORPointOnCurve* GetPointOnPCurve(short& oDegenerate, short& oMerged) const override;
  // The limits are kept when the curve changes.
  void SetPCurve(const KORPCurve* iPCurve) override;
  void SetPointOnSurface(const KORPointOnSurface* iPoint) override;
  void SetLimits(const KORCrvLimits& iLimits) override { _limits = iLimits; }
  // The log-book identifier.
  void SetOpId(const KORString& iId) { _id = iId; }

protected:
  void Compute() override;
  void CurrentLine(KORSurParam& oStart, KORSurParam& oEnd, KORSurParam& oContact, KORMathVector2D& oTangent,
                   KORSurface*& oSurface) const override;
  const char* LogId() const override { return _id.CastToCharPtr(); }

private:
  KORPointOnCurve* PointOn(short& oDegenerate, short& oMerged) const;
  // 0x20002 when the supports are checked and differ.
  void CheckSupports(const KORPointOnSurface* iPoint, const KORPCurve* iPCurve) const;

  KORPCurve* _pCurve;
  KORPointOnSurface* _point;
  KORCrvLimits _limits;
  short _checkSupports;
  KORString _id;
};

#endif
