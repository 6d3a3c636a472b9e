#include "KORTOVTypeCodes.h"

namespace
{
constexpr unsigned int LevelMasks[8] = {0x00000000u, 0xF0000000u, 0xFF000000u, 0xFFF00000u,
                                        0xFFFF0000u, 0xFFFFF000u, 0xFFFFFF00u, 0xFFFFFFF0u};

struct NamedCode
{
  unsigned int code;
  const char* name;
};

constexpr NamedCode FamilyNames[] = {
  {KORCurveType, "KORCurveType"},
  {KOREdgeCurveType, "KOREdgeCurveType"},
  {KORIntCurveType, "KORIntCurveType"},
  {KORSimCurveType, "KORSimCurveType"},
  {KORPCurveType, "KORPCurveType"},
  {KORMacroPointType, "KORMacroPointType"},
  {KORPointOnCurveType, "KORPointOnCurveType"},
  {KORPointOnSurfaceType, "KORPointOnSurfaceType"},
  {KORSurfaceType, "KORSurfaceType"},
  {KORCellType, "KORCellType"},
  {KORDomainType, "KORDomainType"},
};
} // namespace

int KORTOVIsATypeOf(unsigned int iOwnCode, unsigned int iQueryCode)
{
  const unsigned int level = iQueryCode & 0xFu;
  if (level >= sizeof(LevelMasks) / sizeof(LevelMasks[0]))
    return 0;
  const unsigned int mask = LevelMasks[level];
  return (iQueryCode & mask) == (iOwnCode & mask) ? 1 : 0;
}

const char* KORTOVTypeCodeName(unsigned int iCode)
{
  for (const NamedCode& named : FamilyNames)
    if (named.code == iCode)
      return named.name;
  return nullptr;
}
