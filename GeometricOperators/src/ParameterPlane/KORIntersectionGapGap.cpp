#include "KORIntersectionGapGap.h"

#include "Frame/KOROperatorCreation.h"
#include "KORGeoOpeThrow.h"
#include "KORMathVector2D.h"
#include "KORSurParam.h"

namespace
{
constexpr const char* kGapGapName = "KORIntersectionGapGap";

KORMathVector2D GapVector(const KORSurParam* iFrom, const KORSurParam* iTo)
{
  return KORMathVector2D(iTo->GetParamU() - iFrom->GetParamU(), iTo->GetParamV() - iFrom->GetParamV());
}

double Cross(const KORMathVector2D& iA, const KORMathVector2D& iB)
{
  return iA.GetX() * iB.GetY() - iA.GetY() * iB.GetX();
}

// Seen from the other operand: the transversal senses exchange.
long ExchangedSign(long iSign)
{
  return iSign == 1 ? 2 : iSign == 2 ? 1 : iSign;
}
} // namespace

KORIntersectionGapGap::KORIntersectionGapGap(KORGeoFactory* iFactory, const KORSurParam* iP1, const KORSurParam* iP2,
                                             const KORSurParam* iP3, const KORSurParam* iP4)
  : _factory(iFactory), _end{iP1, iP2, iP3, iP4}
{
}

void KORIntersectionGapGap::Run()
{
  _onFirst = _onSecond = nullptr;
  _sign = 5;
  BeginningPoint();
  const KORMathVector2D d1 = GapVector(_end[0], _end[1]);
  const KORMathVector2D d2 = GapVector(_end[2], _end[3]);
  const KORMathVector2D w = GapVector(_end[0], _end[2]);
  const double a = Cross(d1, d2);
  if (a == 0.0)
    return;
  const double s = Cross(w, d2) / a;
  const double t = Cross(w, d1) / a;
  if (!(0.0 <= s && s <= 1.0 && 0.0 <= t && t <= 1.0))
    return;
  _onFirst = s > 0.5 ? _end[1] : _end[0];
  _onSecond = t > 0.5 ? _end[3] : _end[2];
  _sign = KORIntersectionPCrvPCrvSignature(d1, d2);
}

long KORIntersectionGapGap::NextPoint()
{
  ++_counter;
  return _counter == 1 && _onFirst;
}

int KORIntersectionGapGap::GapOf(const KORSurParam* iGapEnd, const char* iAccessor) const
{
  if (_counter != 1 || !_onFirst)
    KORGeoOpeThrowInputError(0x20005, "NextPoint", iAccessor);
  for (int k = 0; k < 4; ++k)
    if (iGapEnd == _end[k])
      return k < 2 ? 1 : 2;
  KORGeoOpeThrowInputError(0x20003, "KORSurParam", iAccessor, kGapGapName);
}

const KORSurParam* KORIntersectionGapGap::GetSurParam(const KORSurParam* iGapEnd) const
{
  return GapOf(iGapEnd, "GetSurParam") == 1 ? _onFirst : _onSecond;
}

KORIntersectionPCrvPCrvSign KORIntersectionGapGap::GetPointSignature(const KORSurParam* iGapEnd) const
{
  return GapOf(iGapEnd, "GetPointSignature") == 1 ? _sign : ExchangedSign(_sign);
}

KORIntersectionPCrvPCrvCrossing KORIntersectionGapGap::GetPointCrossing(const KORSurParam* iGapEnd) const
{
  GapOf(iGapEnd, "GetPointCrossing");
  return _sign == 1 || _sign == 2 ? 1 : 5;
}

KORIntersectionGapGap* CreateIntersection(KORGeoFactory* iFactory, const KORSurParam* iP1, const KORSurParam* iP2,
                                          const KORSurParam* iP3, const KORSurParam* iP4, KORSkillValue iSkill)
{
  for (const KORSurParam* end : {iP1, iP2, iP3, iP4})
    KORCheckInput(end, kGapGapName, "KORSurParam");
  return KORRunAndReturn<KORIntersectionGapGap>(KORNewOperator<KORIntersectionGapGap>(iFactory, iP1, iP2, iP3, iP4),
                                                iSkill, kGapGapName);
}

void Remove(KORIntersectionGapGap* iOperator)
{
  delete iOperator;
}
