#include "Fill/KORFillTriangle.h"

#include "Combs/KORCombRoutines.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORKnotVector.h"
#include "KORMathVector.h"

#include <vector>

namespace
{
double TriangleSpan(const KORFrFNurbsMultiForm& iPiece)
{
  const KORKnotVector* knots = iPiece.GetKnotVector();
  const double* values = nullptr;
  knots->GetKnots(values);
  return values[knots->GetNumberOfKnots() - 1] - values[0];
}

KORMathVector TriangleCross(const KORFrFNurbsMultiForm& iComb, long iPole)
{
  return iComb.GetOneControlPoint(iPole, 2) - iComb.GetOneControlPoint(iPole, 1);
}

bool TriangleRatioKept(const KORMathVector& iNew, const KORMathVector& iOld)
{
  const double before = iOld.Norm(), after = iNew.Norm();
  return before > 0.0 && after >= 0.01 * before && after <= 100.0 * before;
}

// Re-sets the cross vectors next to the junction of A (its end) and B (its start).
void TriangleSmoothJunction(KORFrFNurbsMultiForm& ioA, KORFrFNurbsMultiForm& ioB)
{
  const long na = ioA.GetNumberOfCPsByForm();
  if (na < 3 || ioB.GetNumberOfCPsByForm() < 3)
    return;
  const double ha = TriangleSpan(ioA), hb = TriangleSpan(ioB);
  if (!(ha > 0.0) || !(hb > 0.0))
    return;
  const KORMathVector tangent = ioA.GetOneControlPoint(na, 1) - ioA.GetOneControlPoint(na - 1, 1);
  const KORMathVector cross = TriangleCross(ioA, na);
  const KORMathVector before = TriangleCross(ioA, na - 1), after = TriangleCross(ioB, 2);
  KORMathVector fromA, fromB;
  if (DecomposeOnTwoVectors(tangent, cross, (cross - before) / ha, fromA) != 0 ||
      DecomposeOnTwoVectors(tangent, cross, (after - cross) / hb, fromB) != 0)
    return;
  const double a = 0.5 * (fromA.GetY() + fromB.GetY()), b = 0.5 * (fromA.GetZ() + fromB.GetZ());
  const KORMathVector rate = a * tangent + b * cross;
  const KORMathVector newBefore = cross - ha * rate, newAfter = cross + hb * rate;
  if (!TriangleRatioKept(newBefore, before) || !TriangleRatioKept(newAfter, after))
    return;
  ioA.SetOneControlPoint(na - 1, 2, ioA.GetOneControlPoint(na - 1, 1) + newBefore);
  ioB.SetOneControlPoint(2, 2, ioB.GetOneControlPoint(2, 1) + newAfter);
}
} // namespace

std::unique_ptr<KORFrFNurbsMultiForm> KORFillTriangle::C11Comb(const KORFrFNurbsMultiForm& iComb)
{
  const KORKnotVector* knots = iComb.GetKnotVector();
  const double* values = nullptr;
  knots->GetKnots(values);
  const long inner = knots->GetNumberOfKnots() - 2;
  if (inner < 1 || iComb.GetNumberOfForms() < 2)
    return std::make_unique<KORFrFNurbsMultiForm>(iComb);
  KORFrFNurbsMultiForm copy(iComb);
  KORFrFNurbsMultiForm** pieces = copy.Explode(values + 1, inner);
  std::vector<std::unique_ptr<KORFrFNurbsMultiForm>> arcs;
  for (long k = 0; pieces[k]; ++k)
    arcs.emplace_back(pieces[k]);
  delete[] pieces;
  for (size_t k = 0; k + 1 < arcs.size(); ++k)
    TriangleSmoothJunction(*arcs[k], *arcs[k + 1]);
  std::vector<KORFrFNurbsMultiForm*> raw;
  for (auto& arc : arcs)
    raw.push_back(arc.get());
  return std::make_unique<KORFrFNurbsMultiForm>(raw.data(), static_cast<long>(raw.size()), 0.0);
}
