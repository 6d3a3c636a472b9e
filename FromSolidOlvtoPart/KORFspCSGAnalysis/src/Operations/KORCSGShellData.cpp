#include "Operations/KORCSGShellData.h"

#include "KORMathConstants.h"

#include <cmath>
#include <utility>

KORCSGShellData KORCSGShellData::Make(double iOffset1, double iOffset2, std::vector<int> iRemovedFaces, int iFaceCount,
                                      int iConstraints)
{
  KORCSGShellData data;
  data.thickness1 = iOffset1 <= iOffset2 ? iOffset1 : iOffset2;
  data.thickness2 = iOffset1 <= iOffset2 ? iOffset2 : iOffset1;
  data.removedFaces = std::move(iRemovedFaces);
  data.faceCount = iFaceCount;
  data.constraints = iConstraints;
  return data;
}

KORCSGShellData::Verdict KORCSGShellData::Check() const
{
  if (constraints != 0)
    return {2, "ShellConstraints"};
  return {};
}

int KORCSGShellData::SideCode(int iNumsur) const
{
  if (faceCount == 0 || removedFaces.empty())
    return 0;
  if (thickness2 > KORSqrtEpsg && std::fabs(thickness1) < KORSqrtEpsg)
    return 2;
  if (thickness1 < KORSqrtEpsg && std::fabs(thickness2) < KORSqrtEpsg)
    return 1;
  const int kept = faceCount - static_cast<int>(removedFaces.size());
  return iNumsur <= kept ? 1 : 2;
}
