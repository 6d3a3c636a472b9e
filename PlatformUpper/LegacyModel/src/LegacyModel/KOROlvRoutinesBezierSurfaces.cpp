#include "KOROlvRoutines.h"

#include "KOROlvCurveGeometry.h"
#include "KOROlvDerived.h"
#include "KOROlvRoutineSupport.h"
#include "KOROlvSurfaceGeometry.h"

#include <algorithm>

namespace
{
constexpr int kPatchCapacity = 16;

// The patch grid of a Bezier patch grid element; null with the code set otherwise (BadShape for a
// surface of type 5 that has no patches, a canonical one).
const KOROlvDerived* PatchGrid(int iModel, int iElement, int& oCode)
{
  const KOROlvElement* element = KOROlvElementOf(iModel, iElement, oCode);
  if (!element)
    return nullptr;
  if (KOROlvTypeOf(*element) != 5)
  {
    oCode = KOROlvCode::WrongType;
    return nullptr;
  }
  if (element->subtype != 2)
  {
    oCode = KOROlvCode::BadShape;
    return nullptr;
  }
  return KOROlvModel::Instance().GetDerived(*element, oCode);
}

// Degree of each direction: the pole count of a patch less one.
void Degrees(const KOROlvDerived& iGrid, long& oDegreeU, long& oDegreeV)
{
  oDegreeU = iGrid.grids.front().polesU - 1;
  oDegreeV = iGrid.grids.front().polesV - 1;
}

// Pole (a, b) of patch (pu, pv), both from 0, as a point.
const double* PatchPole(const KOROlvDerived& iGrid, long iPatchU, long iPatchV, long iA, long iB)
{
  const KOROlvPoleGrid& patch = iGrid.grids[static_cast<size_t>(iPatchV * iGrid.patchesU + iPatchU)];
  return patch.homogeneous.data() + 4 * (iA * patch.polesV + iB);
}
} // namespace

void gslnsf(const int& iModel, const int& iElement, int& oMissing, int& oPolesU, int& oPolesV, int& oDegreeU,
            int& oKnotsU, int& oDistinctU, int& oDegreeV, int& oKnotsV, int& oDistinctV, int& oCode)
{
  if (KOROlvInjected("gslnsf", oCode))
    return;
  const KOROlvDerived* grid = PatchGrid(iModel, iElement, oCode);
  if (!grid)
  {
    if (oCode == KOROlvCode::BadShape)
      oMissing = 1;
    return;
  }
  long degreeU = 0, degreeV = 0;
  Degrees(*grid, degreeU, degreeV);
  oMissing = 0;
  oDegreeU = static_cast<int>(degreeU), oDegreeV = static_cast<int>(degreeV);
  oPolesU = static_cast<int>(grid->patchesU * degreeU + 1), oPolesV = static_cast<int>(grid->patchesV * degreeV + 1);
  oKnotsU = oPolesU + oDegreeU + 1, oKnotsV = oPolesV + oDegreeV + 1;
  oDistinctU = static_cast<int>(grid->patchesU + 1), oDistinctV = static_cast<int>(grid->patchesV + 1);
}

void gssbsf(const int& iModel, const int& iElement, const int&, const int&, int& oCode)
{
  if (KOROlvInjected("gssbsf", oCode))
    return;
  PatchGrid(iModel, iElement, oCode);
}

void gssnsf(const int& iModel, const int& iElement, const int& iPolesU, const int& iPolesV, const int& iKnotsU,
            const int& iDistinctU, const int& iKnotsV, const int& iDistinctV, double* oPoles, double* oKnotsU,
            int* oIndicesU, double* oKnotsV, int* oIndicesV, int& oCode)
{
  if (KOROlvInjected("gssnsf", oCode))
    return;
  const KOROlvDerived* grid = PatchGrid(iModel, iElement, oCode);
  if (!grid)
    return;
  long degreeU = 0, degreeV = 0;
  Degrees(*grid, degreeU, degreeV);
  const long polesU = grid->patchesU * degreeU + 1, polesV = grid->patchesV * degreeV + 1;
  if (iPolesU != polesU || iPolesV != polesV || iKnotsU != polesU + degreeU + 1 || iKnotsV != polesV + degreeV + 1 ||
      iDistinctU != grid->patchesU + 1 || iDistinctV != grid->patchesV + 1 || !oPoles || !oKnotsU || !oIndicesU ||
      !oKnotsV || !oIndicesV)
  {
    oCode = KOROlvCode::BufferTooSmall;
    return;
  }
  struct Direction
  {
    long patches, degree;
    double* knots;
    int* indices;
  };
  for (const Direction& d : {Direction{grid->patchesU, degreeU, oKnotsU, oIndicesU},
                             Direction{grid->patchesV, degreeV, oKnotsV, oIndicesV}})
  {
    long at = 0;
    for (long k = 0; k <= d.patches; ++k)
    {
      const long multiplicity = k == 0 || k == d.patches ? d.degree + 1 : d.degree;
      for (long m = 0; m < multiplicity; ++m)
        d.knots[at++] = static_cast<double>(k);
      d.indices[k] = static_cast<int>(at);
    }
  }
  for (long j = 0; j < polesV; ++j)
    for (long i = 0; i < polesU; ++i)
    {
      const long pu = std::min(i / degreeU, grid->patchesU - 1), pv = std::min(j / degreeV, grid->patchesV - 1);
      const double* pole = PatchPole(*grid, pu, pv, i - pu * degreeU, j - pv * degreeV);
      double* out = oPoles + 3 * (j * polesU + i);
      out[0] = pole[0], out[1] = pole[1], out[2] = pole[2];
    }
}

void gsoimh(const int& iModel, const int& iElement, const int& iPatchU, const int& iPatchV, double* oPoints,
            int& oCountU, int& oCountV, int& oCode)
{
  if (KOROlvInjected("gsoimh", oCode))
    return;
  const KOROlvDerived* grid = PatchGrid(iModel, iElement, oCode);
  if (!grid)
    return;
  int startPatches[2], endPatches[2];
  double start[2], end[2];
  if ((oCode =
           KOROlvSurfaceLimits(*KOROlvModel::Instance().FindElement(iElement), startPatches, start, endPatches, end)))
    return;
  const long pu = static_cast<long>(startPatches[0]) + iPatchU - 2,
             pv = static_cast<long>(startPatches[1]) + iPatchV - 2;
  if (iPatchU < 1 || iPatchV < 1 || pu >= grid->patchesU || pv >= grid->patchesV)
  {
    oCode = KOROlvCode::BadIndex;
    return;
  }
  long degreeU = 0, degreeV = 0;
  Degrees(*grid, degreeU, degreeV);
  if (!oPoints || degreeU + 1 > kPatchCapacity || degreeV + 1 > kPatchCapacity)
  {
    oCode = KOROlvCode::BufferTooSmall;
    return;
  }
  for (long b = 0; b <= degreeV; ++b)
    for (long a = 0; a <= degreeU; ++a)
    {
      const double* pole = PatchPole(*grid, pu, pv, a, b);
      double* out = oPoints + 3 * (a + kPatchCapacity * b);
      out[0] = pole[0], out[1] = pole[1], out[2] = pole[2];
    }
  oCountU = static_cast<int>(degreeU + 1), oCountV = static_cast<int>(degreeV + 1);
}

void gstisf(const int&, const int& iElement, int& oKind, int& oCode)
{
  if (KOROlvInjected("gstisf", oCode))
    return;
  const KOROlvElement* element = KOROlvAnyElement(iElement, oCode);
  if (!element)
    return;
  if (KOROlvTypeOf(*element) != 5 || element->subtype != 2)
  {
    oCode = KOROlvCode::WrongType;
    return;
  }
  int kind = 0, alongU = 0;
  double rule[3];
  if (!(oCode = KOROlvRuledKind(*element, kind, alongU, rule)))
    oKind = kind;
}
