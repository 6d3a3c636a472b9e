#include "KORPointOlv.h"

#include "KORCartesianPointOlv.h"
#include "KORCartesianPoint.h"
#include "KORDictionary.h"
#include "KORMathBox.h"
#include "KORMathPoint.h"
#include "KOROlvRoutines.h"
#include "TIE_KORCartesianPoint.h"

KORImplementClass(KORCartesianPointOlv, CodeExtension, KORGeometryOlv, GeometricObjectsKORVA)
KORImplementTIE(KORCartesianPoint, KORCartesianPointOlv)

namespace
{
const int legacyPointLateType = (KORDictionary::Instance().AddLateTypeExtension(
                                   "KOR_1_1", KORCartesianPoint::MetaObject(), &KORCartesianPointOlv::CreateItself),
                                 0);
} // namespace

void GetPointCoordinates(const int& iModel, const int& iElement, double& oX, double& oY, double& oZ)
{
  double values[16];
  int count = 16, code = 0;
  autfon();
  girmat(iModel, iElement, count, values, code);
  autfof();
  if (code)
    RaiseGeometricObjectsError(code);
  oX = values[0], oY = values[1], oZ = values[2];
}

void SetPointCoordinates(const int& iElement, const double& iX, const double& iY, const double& iZ)
{
  int address = 0, type = 0, subtype = 0, model = 0, code = 0;
  giucnv(iElement, address, type, subtype, model, code);
  if (code)
    RaiseGeometricObjectsError(code);
  const double values[3] = {iX, iY, iZ};
  int work = 0;
  moddes(address, 2, 3, values, '1', work, code);
  if (code)
    RaiseGeometricObjectsError(code);
}

void KORPointOlv::GetCoord(double& oX, double& oY, double& oZ) const
{
  GetPointCoordinates(GetMnum(), GetJele(), oX, oY, oZ);
}

double KORPointOlv::GetX() const
{
  double x = 0, y = 0, z = 0;
  GetCoord(x, y, z);
  return x;
}

double KORPointOlv::GetY() const
{
  double x = 0, y = 0, z = 0;
  GetCoord(x, y, z);
  return y;
}

double KORPointOlv::GetZ() const
{
  double x = 0, y = 0, z = 0;
  GetCoord(x, y, z);
  return z;
}

KORMathPoint KORPointOlv::GetMathPoint() const
{
  double x = 0, y = 0, z = 0;
  GetCoord(x, y, z);
  return KORMathPoint(x, y, z);
}

void KORPointOlv::GetMathPoint(KORMathPoint& oPoint) const { oPoint = GetMathPoint(); }

KORMathBox KORPointOlv::GetBoundingBox() const
{
  const KORMathPoint corner(GetX(), GetY(), GetZ());
  return KORMathBox(corner, corner);
}

void KORPointOlv::GetBoundingBox(KORMathBox& oBox) const { oBox = GetBoundingBox(); }

KORExtensionAdapter* KORCartesianPointOlv::CreateItself(KORBaseUnknown* iElementObject)
{
  return new KORCartesianPointOlv(iElementObject);
}

int KORCartesianPointOlv::IsATypeOf(unsigned int iTypeCode) const
{
  return iTypeCode == 1 || iTypeCode == 0x4000002 || iTypeCode == 0x4100003 ? 1 : 0;
}

void KORCartesianPointOlv::SetCoord(double iX, double iY, double iZ) { SetPointCoordinates(GetJele(), iX, iY, iZ); }

void KORCartesianPointOlv::SetX(double iX)
{
  const double z = GetZ(), y = GetY();
  SetPointCoordinates(GetJele(), iX, y, z);
}

void KORCartesianPointOlv::SetY(double iY)
{
  const double z = GetZ(), x = GetX();
  SetPointCoordinates(GetJele(), x, iY, z);
}

void KORCartesianPointOlv::SetZ(double iZ)
{
  const double y = GetY(), x = GetX();
  SetPointCoordinates(GetJele(), x, y, iZ);
}
