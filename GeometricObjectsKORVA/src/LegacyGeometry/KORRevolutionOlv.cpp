#include "KORRevolutionOlv.h"

#include "KORMathDirection.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"
#include "KOROlvCodes.h"
#include "KOROlvRoutines.h"
#include "KOROlvSurfaceSupport.h"
#include "KORRevolutionSurface.h"
#include "KORTorusOlv.h"
#include "TIE_KORElementarySurface.h"
#include "TIE_KORRevolutionSurface.h"

#include <cmath>

KORImplementClass(KORRevolutionOlv, CodeExtension, KORElementarySurfaceOlv, GeometricObjectsKORVA)
KORImplementTIE(KORRevolutionSurface, KORRevolutionOlv)
// A surface of revolution asked as an elementary surface answers as itself: the general class reads the
// canonical block of the other kinds.
KORImplementTIE(KORElementarySurface, KORRevolutionOlv)

using KOROlvSurfaceSupport::kNotOffered;
using KOROlvSurfaceSupport::PointAt;
using KOROlvSurfaceSupport::VectorAt;

namespace
{
// The canonical block of a surface of revolution: A (words 1-3), D (4-6), P (7-9), end angle (10).
constexpr int kRevolutionBlock = 16;
constexpr int kRevolutionWordsRead = 11;
} // namespace

KORExtensionAdapter* KORRevolutionOlv::CreateItself(KORBaseUnknown* iElementObject)
{
  return new KORRevolutionOlv(iElementObject);
}

int KORRevolutionOlv::IsATypeOf(unsigned int iTypeCode) const
{
  return iTypeCode == 1 || iTypeCode == 0x6000002 || iTypeCode == 0x60a0004 ? 1 : 0;
}

namespace
{
// The words of the canonical block that the class reads, every one there and finite.
void ReadRevolutionBlock(const KORRevolutionOlv& iSurface, int iElement, double* oBlock)
{
  int count = 0, code = 0;
  bmcano(iElement, oBlock, kRevolutionBlock, count, code);
  if (!code && count < kRevolutionWordsRead)
    code = KOROlvCode::BadBlock;
  for (int i = 0; !code && i < kRevolutionWordsRead; ++i)
    if (!std::isfinite(oBlock[i]))
      code = KOROlvCode::NotFinite;
  if (code)
    iSurface.RaiseGeometryError(code);
}
} // namespace

KORMathAxis KORRevolutionOlv::GetAxis() const
{
  double block[kRevolutionBlock] = {};
  ReadRevolutionBlock(*this, GetJele(), block);
  const KORMathPoint origin = PointAt(block + 7);
  const KORMathVector axis = VectorAt(block + 4);
  const KORMathVector offAxis = PointAt(block + 1) - origin;
  const double length = axis.Norm();
  // The part of A - P across the axis gives the first direction; a point on the axis gives none.
  const KORMathVector across = length > 0.0 ? offAxis - ((offAxis * axis) / (length * length)) * axis : offAxis;
  if (!(length > 0.0) || !(across.Norm() > 1e-12 * std::max(1.0, offAxis.Norm())))
    RaiseGeometryError(KOROlvCode::BadShape);
  const KORMathDirection third(axis), first(across);
  return KORMathAxis(origin, first, third ^ first, third);
}

void KORRevolutionOlv::GetAxis(KORMathAxis&) const { RaiseGeometryError(kNotOffered); }

void KORRevolutionOlv::GetAxis(KORMathPoint&, KORMathVector&, KORMathVector&, KORMathVector&) const
{
  RaiseGeometryError(kNotOffered);
}

KORCurve* KORRevolutionOlv::GetProfile() const
{
  int curve = 0, code = 0;
  gsctis(GetMnum(), GetJele(), 0, 1, 0.0, curve, code);
  if (code)
    RaiseGeometryError(code);
  return KOROlvSurfaceSupport::BindNewBezierCurve(GetMnum(), curve);
}

double KORRevolutionOlv::GetEnd() const
{
  double block[kRevolutionBlock] = {};
  ReadRevolutionBlock(*this, GetJele(), block);
  return block[10];
}

void KORRevolutionOlv::GetProfileLimits(KORCrvLimits&) const { RaiseGeometryError(kNotOffered); }
void KORRevolutionOlv::Set(KORCurve*, const KORCrvLimits&, const KORMathAxis&, const double&, const double&)
{
  RaiseGeometryError(kNotOffered);
}
void KORRevolutionOlv::Extrapolation(const long&, const long&) { RaiseGeometryError(kNotOffered); }
void KORRevolutionOlv::SetProfile(KORCurve*) { RaiseGeometryError(kNotOffered); }
void KORRevolutionOlv::SetAxis(KORMathAxis) { RaiseGeometryError(kNotOffered); }
void KORRevolutionOlv::SetStart(double) { RaiseGeometryError(kNotOffered); }
void KORRevolutionOlv::SetEnd(double) { RaiseGeometryError(kNotOffered); }

KORSurParam KORRevolutionOlv::GetStartLimit() const { return GetSurfaceStartLimit(GetJele(), this); }
KORSurParam KORRevolutionOlv::GetEndLimit() const { return GetSurfaceEndLimit(GetJele(), this); }

const KORSurface* KORRevolutionOlv::GetGeometricRep() const { return QuerySurface(KORRevolutionSurface::ClassId()); }
