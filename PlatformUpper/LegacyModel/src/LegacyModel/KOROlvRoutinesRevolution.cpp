#include "KOROlvRoutines.h"

#include "KOROlvCurveGeometry.h"
#include "KOROlvDerived.h"
#include "KOROlvElement.h"
#include "KOROlvRoutineSupport.h"
#include "KOROlvSurfaceGeometry.h"
#include "KOROlvVector.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
bool IsPatchGrid(const KOROlvElement& iElement) { return KOROlvTypeOf(iElement) == 5 && iElement.subtype == 2; }

// Pole (a, b) of patch (pu, pv) of a patch grid, all from 0.
KOROlvVec GridPole(const KOROlvDerived& iGrid, long iPatchU, long iPatchV, long iA, long iB)
{
  const KOROlvPoleGrid& patch = iGrid.grids[static_cast<size_t>(iPatchV * iGrid.patchesU + iPatchU)];
  return KOROlvAt(patch.homogeneous.data() + 4 * (iA * patch.polesV + iB));
}

bool Near(KOROlvVec iA, KOROlvVec iB, double iScale) { return KOROlvNorm(iA - iB) <= 1e-10 * iScale; }

// The Bernstein values of degree iDegree at t.
void Bernstein(int iDegree, double iT, double* oValues)
{
  oValues[0] = 1.0;
  for (int d = 1; d <= iDegree; ++d)
  {
    double carried = 0.0;
    for (int i = 0; i < d; ++i)
    {
      const double value = oValues[i];
      oValues[i] = carried + (1.0 - iT) * value;
      carried = iT * value;
    }
    oValues[d] = carried;
  }
}

// The iso-parametric curve of a patch grid, at (patch, value) of u (iAlongV) or of v, as a Bezier
// curve's description: one arc per patch of the other direction.
int GridIso(const KOROlvDerived& iGrid, bool iAlongV, int iPatch, double iValue, std::vector<double>& oDescription)
{
  const long patches = iAlongV ? iGrid.patchesU : iGrid.patchesV;
  if (iPatch < 1 || iPatch > patches)
    return KOROlvCode::BadIndex;
  const long degreeU = iGrid.grids.front().polesU - 1, degreeV = iGrid.grids.front().polesV - 1;
  const long fixedDegree = iAlongV ? degreeU : degreeV, curveDegree = iAlongV ? degreeV : degreeU;
  const long arcs = iAlongV ? iGrid.patchesV : iGrid.patchesU;
  std::vector<double> basis(static_cast<size_t>(fixedDegree + 1));
  Bernstein(static_cast<int>(fixedDegree), iValue, basis.data());
  std::vector<double> description{static_cast<double>(arcs)};
  for (long arc = 0; arc < arcs; ++arc)
  {
    description.push_back(static_cast<double>(curveDegree));
    for (long k = 0; k <= curveDegree; ++k)
    {
      KOROlvVec pole;
      for (long m = 0; m <= fixedDegree; ++m)
        pole = pole + basis[static_cast<size_t>(m)] *
                        (iAlongV ? GridPole(iGrid, iPatch - 1, arc, m, k) : GridPole(iGrid, arc, iPatch - 1, k, m));
      description.insert(description.end(), {pole.x, pole.y, pole.z});
    }
  }
  oDescription = std::move(description);
  return KOROlvCode::Ok;
}

// Writes a new element of a model from its description, checked by the forms made from it first.
void WriteNew(int iModel, int iType, std::vector<double> iDescription, std::vector<double> iLimits, int& oElement,
              int& oCode)
{
  KOROlvElement element;
  element.type = iType, element.subtype = 1;
  element.blocks[2] = std::move(iDescription);
  if (!iLimits.empty())
    element.blocks[3] = std::move(iLimits);
  if (iType == 3)
  {
    KOROlvDerived derived;
    if ((oCode = KOROlvMakeDerived(element, derived)))
      return;
  }
  const int created = KOROlvModel::Instance().AddElement(iModel, std::move(element));
  if (!created)
  {
    oCode = KOROlvCode::UnknownModel;
    return;
  }
  oElement = created;
}
} // namespace

int KOROlvRuledKind(const KOROlvElement& iElement, int& oKind, int& oProfileAlongU, double* oRule)
{
  if (!IsPatchGrid(iElement))
    return KOROlvCode::WrongType;
  int code = KOROlvCode::Ok;
  const KOROlvDerived* grid = KOROlvModel::Instance().GetDerived(iElement, code);
  if (!grid)
    return code;
  const long degrees[2] = {grid->grids.front().polesU - 1, grid->grids.front().polesV - 1};
  // Rules along u first (the profile along v, as the factory lays a tabulated cylinder out), then along v.
  for (int ruleDirection : {0, 1})
  {
    if (degrees[ruleDirection] != 1)
      continue;
    const long rows = ruleDirection == 1 ? grid->patchesV : grid->patchesU;
    const long across = ruleDirection == 1 ? grid->patchesU : grid->patchesV;
    const long points = degrees[1 - ruleDirection] + 1;
    auto rule = [&](long iRow, long iPatch, long iPoint) {
      if (ruleDirection == 1)
        return GridPole(*grid, iPatch, iRow, iPoint, 1) - GridPole(*grid, iPatch, iRow, iPoint, 0);
      return GridPole(*grid, iRow, iPatch, 1, iPoint) - GridPole(*grid, iRow, iPatch, 0, iPoint);
    };
    const KOROlvVec first = rule(0, 0, 0);
    const double scale = std::max(1.0, KOROlvNorm(first));
    if (!(KOROlvNorm(first) > 0.0))
      continue;
    bool tabulated = true;
    for (long row = 0; row < rows && tabulated; ++row)
    {
      const KOROlvVec own = rule(row, 0, 0);
      tabulated = KOROlvNorm(KOROlvCross(own, first)) <= 1e-10 * scale * scale;
      for (long patch = 0; patch < across && tabulated; ++patch)
        for (long point = 0; point < points && tabulated; ++point)
          tabulated = Near(rule(row, patch, point), own, scale);
    }
    oKind = tabulated ? 6 : 7;
    oProfileAlongU = ruleDirection == 1 ? 1 : 0;
    oRule[0] = first.x, oRule[1] = first.y, oRule[2] = first.z;
    return KOROlvCode::Ok;
  }
  oKind = 0;
  return KOROlvCode::Ok;
}

void gstisf(const int& iModel, const int& iElement, int& oKind, int& oProfileDirection, double* oDirection,
            int& oWork, int& oCode)
{
  if (KOROlvInjected("gstisf", oCode))
    return;
  const KOROlvElement* element = KOROlvElementOf(iModel, iElement, oCode);
  if (!element)
    return;
  if (!oDirection)
  {
    oCode = KOROlvCode::BufferTooSmall;
    return;
  }
  int kind = 0, alongU = 0;
  double rule[3] = {0, 0, 0};
  if ((oCode = KOROlvRuledKind(*element, kind, alongU, rule)))
    return;
  // A grid that is not ruled has neither profile nor rule direction.
  if (kind == 0)
  {
    oCode = KOROlvCode::BadShape;
    return;
  }
  oKind = kind, oProfileDirection = alongU, oWork = 0;
  std::copy_n(rule, 3, oDirection);
}

void gsctis(const int& iModel, const int& iElement, const int& iDirection, const int& iPatch, const double& iValue,
            int& oCurve, int& oCode)
{
  if (KOROlvInjected("gsctis", oCode))
    return;
  const KOROlvElement* element = KOROlvElementOf(iModel, iElement, oCode);
  if (!element)
    return;
  if (!std::isfinite(iValue))
  {
    oCode = KOROlvCode::NotFinite;
    return;
  }
  if (iDirection != 0 && iDirection != 1)
  {
    oCode = KOROlvCode::BadIndex;
    return;
  }
  std::vector<double> description;
  if (IsPatchGrid(*element))
  {
    const KOROlvDerived* grid = KOROlvModel::Instance().GetDerived(*element, oCode);
    if (!grid || (oCode = GridIso(*grid, iDirection == 0, iPatch, iValue, description)))
      return;
  }
  else
  {
    // A surface of revolution: its meridians are Bezier curves, its parallels circles (none).
    if (iDirection != 0)
    {
      oCode = KOROlvCode::WrongType;
      return;
    }
    if (iPatch != 1)
    {
      oCode = KOROlvCode::BadIndex;
      return;
    }
    if ((oCode = KOROlvRevolutionIso(*element, iValue, description)))
      return;
  }
  WriteNew(iModel, 3, std::move(description), {}, oCurve, oCode);
}

void ypwiso(const int& iElement, const int* iPatches, const int& iIso, const double& iValue, const double& iStart,
            const double& iEnd, int& oLine, int& oCode)
{
  if (KOROlvInjected("ypwiso", oCode))
    return;
  const KOROlvElement* element = KOROlvAnyElement(iElement, oCode);
  if (!element)
    return;
  if (KOROlvTypeOf(*element) != 4)
  {
    oCode = KOROlvCode::WrongType;
    return;
  }
  if (!iPatches || iPatches[0] != 1 || iPatches[1] != 1)
  {
    oCode = KOROlvCode::BadIndex;
    return;
  }
  if (!std::isfinite(iValue) || !std::isfinite(iStart) || !std::isfinite(iEnd))
  {
    oCode = KOROlvCode::NotFinite;
    return;
  }
  if (iStart > iEnd)
  {
    oCode = KOROlvCode::BadShape;
    return;
  }
  // The plane's point and first derivatives at the value on its line: the line's origin and direction.
  const int patches[2] = {1, 1};
  const double uv[2] = {iIso == 1 ? iValue : 0.0, iIso == 1 ? 0.0 : iValue};
  double jet[9];
  if ((oCode = KOROlvEvalSurface(*element, patches[0], patches[1], uv[0], uv[1], 1 | 2, jet)))
    return;
  const double* direction = iIso == 1 ? jet + 6 : jet + 3;
  WriteNew(element->model, 2, {direction[0], direction[1], direction[2], jet[0], jet[1], jet[2]}, {iStart, iEnd, 0.0},
           oLine, oCode);
}
