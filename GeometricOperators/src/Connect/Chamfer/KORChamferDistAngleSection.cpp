#include "KORChamferDistAngleSection.h"

#include "KORMathConstants.h"

#include <cmath>

KORChamferDistAngleSection::KORChamferDistAngleSection(long iOrientation1, long iOrientation2, double iDistance,
                                                       double iAngle)
  : _o1(static_cast<double>(iOrientation1)), _o2(static_cast<double>(iOrientation2)), _distance(iDistance),
    _sinAngle(std::sin(iAngle)), _cosAngle(std::cos(iAngle)), _tanAngle(std::tan(iAngle))
{
}

void KORChamferDistAngleSection::Angles(const KORChamferJet& iJet, double& oCos, double& oSin) const
{
  oCos = _o1 * _o2 * (iJet.n[0] * iJet.n[1]);
  oSin = 1.0 - oCos * oCos > 0.0 ? std::sqrt(1.0 - oCos * oCos) : 0.0;
}

bool KORChamferDistAngleSection::Value(const KORChamferJet& iJet, double* oF) const
{
  double cosTheta = 0.0;
  double sinTheta = 0.0;
  Angles(iJet, cosTheta, sinTheta);
  const double cosDiff = cosTheta * _cosAngle + sinTheta * _sinAngle;
  const double sinDiff = sinTheta * _cosAngle - cosTheta * _sinAngle;
  const KORMathVector f =
    _distance * (_o1 * cosDiff * iJet.n[0] - _o2 * _cosAngle * iJet.n[1]) + sinDiff * (iJet.p[0] - iJet.p[1]);
  oF[0] = f.GetX();
  oF[1] = f.GetY();
  oF[2] = f.GetZ();
  return true;
}

bool KORChamferDistAngleSection::ValueAndJacobian(const KORChamferJet& iJet, double* oF, double oJacobian[3][4]) const
{
  double cosTheta = 0.0;
  double sinTheta = 0.0;
  Angles(iJet, cosTheta, sinTheta);
  // d(sin theta) divides by sin theta.
  if (!(sinTheta >= KOREpsg))
    return false;
  Value(iJet, oF);
  const double cosDiff = cosTheta * _cosAngle + sinTheta * _sinAngle;
  const double sinDiff = sinTheta * _cosAngle - cosTheta * _sinAngle;
  const KORMathVector chord = iJet.p[0] - iJet.p[1];
  for (int k = 0; k < 4; ++k)
  {
    const KORChamferPartials d = KORChamferPartialsOf(iJet, k);
    const double dCos = _o1 * _o2 * (d.n1 * iJet.n[1] + iJet.n[0] * d.n2);
    const double dSin = -cosTheta * dCos / sinTheta;
    const double dCosDiff = dCos * _cosAngle + dSin * _sinAngle;
    const double dSinDiff = dSin * _cosAngle - dCos * _sinAngle;
    const KORMathVector column =
      _distance * (_o1 * dCosDiff * iJet.n[0] + _o1 * cosDiff * d.n1 - _o2 * _cosAngle * d.n2) + dSinDiff * chord +
      sinDiff * (d.p1 - d.p2);
    oJacobian[0][k] = column.GetX();
    oJacobian[1][k] = column.GetY();
    oJacobian[2][k] = column.GetZ();
  }
  return true;
}

double KORChamferDistAngleSection::WidthBound() const
{
  return std::fabs(_distance * _tanAngle) + 2.0 * std::fabs(_distance);
}
