#include "KORChamferDistDistSection.h"

#include "KORMathConstants.h"

#include <cmath>

namespace
{
void KORChamferStoreVector(const KORMathVector& iV, double* oF)
{
  oF[0] = iV.GetX();
  oF[1] = iV.GetY();
  oF[2] = iV.GetZ();
}
} // namespace

KORChamferDistDistSection::KORChamferDistDistSection(long iOrientation1, long iOrientation2, double iDistance1,
                                                     double iDistance2)
  : _d1(static_cast<double>(iOrientation2) * iDistance1), _d2(static_cast<double>(iOrientation1) * iDistance2)
{
}

bool KORChamferDistDistSection::Value(const KORChamferJet& iJet, double* oF) const
{
  const double c = iJet.n[0] * iJet.n[1];
  const double s = 1.0 - c * c > 0.0 ? std::sqrt(1.0 - c * c) : 0.0;
  if (!(s >= KOREpsg))
    return false;
  KORChamferStoreVector(iJet.p[0] - iJet.p[1] + ((_d1 * c + _d2) / s) * iJet.n[0] - ((_d1 + _d2 * c) / s) * iJet.n[1],
                        oF);
  return true;
}

bool KORChamferDistDistSection::ValueAndJacobian(const KORChamferJet& iJet, double* oF, double oJacobian[3][4]) const
{
  const double c = iJet.n[0] * iJet.n[1];
  const double s = 1.0 - c * c > 0.0 ? std::sqrt(1.0 - c * c) : 0.0;
  // The terms of the Jacobian go as 1 / s^3.
  const double s3 = s * s * s;
  if (!(s3 >= KOREpsg))
    return false;
  const double a = (_d1 * c + _d2) / s;
  const double b = (_d1 + _d2 * c) / s;
  KORChamferStoreVector(iJet.p[0] - iJet.p[1] + a * iJet.n[0] - b * iJet.n[1], oF);
  for (int k = 0; k < 4; ++k)
  {
    const KORChamferPartials d = KORChamferPartialsOf(iJet, k);
    const double dc = d.n1 * iJet.n[1] + iJet.n[0] * d.n2;
    // d(1/s) = c dc / s^3.
    const double dInverse = c * dc / s3;
    const double da = _d1 * dc / s + (_d1 * c + _d2) * dInverse;
    const double db = _d2 * dc / s + (_d1 + _d2 * c) * dInverse;
    const KORMathVector column = d.p1 - d.p2 + da * iJet.n[0] + a * d.n1 - db * iJet.n[1] - b * d.n2;
    oJacobian[0][k] = column.GetX();
    oJacobian[1][k] = column.GetY();
    oJacobian[2][k] = column.GetZ();
  }
  return true;
}

double KORChamferDistDistSection::WidthBound() const { return std::fabs(_d1) + std::fabs(_d2); }
