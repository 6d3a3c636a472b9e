#include "KORFilletSurSurSection.h"

#include "KORFilletSection.h"
#include "Connect/Geometry/KORFilletSupportEquation.h"
#include "KORMathConstants.h"

#include <cmath>

namespace
{
// The second derivative of S(u(t), v(t)).
KORMathVector SecondAlong(const KORFilletSupportEquation::Jet& iJet, double iDu, double iDv, double iDdu, double iDdv)
{
  return iDu * iDu * iJet.suu + 2.0 * iDu * iDv * iJet.suv + iDv * iDv * iJet.svv + iDdu * iJet.su + iDdv * iJet.sv;
}
} // namespace

KORFilletSurSurSection::KORFilletSurSurSection(const KORFilletSupportEquation& iSupport1,
                                               const KORFilletSupportEquation& iSupport2, long iOrientation1,
                                               double iRadius)
  : _supports{&iSupport1, &iSupport2}, _offsets{iSupport1.GetOffset(), iSupport2.GetOffset()},
    _centreOffset(iSupport1.GetOffset() + iOrientation1 * iRadius), _radius(iRadius)
{
}

bool KORFilletSurSurSection::Fill(double* ioX, double* ioD, double* ioS, int& ioOpeningSign) const
{
  KORFilletSupportEquation::Jet jets[2];
  // Both jets are needed, so both supports are evaluated before the answers are combined.
  const bool firstDefined = _supports[0]->Eval(ioX[0], ioX[1], 1, jets[0]);
  const bool secondDefined = _supports[1]->Eval(ioX[2], ioX[3], 1, jets[1]);
  const bool defined = firstDefined && secondDefined;
  KORMathVector p[2];
  KORMathVector dp[2];
  KORMathVector ddp[2];
  for (int i = 0; i < 2; ++i)
  {
    const KORFilletSupportEquation::Jet& jet = jets[i];
    const double du = ioD[2 * i];
    const double dv = ioD[2 * i + 1];
    const KORMathPoint contact = jet.point + _offsets[i] * jet.normal;
    p[i] = KORMathVector(contact.GetX(), contact.GetY(), contact.GetZ());
    dp[i] = (jet.su + _offsets[i] * jet.nu) * du + (jet.sv + _offsets[i] * jet.nv) * dv;
    if (ioS)
      ddp[i] = SecondAlong(jet, du, dv, ioS[2 * i], ioS[2 * i + 1]);
  }
  const KORFilletSupportEquation::Jet& first = jets[0];
  const KORMathVector normalRate = first.nu * ioD[0] + first.nv * ioD[1];
  const KORMathVector c = p[0] + (_centreOffset - _offsets[0]) * first.normal;
  const KORMathVector dc = dp[0] + (_centreOffset - _offsets[0]) * normalRate;
  KORMathVector ddc;
  if (ioS)
  {
    // The change of the normal's rate along the track, by a difference over a small step.
    const double h = 0.0001;
    const double du = ioD[0] + h * ioS[0];
    const double dv = ioD[1] + h * ioS[1];
    KORFilletSupportEquation::Jet moved;
    _supports[0]->Eval(ioX[0] + h * (ioD[0] + 0.5 * h * ioS[0]), ioX[1] + h * (ioD[1] + 0.5 * h * ioS[1]), 1, moved);
    const KORMathVector movedRate = moved.nu * du + moved.nv * dv;
    ddc = ddp[0] + (_centreOffset - _offsets[0]) * ((movedRate - normalRate) / h);
  }
  for (int i = 0; i < 2; ++i)
  {
    KORFilletStoreVector(p[i], ioX + 4 + 3 * i);
    KORFilletStoreVector(dp[i], ioD + 4 + 3 * i);
    if (ioS)
      KORFilletStoreVector(ddp[i], ioS + 4 + 3 * i);
  }
  KORFilletStoreVector(c, ioX + 10);
  KORFilletStoreVector(dc, ioD + 10);
  if (ioS)
    KORFilletStoreVector(ddc, ioS + 10);

  const KORMathVector a = p[0] - c;
  const KORMathVector b = p[1] - c;
  const KORMathVector da = dp[0] - dc;
  const KORMathVector db = dp[1] - dc;
  double dds = 0.0;
  if (ioS)
    dds = a * (ddp[1] - ddc) + 2.0 * (da * db) + b * (ddp[0] - ddc);
  double angle = 0.0;
  double dAngle = 0.0;
  double ddAngle = 0.0;
  KORFilletSectionOpening(_radius, a, b, da, db, dds, dc, ioOpeningSign, angle, dAngle, ddAngle);
  ioX[13] = angle;
  ioD[13] = dAngle;
  if (ioS)
    ioS[13] = ddAngle;
  return defined;
}
