#include "KORElementarySurfaceOlv.h"

#include "KORCone.h"
#include "KORConeOlv.h"
#include "KORCylinder.h"
#include "KORCylinderOlv.h"
#include "KORDictionary.h"
#include "KORElementarySurface.h"
#include "KORMathConstants.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"
#include "KOROlvCodes.h"
#include "KOROlvRoutines.h"
#include "KOROlvSurfaceSupport.h"
#include "KORRevolutionOlv.h"
#include "KORRevolutionSurface.h"
#include "KORRuledOlv.h"
#include "KORSphere.h"
#include "KORSphereOlv.h"
#include "KORTabulatedCylinder.h"
#include "KORTorus.h"
#include "KORTorusOlv.h"
#include "TIE_KORCone.h"
#include "TIE_KORCylinder.h"
#include "TIE_KORElementarySurface.h"
#include "TIE_KORSphere.h"

#include <algorithm>
#include <cmath>
#include <vector>

using KOROlvSurfaceSupport::kNotOffered;
using KOROlvSurfaceSupport::kRefused;
using KOROlvSurfaceSupport::PointAt;
using KOROlvSurfaceSupport::VectorAt;

KORImplementClass(KORElementarySurfaceOlv, CodeExtension, KORGeometryOlv, GeometricObjectsKORVA)
KORImplementTIE(KORElementarySurface, KORElementarySurfaceOlv)
KORImplementClass(KORCylinderOlv, CodeExtension, KORElementarySurfaceOlv, GeometricObjectsKORVA)
KORImplementTIE(KORCylinder, KORCylinderOlv)
KORImplementClass(KORConeOlv, CodeExtension, KORElementarySurfaceOlv, GeometricObjectsKORVA)
KORImplementTIE(KORCone, KORConeOlv)
KORImplementClass(KORSphereOlv, CodeExtension, KORElementarySurfaceOlv, GeometricObjectsKORVA)
KORImplementTIE(KORSphere, KORSphereOlv)

namespace
{
// One initialiser for every extension of "KOR_5_1": the first registered that answers an interface serves
// it, so a surface of revolution, then the general surface, come first whatever order the libraries' files
// are initialised in.
const int legacyElementaryLateTypes =
  (KORDictionary::Instance().AddLateTypeExtension(
     "KOR_5_1", KORElementarySurface::MetaObject(),
     &KOROlvSurfaceSupport::CreateWhereSupported<&KORRevolutionOlv::CreateItself, KORRevolutionSurface>),
   KORDictionary::Instance().AddLateTypeExtension("KOR_5_1", KORElementarySurface::MetaObject(),
                                                  &KOROlvSurfaceSupport::CreateWhereSupported<&KORElementarySurfaceOlv::CreateItself, KORElementarySurface>),
   KORDictionary::Instance().AddLateTypeExtension("KOR_5_1", KORCylinder::MetaObject(),
                                                  &KOROlvSurfaceSupport::CreateWhereSupported<&KORCylinderOlv::CreateItself, KORCylinder>),
   KORDictionary::Instance().AddLateTypeExtension("KOR_5_1", KORCone::MetaObject(),
                                                  &KOROlvSurfaceSupport::CreateWhereSupported<&KORConeOlv::CreateItself, KORCone>),
   KORDictionary::Instance().AddLateTypeExtension("KOR_5_1", KORSphere::MetaObject(),
                                                  &KOROlvSurfaceSupport::CreateWhereSupported<&KORSphereOlv::CreateItself, KORSphere>),
   KORDictionary::Instance().AddLateTypeExtension("KOR_5_1", KORTorus::MetaObject(),
                                                  &KOROlvSurfaceSupport::CreateWhereSupported<&KORTorusOlv::CreateItself, KORTorus>),
   KORDictionary::Instance().AddLateTypeExtension("KOR_5_1", KORRevolutionSurface::MetaObject(),
                                                  &KOROlvSurfaceSupport::CreateWhereSupported<&KORRevolutionOlv::CreateItself, KORRevolutionSurface>),
   KORDictionary::Instance().AddLateTypeExtension("KOR_5_1", KORTabulatedCylinder::MetaObject(),
                                                  &KOROlvSurfaceSupport::CreateWhereSupported<&KORRuledOlv::CreateItself, KORTabulatedCylinder>),
   KORDictionary::Instance().AddLateTypeExtension("KOR_5_2", KORTabulatedCylinder::MetaObject(),
                                                  &KOROlvSurfaceSupport::CreateWhereSupported<&KORRuledOlv::CreateItself, KORTabulatedCylinder>),
   0);

// Words of the canonical block (51) that the getters read, and of the sphere's block.
constexpr int kAxisWords = 12;

bool IsSize(double iValue) { return std::isfinite(iValue) && iValue >= 0.0; }
} // namespace

KORElementarySurfaceOlv::KORElementarySurfaceOlv(KORBaseUnknown* iElementObject)
  : KORSurfaceOlv(iElementObject), _knotsU(3), _knotsV(3)
{
  // One arc of degree 1 per patch of the current limits (the code is not examined: one arc each).
  int startPatches[2] = {1, 1}, endPatches[2] = {1, 1}, code = 0;
  double start[2] = {0, 0}, end[2] = {0, 0};
  yprlel(GetJele(), startPatches, start, endPatches, end, code);
  const long arcsU = std::max(1, endPatches[0] - startPatches[0] + 1);
  const long arcsV = std::max(1, endPatches[1] - startPatches[1] + 1);
  _knotsU.SetUniformKnotVector(1, 0, arcsU, 0.0, 1.0, 0);
  _knotsV.SetUniformKnotVector(1, 0, arcsV, 0.0, 1.0, 0);
}

KORExtensionAdapter* KORElementarySurfaceOlv::CreateItself(KORBaseUnknown* iElementObject)
{
  return new KORElementarySurfaceOlv(iElementObject);
}

void KORElementarySurfaceOlv::ReadBlock(int iBlock, int iCount, double* oValues) const
{
  int code = 0;
  ymrdes(GetJele(), iBlock, iCount, oValues, code);
  if (code)
    RaiseGeometryError(code);
}

void KORElementarySurfaceOlv::WriteWords(int iBlock, int iFirst, int iCount, const double* iValues) const
{
  const int element = GetJele();
  int address = 0, type = 0, subtype = 0, model = 0, code = 0;
  giucnv(element, address, type, subtype, model, code);
  if (code)
    RaiseGeometryError(code);
  int length = 0;
  ypulon(element, iBlock, length, code);
  if (!code && length < iFirst + iCount)
    code = KOROlvCode::BadBlock;
  if (code)
    RaiseGeometryError(code);
  std::vector<double> block(static_cast<size_t>(length));
  ReadBlock(iBlock, length, block.data());
  std::copy_n(iValues, iCount, block.begin() + iFirst);
  int work = 0;
  moddes(address, iBlock, length, block.data(), '1', work, code);
  if (code)
    RaiseGeometryError(code);
}

void KORElementarySurfaceOlv::AxisEnds(KORMathPoint& oP0, KORMathPoint& oP1, double& oLength) const
{
  double block[kAxisWords];
  ReadBlock(51, kAxisWords, block);
  oP0 = PointAt(block + 1), oP1 = PointAt(block + 4);
  oLength = (oP1 - oP0).Norm();
}

KORMathAxis KORElementarySurfaceOlv::GetAxis() const
{
  double block[kAxisWords];
  ReadBlock(51, kAxisWords, block);
  const KORMathPoint p0 = PointAt(block + 1);
  const KORMathDirection third(PointAt(block + 4) - p0);
  const KORMathVector first = VectorAt(block + 9);
  return KORMathAxis(p0, first, third ^ first, third);
}

void KORElementarySurfaceOlv::GetAxis(KORMathAxis& oAxis) const { oAxis = GetAxis(); }

void KORElementarySurfaceOlv::GetAxis(KORMathPoint& oOrigin, KORMathVector& oFirst, KORMathVector& oSecond,
                                      KORMathVector& oThird) const
{
  const KORMathAxis axis = GetAxis();
  oOrigin = axis.GetOrigin();
  oFirst = axis.GetFirstDirection(), oSecond = axis.GetSecondDirection(), oThird = axis.GetThirdDirection();
}

void KORElementarySurfaceOlv::SetOrigin(const KORMathPoint& iOrigin)
{
  const double words[3] = {iOrigin.GetX(), iOrigin.GetY(), iOrigin.GetZ()};
  WriteWords(51, 1, 3, words);
}

KORSurParam KORElementarySurfaceOlv::GetStartLimit() const
{
  double limits[2];
  ReadBlock(52, 2, limits);
  return CreateParam(limits[0], 1L, 0.0, 1L);
}

KORSurParam KORElementarySurfaceOlv::GetEndLimit() const
{
  double limits[2];
  ReadBlock(52, 2, limits);
  KORMathPoint p0, p1;
  double length = 0.0;
  AxisEnds(p0, p1, length);
  return CreateParam(limits[1], 1L, length, 1L);
}

KORSurLimits KORElementarySurfaceOlv::GetLimits() const
{
  return KORSurLimits(GetStartLimit(), GetEndLimit(), KORVerifyOrder);
}

KORSurLimits KORElementarySurfaceOlv::GetInternalLimits(long, long) const { return GetLimits(); }

void KORElementarySurfaceOlv::GetStartLimit(KORSurParam&) const {}
void KORElementarySurfaceOlv::GetEndLimit(KORSurParam&) const {}
void KORElementarySurfaceOlv::GetLimits(KORSurLimits&) const {}
void KORElementarySurfaceOlv::GetInternalLimits(long, long, KORSurLimits&) const {}

const KORSurface* KORElementarySurfaceOlv::GetGeometricRep() const { return QuerySurface(KORSurface::ClassId()); }

KORSurLimits KORElementarySurfaceOlv::MonoPatchLimits(double iHighU, double iHighV) const
{
  return KORSurLimits({0.0, 1}, {0.0, 1}, {iHighU, 1}, {iHighV, 1}, &_monoPatch, KORVerifyOrder);
}

// Cylinder.

KORExtensionAdapter* KORCylinderOlv::CreateItself(KORBaseUnknown* iElementObject)
{
  return new KORCylinderOlv(iElementObject);
}

int KORCylinderOlv::IsATypeOf(unsigned int iTypeCode) const
{
  return iTypeCode == 1 || iTypeCode == 0x6000002 || iTypeCode == 0x6050004 || iTypeCode == 0x6051005 ? 1 : 0;
}

double KORCylinderOlv::GetRadius() const
{
  double block[kAxisWords];
  ReadBlock(51, kAxisWords, block);
  return block[7];
}

double KORCylinderOlv::GetEndLength() const
{
  KORMathPoint p0, p1;
  double length = 0.0;
  AxisEnds(p0, p1, length);
  return length;
}

double KORCylinderOlv::GetEndAngle() const { return KOR2PI; }

void KORCylinderOlv::SetRadius(double iRadius)
{
  if (!IsSize(iRadius))
    RaiseGeometryError(kRefused);
  WriteWords(51, 7, 1, &iRadius);
}

void KORCylinderOlv::SetLength(double iStartLength, double iEndLength)
{
  if (!std::isfinite(iStartLength) || !std::isfinite(iEndLength))
    RaiseGeometryError(kRefused);
  KORMathPoint p0, p1;
  double length = 0.0;
  AxisEnds(p0, p1, length);
  const KORMathDirection d(p1 - p0);
  const KORMathPoint q0 = p0 + iStartLength * d, q1 = p1 + iEndLength * d;
  const double words[6] = {q0.GetX(), q0.GetY(), q0.GetZ(), q1.GetX(), q1.GetY(), q1.GetZ()};
  WriteWords(51, 1, 6, words);
}

void KORCylinderOlv::SetAngle(double, double) { RaiseGeometryError(kNotOffered); }

KORSurLimits KORCylinderOlv::GetMaxLimits() const { return MonoPatchLimits(KOR2PI, GetEndLength()); }

const KORSurface* KORCylinderOlv::GetGeometricRep() const { return QuerySurface(KORCylinder::ClassId()); }

// Cone.

KORExtensionAdapter* KORConeOlv::CreateItself(KORBaseUnknown* iElementObject) { return new KORConeOlv(iElementObject); }

int KORConeOlv::IsATypeOf(unsigned int iTypeCode) const
{
  return iTypeCode == 1 || iTypeCode == 0x6000002 || iTypeCode == 0x6050004 || iTypeCode == 0x6053005 ? 1 : 0;
}

void KORConeOlv::Radii(double& oR0, double& oR1, double& oHeight) const
{
  double block[kAxisWords];
  ReadBlock(51, kAxisWords, block);
  oR0 = block[7], oR1 = block[8];
  oHeight = (PointAt(block + 4) - PointAt(block + 1)).Norm();
}

double KORConeOlv::GetStartRadius() const
{
  double r0 = 0, r1 = 0, h = 0;
  Radii(r0, r1, h);
  return r0;
}

double KORConeOlv::GetSemiAngle() const
{
  double r0 = 0, r1 = 0, h = 0;
  Radii(r0, r1, h);
  return std::atan(std::fabs(r0 - r1) / h);
}

double KORConeOlv::GetEndRuleLength() const
{
  double r0 = 0, r1 = 0, h = 0;
  Radii(r0, r1, h);
  return std::sqrt(h * h + (r0 - r1) * (r0 - r1));
}

KORMathPoint KORConeOlv::GetApex() const
{
  double r0 = 0, r1 = 0, h = 0;
  Radii(r0, r1, h);
  KORMathPoint p0, p1;
  AxisEnds(p0, p1, h);
  const KORMathVector t = GetAxis().GetThirdDirection();
  if (std::fabs(r0 - r1) <= 1e-15)
    return p1 - 5000.0 * t;
  if (r0 >= r1)
    return p0 + (r0 * h / (r0 - r1)) * t;
  return p1 - (r1 * h / (r1 - r0)) * t;
}

double KORConeOlv::GetEndAngle() const { return KOR2PI; }

KORSurLimits KORConeOlv::GetMaxLimits() const
{
  double r0 = 0, r1 = 0, h = 0;
  Radii(r0, r1, h);
  return MonoPatchLimits(KOR2PI, h);
}

const KORSurface* KORConeOlv::GetGeometricRep() const { return QuerySurface(KORCone::ClassId()); }

// Sphere.

KORExtensionAdapter* KORSphereOlv::CreateItself(KORBaseUnknown* iElementObject)
{
  return new KORSphereOlv(iElementObject);
}

int KORSphereOlv::IsATypeOf(unsigned int iTypeCode) const
{
  return iTypeCode == 1 || iTypeCode == 0x6000002 || iTypeCode == 0x6050004 || iTypeCode == 0x6052005 ? 1 : 0;
}

KORMathAxis KORSphereOlv::GetAxis() const
{
  double block[kAxisWords];
  ReadBlock(51, kAxisWords, block);
  const KORMathDirection third(VectorAt(block + 6));
  const KORMathVector first = VectorAt(block + 9);
  return KORMathAxis(PointAt(block + 1), first, third ^ first, third);
}

void KORSphereOlv::SetOrigin(const KORMathPoint& iOrigin)
{
  const double words[3] = {iOrigin.GetX(), iOrigin.GetY(), iOrigin.GetZ()};
  WriteWords(51, 1, 3, words);
}

double KORSphereOlv::GetRadius() const
{
  double block[kAxisWords];
  ReadBlock(51, kAxisWords, block);
  return block[4];
}

void KORSphereOlv::SetRadius(double iRadius)
{
  if (!IsSize(iRadius))
    RaiseGeometryError(kRefused);
  const double words[2] = {iRadius, iRadius};
  WriteWords(51, 4, 2, words);
}

KORSurParam KORSphereOlv::GetStartLimit() const
{
  double limits[4];
  ReadBlock(52, 4, limits);
  return CreateParam(limits[0], 1L, limits[2], 1L);
}

KORSurParam KORSphereOlv::GetEndLimit() const
{
  double limits[4];
  ReadBlock(52, 4, limits);
  return CreateParam(limits[1], 1L, limits[3], 1L);
}

double KORSphereOlv::GetMeridianStartAngle() const { return GetStartLimit().GetParamU(); }
double KORSphereOlv::GetMeridianEndAngle() const { return GetEndLimit().GetParamU(); }
double KORSphereOlv::GetParallelStartAngle() const { return GetStartLimit().GetParamV() - KORPI / 2.0; }
double KORSphereOlv::GetParallelEndAngle() const { return GetEndLimit().GetParamV() - KORPI / 2.0; }

KORSurLimits KORSphereOlv::GetMaxLimits() const { return MonoPatchLimits(KOR2PI, KORPI); }

const KORSurface* KORSphereOlv::GetGeometricRep() const { return QuerySurface(KORSphere::ClassId()); }
