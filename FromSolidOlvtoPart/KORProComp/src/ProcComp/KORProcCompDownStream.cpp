#include "KORProcCompOlvPrim.h"

#include "KOROlvRoutines.h"

#include <cstdint>
#include <vector>

namespace
{
// Subtypes of the primitives a history line consumes, and of those only certain operations keep.
bool IsConsumedKind(int iSubtype)
{
  switch (iSubtype)
  {
  case 3: case 4: case 5: case 7: case 8: case 9: case 10: case 11: case 12: case 18: case 24: case 26: case 28:
  case 30: case 32: case 34: case 40: case 44:
    return true;
  default:
    return false;
  }
}

bool IsSolidPrimitiveKind(int iSubtype)
{
  switch (iSubtype)
  {
  case 3: case 4: case 5: case 7: case 8: case 9: case 10: case 11: case 24:
    return true;
  default:
    return false;
  }
}

// More lines than this is no history the legacy model holds.
constexpr int MostHistoryLines = 1 << 20;
} // namespace

int KORProcCompOlvPrim::GetDownStreamOperator(int iSolid, int iPrimitive)
{
  if (iPrimitive <= 0)
    return 0;
  int element = 0, code = 0;
  lecpa2(iSolid, iPrimitive, element, code);
  if (code != 0)
    return 0;
  int type = -1, subtype = -1;
  lectyp(element, type, subtype);
  if (!IsConsumedKind(subtype))
    return 0;
  int lines = 0;
  csgllh(iSolid, lines, code);
  if (code != 0 || lines <= 0 || lines > MostHistoryLines)
    return 0;
  std::vector<int32_t> history(3 * static_cast<size_t>(lines));
  csglhi(iSolid, lines, history.data(), code);
  if (code != 0)
    return 0;
  int noted = 0;
  for (int i = 0; i < lines; ++i)
  {
    const int32_t operation = history[3 * static_cast<size_t>(i)];
    const int32_t first = history[3 * static_cast<size_t>(i) + 1];
    const int32_t second = history[3 * static_cast<size_t>(i) + 2];
    if (first == iPrimitive)
      break;
    if (second != iPrimitive)
      continue;
    if (subtype == 12 || subtype == 18)
    {
      if (operation != 1 && operation != 101)
        break;
      noted = -(i + 1);
      continue;
    }
    if (!IsSolidPrimitiveKind(subtype) || operation == 1 || operation == 3 || operation == 101 || operation == 103)
      noted = -(i + 1);
    break;
  }
  return noted;
}
