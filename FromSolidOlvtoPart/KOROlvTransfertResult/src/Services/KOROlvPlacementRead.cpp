#include "KOROlvPlacementRead.h"

#include "KORCSGError.h"
#include "KOROlvModel.h"
#include "KOROlvRoutines.h"

#include <algorithm>
#include <cmath>

void KOROlvReadPlacement(int iElement, int iKind, double oValues[12])
{
  constexpr int count = 12;
  int offset = 0, length = 0;
  adresc(iElement, iKind, offset, length);
  if (offset == 0 || length < count)
    KORCSGRaiseImpossible();
  const KOROlvDataAreas& areas = KOROlvModel::Instance().GetDataAreas();
  const long long first = static_cast<long long>(areas.decale[8]) + offset - 1;
  if (first < 0 || first + count > static_cast<long long>(areas.data.size()))
    KORCSGRaiseImpossible();
  const double* values = areas.data.data() + first;
  if (!std::all_of(values, values + count, [](double iValue) { return std::isfinite(iValue); }))
    KORCSGRaiseImpossible();
  std::copy_n(values, count, oValues);
}
