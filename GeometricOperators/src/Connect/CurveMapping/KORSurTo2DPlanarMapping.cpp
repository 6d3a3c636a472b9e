#include "KORSurTo2DPlanarMapping.h"

#include "Frame/KORSurfaceTypeCodes.h"
#include "KORGeoOpeThrow.h"
#include "KORMathAxis.h"
#include "KORMathFunctionXY.h"
#include "KORMathPlane.h"
#include "KORPlane.h"
#include "KORSurface.h"

namespace
{
// The least Z . N of a frame that a plane's mapping accepts: Z must face the plane's normal side at
// more than a grazing angle.
constexpr double kPlanarMappingLeastFacing = 0.01;

double KORPlanarMappingDot(const KORMathVector& iA, const KORMathVector& iB) { return iA * iB; }
} // namespace

KORSurTo2DPlanarMapping::KORSurTo2DPlanarMapping(KORGeoFactory* iFactory, const KORSurface* iSurface,
                                                 const KORMathAxis& iAxis)
  : KORSurTo2DMapping(iFactory, iSurface)
{
  Establish(iAxis);
}

KORSurTo2DPlanarMapping::~KORSurTo2DPlanarMapping() = default;

void KORSurTo2DPlanarMapping::Establish(const KORMathAxis& iAxis)
{
  const KORMathVector x = iAxis.GetFirstDirection();
  const KORMathVector y = iAxis.GetSecondDirection();
  const KORMathVector z = iAxis.GetThirdDirection();
  // The coordinates in the frame: the first two rows of the inverse of [X Y Z].
  const double det = KORPlanarMappingDot(x, y ^ z);
  if (det == 0.0)
    KORGeoOpeThrowInputError(0x20001, "Due to inconsistent Input KORSurTo2DPlanarMapping");
  const KORMathVector rowX = (y ^ z) / det;
  const KORMathVector rowY = (z ^ x) / det;
  rowX.GetCoord(_rows[0]);
  rowY.GetCoord(_rows[1]);
  iAxis.GetOrigin().GetCoord(_origin);

  if (!_reference->IsATypeOf(KORSurfaceTypeCode::Plane))
    KORGeoOpeThrowInternalError(0x20005, "KORSurTo2DPlanarMapping on Non Planar Surface");
  const auto* plane = dynamic_cast<const KORPlane*>(_reference);
  if (!plane)
    KORGeoOpeThrowInternalError(0x20005, "KORSurTo2DPlanarMapping on Non Planar Surface");
  KORMathPlane frame;
  plane->GetAxis(frame);
  const KORMathVector u = frame.GetFirstDirection();
  const KORMathVector v = frame.GetSecondDirection();
  const KORMathVector n = frame.GetNormal();
  const KORMathVector d = iAxis.GetOrigin() - frame.GetOrigin();

  const double c = KORPlanarMappingDot(z, n);
  // Negative, tiny and NaN facings alike.
  if (!(c >= kPlanarMappingLeastFacing))
    KORGeoOpeThrowInputError(0x20001, "Due to inconsistent Input KORSurTo2DPlanarMapping");
  const double a = KORPlanarMappingDot(x, n) / c;
  const double b = KORPlanarMappingDot(y, n) / c;
  const double tU = KORPlanarMappingDot(z, u);
  const double tV = KORPlanarMappingDot(z, v);
  _dudx = KORPlanarMappingDot(x, u) - a * tU;
  _dudy = KORPlanarMappingDot(y, u) - b * tU;
  _dvdx = KORPlanarMappingDot(x, v) - a * tV;
  _dvdy = KORPlanarMappingDot(y, v) - b * tV;
  // The foot of A along Z on the plane, in (u, v): the inverse of Eval wherever A lies.
  const double height = KORPlanarMappingDot(n, d) / c;
  _offsetU = KORPlanarMappingDot(u, d) - height * tU;
  _offsetV = KORPlanarMappingDot(v, d) - height * tV;
  _planar = true;
  _validity = Established;
}

void KORSurTo2DPlanarMapping::ToFrame(const double* iXYZ, bool iIsPoint, double& oX, double& oY) const
{
  double w[3] = {iXYZ[0], iXYZ[1], iXYZ[2]};
  if (iIsPoint)
    for (int k = 0; k < 3; ++k)
      w[k] -= _origin[k];
  oX = _rows[0][0] * w[0] + _rows[0][1] * w[1] + _rows[0][2] * w[2];
  oY = _rows[1][0] * w[0] + _rows[1][1] * w[1] + _rows[1][2] * w[2];
}

void KORSurTo2DPlanarMapping::Eval(const double& iU, const double& iV, double& oX, double& oY, double& oDxDu,
                                   double& oDxDv, double& oDyDu, double& oDyDv) const
{
  double p[3];
  double pu[3];
  double pv[3];
  const KORMathFunctionXY* f[3] = {_x, _y, _z};
  for (int k = 0; k < 3; ++k)
    f[k]->Eval(iU, iV, 3, p + k, pu + k, pv + k, nullptr, nullptr, nullptr);
  ToFrame(p, true, oX, oY);
  ToFrame(pu, false, oDxDu, oDyDu);
  ToFrame(pv, false, oDxDv, oDyDv);
}

void KORSurTo2DPlanarMapping::Eval(const double& iU, const double& iV, double& oX, double& oY) const
{
  const double p[3] = {_x->Eval(iU, iV), _y->Eval(iU, iV), _z->Eval(iU, iV)};
  ToFrame(p, true, oX, oY);
}

void KORSurTo2DPlanarMapping::InvEval(const double& iX, const double& iY, double& oU, double& oV, double& oDuDx,
                                      double& oDuDy, double& oDvDx, double& oDvDy) const
{
  if (!_planar)
    return;
  InvEval(iX, iY, oU, oV);
  oDuDx = _dudx;
  oDuDy = _dudy;
  oDvDx = _dvdx;
  oDvDy = _dvdy;
}

void KORSurTo2DPlanarMapping::InvEval(const double& iX, const double& iY, double& oU, double& oV) const
{
  if (!_planar)
    return;
  oU = _dudx * iX + _dudy * iY + _offsetU;
  oV = _dvdx * iX + _dvdy * iY + _offsetV;
}
