#include "KORStylingFilletShape.h"

#include "KORTOVOutput.h"

#include <algorithm>
#include <cmath>

namespace
{
// Offset of iLeg2 from the tangent line of direction iT, over l^2, signed along Z x T.
double StylingCurvatureConstant(const KORMathVector& iT, const KORMathVector& iLeg2, const KORMathVector& iZ,
                                double iLength)
{
  if (iLength <= 0.0)
    return 0.0;
  const KORMathVector cross = iT ^ iLeg2;
  const double value = cross.Norm() / (iLength * iLength);
  return cross * iZ < 0.0 ? -value : value;
}

KORMathVector StylingInPlaneNormal(const KORMathVector& iZ, const KORMathVector& iT)
{
  KORMathVector normal = iZ ^ iT;
  normal.Normalize();
  return normal;
}
} // namespace

KORStylingFilletShape::KORStylingFilletShape(const double* iCoords21, double iRmin) : _rmin(iRmin)
{
  std::copy(iCoords21, iCoords21 + 21, _coords.begin());
  Init();
}

KORMathVector KORStylingFilletShape::Point(long iIndex) const
{
  return KORMathVector(&_coords[static_cast<std::size_t>(3 * iIndex)]);
}

void KORStylingFilletShape::SetPoint(long iIndex, const KORMathVector& iPoint)
{
  iPoint.GetCoord(&_coords[static_cast<std::size_t>(3 * iIndex)]);
}

void KORStylingFilletShape::Init()
{
  const KORMathVector q0 = Point(0);
  const KORMathVector q6 = Point(6);
  _t0 = Point(1) - q0;
  _l0 = _t0.Normalize();
  _t1 = Point(5) - q6;
  _l1 = _t1.Normalize();
  _n0 = StylingInPlaneNormal(_z, _t0);
  _n1 = StylingInPlaneNormal(_z, _t1);
  const KORMathVector leg0 = Point(2) - q0;
  const KORMathVector leg1 = Point(4) - q6;
  _k0 = StylingCurvatureConstant(_t0, leg0, _z, _l0);
  _k1 = StylingCurvatureConstant(_t1, leg1, _z, _l1);
  _e0 = leg0 * _t0 - _l0;
  _e1 = leg1 * _t1 - _l1;
}

void KORStylingFilletShape::GetConstant(KORMathVector& oT0, KORMathVector& oT1, KORMathVector& oN0,
                                        KORMathVector& oN1, double& oK0, double& oK1, double& oRmin) const
{
  oT0 = _t0;
  oT1 = _t1;
  oN0 = _n0;
  oN1 = _n1;
  oK0 = _k0;
  oK1 = _k1;
  oRmin = _rmin;
}

void KORStylingFilletShape::GetTension(double& oL0, double& oL1, double& oE0, double& oE1) const
{
  oL0 = _l0;
  oL1 = _l1;
  oE0 = _e0;
  oE1 = _e1;
}

void KORStylingFilletShape::GetShape(double* oCoords21) const
{
  std::copy(_coords.begin(), _coords.end(), oCoords21);
}

void KORStylingFilletShape::SetTgTension(double iA, double iB)
{
  const KORMathVector q1 = Point(0) + iA * _t0;
  const KORMathVector q5 = Point(6) + iB * _t1;
  SetPoint(1, q1);
  SetPoint(5, q5);
  SetPoint(2, q1 + (iA * iA * _k0) * _n0 + _e0 * _t0);
  SetPoint(4, q5 + (iB * iB * _k1) * _n1 + _e1 * _t1);
  _l0 = iA;
  _l1 = iB;
}

void KORStylingFilletShape::SetCbTension(double iA, double iB)
{
  SetPoint(2, Point(2) + (iA - _e0) * _t0);
  SetPoint(4, Point(4) + (iB - _e1) * _t1);
  _e0 = iA;
  _e1 = iB;
}

void KORStylingFilletShape::AppliqueG2Contraintes(const double* iCoords21, double& oG0, double& oG1)
{
  for (long i : {1L, 3L, 5L})
    SetPoint(i, KORMathVector(iCoords21 + 3 * i));
  const KORMathVector q0 = Point(0);
  const KORMathVector q6 = Point(6);
  const double lambda0 = (Point(1) - q0) * _t0;
  const double lambda1 = (Point(5) - q6) * _t1;
  const double mu0 = (KORMathVector(iCoords21 + 6) - q0) * _t0;
  const double mu1 = (KORMathVector(iCoords21 + 12) - q6) * _t1;
  SetPoint(2, q0 + (_k0 * lambda0 * lambda0) * _n0 + mu0 * _t0);
  SetPoint(4, q6 + (_k1 * lambda1 * lambda1) * _n1 + mu1 * _t1);
  oG0 = 2.0 * _k0 * lambda0;
  oG1 = 2.0 * _k1 * lambda1;
  Init();
}

void KORStylingFilletShape::DumpShape() const
{
  KORTOVOutput& out = KORTOVOutput::_std_out;
  for (long i = 0; i < 7; ++i)
  {
    const KORMathVector q = Point(i);
    out << i << " x= " << q.GetX() << " y= " << q.GetY() << "  z= " << q.GetZ() << "\n";
  }
}
