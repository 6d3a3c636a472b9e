#include "KORCSGPlane.h"

#include "KORCSGError.h"
#include "KORCSGSolid.h"
#include "KORCSGTrace.h"
#include "Services/KORCSGLegacyBlocks.h"
#include "KOROlvSolidBlocks.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

KORImplementClass(KORCSGPlane, DataExtension, KORCSGDatum, FromSolidOlvtoPart)

namespace
{
// The plane record of a plane primitive: its orientation word at byte 4 and its axis (nine values by
// rows whose columns are the origin and two directions) from byte 8.
struct KORCSGPlaneRecord
{
  int16_t orientation = 0;
  double axis[9] = {};
};

constexpr size_t KORCSGPlaneOrientationAt = 4;
constexpr size_t KORCSGPlaneAxisAt = 8;
constexpr size_t KORCSGPlaneRecordBytes = KORCSGPlaneAxisAt + 9 * sizeof(double);

// Reads the record within the block's length; a missing or short block, or an axis value that is not
// finite, raises "Impossible".
KORCSGPlaneRecord KORCSGReadPlaneRecord(int iElement)
{
  const KORCSGLegacyBlock block = KORCSGLocateBlock(iElement, KOROlvBlock::Visual);
  if (!block || static_cast<size_t>(block.GetByteLength()) < KORCSGPlaneRecordBytes)
    KORCSGRaiseImpossible();
  KORCSGPlaneRecord record;
  record.orientation = block.Read<int16_t>(KORCSGPlaneOrientationAt);
  block.ReadBytes(KORCSGPlaneAxisAt, sizeof record.axis, record.axis);
  for (double value : record.axis)
    if (!std::isfinite(value))
      KORCSGRaiseImpossible();
  return record;
}

double KORCSGDeterminant3x3(const double* iCoefficients)
{
  // The matrix by columns; the determinant does not depend on it.
  const double* c = iCoefficients;
  return c[0] * (c[4] * c[8] - c[7] * c[5]) - c[3] * (c[1] * c[8] - c[7] * c[2]) + c[6] * (c[1] * c[5] - c[4] * c[2]);
}
} // namespace

KORCSGPlane::KORCSGPlane(int iJele, KORCSGSolid* iSolid) : KORCSGDatum(iJele, iSolid) {}

KORCSGPlane::KORCSGPlane(int iJele, KORCSGSolid* iSolid, int iElement) : KORCSGDatum(iJele, iSolid, iElement) {}

KORCSGPlane::~KORCSGPlane() = default;

int KORCSGPlane::Migre(int iPolarity)
{
  CSGTrace._traputl(" ----> KORCSGPlane::Migre ", iPolarity, '\n');
  int result = 0;
  MakeModelCurrent();
  KORCSGPlaneRecord record = KORCSGReadPlaneRecord(GetAddressOlv());
  double transformation[12] = {};
  if (GetITra() != 0 && GetTraValues() != nullptr)
    std::copy(GetTraValues(), GetTraValues() + 12, transformation);
  const KORISpecObject_var plane = CreatePlanSpec(record.axis, 0, transformation, GetITra());
  if (plane != nullptr)
  {
    PutResult(plane);
    result = 1;
  }
  CSGTrace._traputl(" <---- KORCSGPlane::Migre ", result, '\n');
  GetSolid()->Increment();
  return result;
}

int KORCSGPlane::IsNegativeSide()
{
  MakeModelCurrent();
  const KORCSGPlaneRecord record = KORCSGReadPlaneRecord(GetAddressOlv());
  double determinant = 1.0;
  if (GetITra() != 0)
  {
    if (GetTraValues() == nullptr)
      KORCSGRaiseImpossible();
    determinant = KORCSGDeterminant3x3(GetTraValues());
    if (!std::isfinite(determinant))
      KORCSGRaiseImpossible();
  }
  return determinant * record.orientation < 0.0 ? 1 : 0;
}
