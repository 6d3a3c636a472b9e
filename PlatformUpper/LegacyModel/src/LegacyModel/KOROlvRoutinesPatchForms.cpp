#include "KOROlvRoutines.h"

#include "KOROlvCurveGeometry.h"
#include "KOROlvDerived.h"
#include "KOROlvRoutineSupport.h"

#include <algorithm>

namespace
{
// The Bezier-structured knots of one direction: 0 .. patches, ends of multiplicity degree + 1, inner
// ones of multiplicity degree.
void NurbsFormPatchKnots(long iPatches, long iDegree, double* oValues, int* oIndices)
{
  int index = 0;
  for (long knot = 0; knot <= iPatches; ++knot)
  {
    const long copies = knot == 0 || knot == iPatches ? iDegree + 1 : iDegree;
    for (long copy = 0; copy < copies; ++copy)
      oValues[index++] = static_cast<double>(knot);
    oIndices[knot] = index;
  }
}

// The derived form of a Bezier patch grid; null with the code set otherwise (BadShape for a surface
// without a form).
const KOROlvDerived* NurbsFormPatchGrid(const int& iModel, const int& iElement, int& oCode)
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
} // namespace

void gslnsf(const int& iModel, const int& iElement, int& oMissing, int& oPolesU, int& oPolesV, int& oDegreeU,
            int& oKnotsU, int& oDistinctU, int& oDegreeV, int& oKnotsV, int& oDistinctV, int& oCode)
{
  if (KOROlvInjected("gslnsf", oCode))
    return;
  const KOROlvDerived* derived = NurbsFormPatchGrid(iModel, iElement, oCode);
  if (!derived)
  {
    if (oCode == KOROlvCode::BadShape)
      oMissing = 1;
    return;
  }
  const long degreeU = derived->grids[0].polesU - 1, degreeV = derived->grids[0].polesV - 1;
  oMissing = 0;
  oDegreeU = static_cast<int>(degreeU);
  oDegreeV = static_cast<int>(degreeV);
  oPolesU = static_cast<int>(derived->patchesU * degreeU + 1);
  oPolesV = static_cast<int>(derived->patchesV * degreeV + 1);
  oKnotsU = oPolesU + oDegreeU + 1;
  oKnotsV = oPolesV + oDegreeV + 1;
  oDistinctU = static_cast<int>(derived->patchesU + 1);
  oDistinctV = static_cast<int>(derived->patchesV + 1);
}

void gssnsf(const int& iModel, const int& iElement, const int& iPolesU, const int& iPolesV, double* oPoles,
            const int& iKnotsU, double* oKnotValuesU, const int& iDistinctU, int* oKnotIndicesU, const int& iKnotsV,
            double* oKnotValuesV, const int& iDistinctV, int* oKnotIndicesV, int& oCode)
{
  if (KOROlvInjected("gssnsf", oCode))
    return;
  const KOROlvDerived* derived = NurbsFormPatchGrid(iModel, iElement, oCode);
  if (!derived)
    return;
  const long degreeU = derived->grids[0].polesU - 1, degreeV = derived->grids[0].polesV - 1;
  const long polesU = derived->patchesU * degreeU + 1, polesV = derived->patchesV * degreeV + 1;
  if (!oPoles || !oKnotValuesU || !oKnotIndicesU || !oKnotValuesV || !oKnotIndicesV || iPolesU < polesU ||
      iPolesV < polesV || iKnotsU < polesU + degreeU + 1 || iKnotsV < polesV + degreeV + 1 ||
      iDistinctU < derived->patchesU + 1 || iDistinctV < derived->patchesV + 1)
  {
    oCode = KOROlvCode::BufferTooSmall;
    return;
  }
  for (long b = 0; b < polesV; ++b)
    for (long a = 0; a < polesU; ++a)
    {
      const long patchU = std::min(a / degreeU, derived->patchesU - 1);
      const long patchV = std::min(b / degreeV, derived->patchesV - 1);
      const KOROlvPoleGrid& grid = derived->grids[static_cast<size_t>(patchV * derived->patchesU + patchU)];
      const long i = a - patchU * degreeU, j = b - patchV * degreeV;
      const double* pole = grid.homogeneous.data() + 4 * (i * grid.polesV + j);
      std::copy(pole, pole + 3, oPoles + 3 * (b * polesU + a));
    }
  NurbsFormPatchKnots(derived->patchesU, degreeU, oKnotValuesU, oKnotIndicesU);
  NurbsFormPatchKnots(derived->patchesV, degreeV, oKnotValuesV, oKnotIndicesV);
}
