#include "KORVariableFilletBall.h"

namespace
{
KORMathVector VariableBallContact(const KORVariableFilletBall::Side& iSide)
{
  const KORMathPoint p = iSide.jet->point + iSide.offset * iSide.jet->normal;
  return KORMathVector(p.GetX(), p.GetY(), p.GetZ());
}

void StoreVariableBallColumn(const KORMathVector& iRows, double iLast, double* oColumn)
{
  oColumn[0] = iRows.GetX();
  oColumn[1] = iRows.GetY();
  oColumn[2] = iRows.GetZ();
  oColumn[3] = iLast;
}
} // namespace

void KORVariableFilletBall::Evaluate(const Side& iA, const Side& iB, const Spine& iSpine, double oF[4],
                                     double* oColumns)
{
  const KORFilletSupportEquation::Jet& a = *iA.jet;
  const KORFilletSupportEquation::Jet& b = *iB.jet;
  const double rhoA = iA.orientation * iSpine.radius;
  const double rhoB = iB.orientation * iSpine.radius;
  const KORMathVector pa = VariableBallContact(iA);
  const KORMathVector pb = VariableBallContact(iB);
  const KORMathVector f = pa + rhoA * a.normal - pb - rhoB * b.normal;
  const KORMathVector w = a.normal ^ b.normal;
  const KORMathVector v = iSpine.point - 0.5 * (pa + pb);
  oF[0] = f.GetX();
  oF[1] = f.GetY();
  oF[2] = f.GetZ();
  oF[3] = w * v;
  if (!oColumns)
    return;
  // The contacts move on offset supports by S_u + offset N_u.
  const KORMathVector pau = a.su + iA.offset * a.nu;
  const KORMathVector pav = a.sv + iA.offset * a.nv;
  const KORMathVector pbu = b.su + iB.offset * b.nu;
  const KORMathVector pbv = b.sv + iB.offset * b.nv;
  StoreVariableBallColumn(pau + rhoA * a.nu, (a.nu ^ b.normal) * v - 0.5 * (w * pau), oColumns);
  StoreVariableBallColumn(pav + rhoA * a.nv, (a.nv ^ b.normal) * v - 0.5 * (w * pav), oColumns + 4);
  StoreVariableBallColumn(-1.0 * (pbu + rhoB * b.nu), (a.normal ^ b.nu) * v - 0.5 * (w * pbu), oColumns + 8);
  StoreVariableBallColumn(-1.0 * (pbv + rhoB * b.nv), (a.normal ^ b.nv) * v - 0.5 * (w * pbv), oColumns + 12);
  const KORMathVector along = static_cast<double>(iA.orientation) * a.normal - static_cast<double>(iB.orientation) * b.normal;
  StoreVariableBallColumn(iSpine.radiusRate * along, w * iSpine.tangent, oColumns + 16);
}
