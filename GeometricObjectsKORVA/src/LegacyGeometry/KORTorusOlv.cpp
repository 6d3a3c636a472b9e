#include "KORTorusOlv.h"

#include "KORMathConstants.h"
#include "KOROlvModel.h"
#include "KOROlvRoutines.h"
#include "KOROlvSurfaceSupport.h"
#include "KORTorus.h"
#include "TIE_KORTorus.h"

#include <algorithm>

KORImplementClass(KORTorusOlv, CodeExtension, KORElementarySurfaceOlv, GeometricObjectsKORVA)
KORImplementTIE(KORTorus, KORTorusOlv)

namespace
{
// The canonical block's capacity that the torus reads: the frame, the radii and the four angles.
constexpr int kTorusBlock = 16;
// A legacy description block that cannot be located.
constexpr int kNoCanonicalBlock = 27;
} // namespace

int bmcano(const int& iElement, double* oBlock, const int& iCapacity, int& oCount, int& oCode)
{
  oCount = 0;
  int address = 0;
  giucnz(iElement, address, oCode);
  if (oCode)
    return 1;
  int offset = 0, length = 0;
  if (adres1(address, 51, offset, length) == 1)
  {
    oCode = kNoCanonicalBlock;
    return 1;
  }
  const KOROlvDataAreas& areas = KOROlvModel::Instance().GetDataAreas();
  const long long first = static_cast<long long>(areas.decale[8]) + offset - 1;
  const long long available = static_cast<long long>(areas.data.size()) - first;
  if (first < 0 || length < 0 || available < length || !oBlock)
  {
    oCode = kNoCanonicalBlock;
    return 1;
  }
  oCount = std::min(length, std::max(0, iCapacity));
  std::copy_n(areas.data.begin() + first, oCount, oBlock);
  return 0;
}

KORExtensionAdapter* KORTorusOlv::CreateItself(KORBaseUnknown* iElementObject)
{
  return new KORTorusOlv(iElementObject);
}

int KORTorusOlv::IsATypeOf(unsigned int iTypeCode) const
{
  return iTypeCode == 1 || iTypeCode == 0x6000002 || iTypeCode == 0x6050004 || iTypeCode == 0x6054005 ? 1 : 0;
}

KORTorusOlv::Canonical KORTorusOlv::Decode() const
{
  double block[kTorusBlock] = {};
  int count = 0, code = 0;
  bmcano(GetJele(), block, kTorusBlock, count, code);
  if (code)
    RaiseGeometryError(code);
  Canonical canonical{};
  ynqccm(block, count, canonical.origin, canonical.directions, canonical.values, canonical.angles, code);
  if (code)
    RaiseGeometryError(code);
  return canonical;
}

KORMathAxis KORTorusOlv::GetAxis() const
{
  const Canonical c = Decode();
  using KOROlvSurfaceSupport::VectorAt;
  return KORMathAxis(KOROlvSurfaceSupport::PointAt(c.origin), VectorAt(c.directions), VectorAt(c.directions + 3),
                     VectorAt(c.directions + 6));
}

double KORTorusOlv::GetMajorRadius() const { return Decode().values[1]; }
double KORTorusOlv::GetMinorRadius() const { return Decode().values[2]; }
double KORTorusOlv::GetMajorStartAngle() const { return Decode().angles[0]; }
double KORTorusOlv::GetMajorEndAngle() const { return Decode().angles[1]; }
double KORTorusOlv::GetMinorStartAngle() const { return Decode().angles[2]; }
double KORTorusOlv::GetMinorEndAngle() const { return Decode().angles[3]; }

KORSurParam KORTorusOlv::GetStartLimit() const
{
  const Canonical c = Decode();
  return CreateParam(c.angles[0], 1L, c.angles[2], 1L);
}

KORSurParam KORTorusOlv::GetEndLimit() const
{
  const Canonical c = Decode();
  return CreateParam(c.angles[1], 1L, c.angles[3], 1L);
}

double KORTorusOlv::GetVScale() const { RaiseGeometryError(KOROlvSurfaceSupport::kNotOffered); }
void KORTorusOlv::SetVScale(double) { RaiseGeometryError(KOROlvSurfaceSupport::kNotOffered); }

KORSurLimits KORTorusOlv::GetMaxLimits() const { return MonoPatchLimits(KOR2PI, KOR2PI); }

const KORSurface* KORTorusOlv::GetGeometricRep() const { return QuerySurface(KORTorus::ClassId()); }
