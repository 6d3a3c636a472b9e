#include "KORNurbsSurfaceTOV.h"

#include "KORGeoThrow.h"
#include "KORKnotVector.h"
#include "KORMathDirection.h"
#include "KORMathFractionXY.h"
#include "KORMathGridOfPoints.h"
#include "KORMathGridOfVectors.h"
#include "KORMathInterval.h"
#include "KORMathPoint.h"
#include "KORMathPolynomX.h"
#include "KORMathVector.h"
#include "KORNurbsPatchBlock.h"
#include "KORNurbsSurfaceTOVPatches.h"
#include "Surfaces/KORQuadricServices.h"
#include "KORSurEvalCommand.h"
#include "KORSurEvalLocal.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORWriteUneSeuleFois.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <vector>

// Patch functions and evaluation of the NURBS surface.

// --- Patch functions ---------------------------------------------------------------------------

long KORNurbsSurfaceTOV::SlotOf(const KORKnotVector& iKnots, long iArc)
{
  const long offset = iKnots.GetIndexOffset();
  const long arcs = iKnots.GetNumberOfArcs();
  const long slot = iKnots.VirtualToReal(iArc + offset - 1);
  if (slot < 0 || slot >= arcs)
    CheckArcNumberBetween(iArc, static_cast<int>(1 - offset), static_cast<int>(arcs - offset));
  return slot;
}

long KORNurbsSurfaceTOV::LocalIndex(long iSlotU, long iSlotV) const
{
  return iSlotU * _data.knotsV.GetNumberOfArcs() + iSlotV;
}

long KORNurbsSurfaceTOV::PoleRowOf(long iFirstVertexU, long iJ) const
{
  return _data.knotsU.VirtualToRealVertex(iFirstVertexU - 1 + iJ);
}

long KORNurbsSurfaceTOV::PoleColumnOf(long iFirstVertexV, long iJ) const
{
  return _data.knotsV.VirtualToRealVertex(iFirstVertexV - 1 + iJ);
}

namespace
{
// The coefficient matrix K[k][l] of u^k v^l, row by row in k, of sum over (a, b) of
// Q(a, b) N_a(u) M_b(v): first the rows R_a = sum over b of Q(a, b) M_b, then K += N_a R_a.
void KORNurbsPatchCoefficients(const KORMathPolynomX* const* iBasisU, const KORMathPolynomX* const* iBasisV,
                               long iDegreeU, long iDegreeV, const std::vector<double>& iValues,
                               std::vector<double>& oCoefficients)
{
  const long sizeU = iDegreeU + 1;
  const long sizeV = iDegreeV + 1;
  oCoefficients.assign(static_cast<std::size_t>(sizeU * sizeV), 0.0);
  std::vector<double> row(static_cast<std::size_t>(sizeV));
  for (long a = 0; a < sizeU; ++a)
  {
    std::fill(row.begin(), row.end(), 0.0);
    for (long b = 0; b < sizeV; ++b)
    {
      const double q = iValues[static_cast<std::size_t>(a * sizeV + b)];
      const double* m = iBasisV[b]->GetCoefficients();
      for (long l = 0; l < sizeV; ++l)
        row[static_cast<std::size_t>(l)] += q * m[l];
    }
    const double* n = iBasisU[a]->GetCoefficients();
    for (long k = 0; k < sizeU; ++k)
      for (long l = 0; l < sizeV; ++l)
        oCoefficients[static_cast<std::size_t>(k * sizeV + l)] += n[k] * row[static_cast<std::size_t>(l)];
  }
}
} // namespace

// Inline, so that the evaluators call it directly rather than through the library's symbol table.
inline KORNurbsSurfaceTOV::PatchFunctions& KORNurbsSurfaceTOV::PatchBlock(long iArcU, long iArcV) const
{
  if (_patches.empty())
    CheckIsSet("KORNurbsSurfaceTOV::UpdateOptimizationData");
  // An arc of the real grid maps to its slot directly; only a periodic wrap or an arc outside the
  // grid goes through SlotOf.
  long slotU = iArcU + _data.knotsU.GetIndexOffset() - 1;
  if (slotU < 0 || slotU >= _data.knotsU.GetNumberOfArcs())
    slotU = SlotOf(_data.knotsU, iArcU);
  long slotV = iArcV + _data.knotsV.GetIndexOffset() - 1;
  if (slotV < 0 || slotV >= _data.knotsV.GetNumberOfArcs())
    slotV = SlotOf(_data.knotsV, iArcV);
  PatchFunctions& patch = _patches[static_cast<std::size_t>(slotU * _data.knotsV.GetNumberOfArcs() + slotV)];
  if (!patch.computed)
    BuildPatchBlock(patch, iArcU, iArcV);
  return patch;
}

void KORNurbsSurfaceTOV::BuildPatchBlock(PatchFunctions& ioPatch, long iArcU, long iArcV) const
{
  const long degreeU = _data.knotsU.GetDegree();
  const long degreeV = _data.knotsV.GetDegree();
  const long sizeU = degreeU + 1;
  const long sizeV = degreeV + 1;
  long firstU = 0;
  long firstV = 0;
  _data.knotsU.FirstVertexForOneArc(iArcU, firstU);
  _data.knotsV.FirstVertexForOneArc(iArcV, firstV);
  const long nbV = _data.GetPoleCountV();
  const bool rational = _data.isRational != 0;
  const int components = rational ? 4 : 3;

  // The patch's poles: x, y, z (times the weight when rational) and the weight.
  std::vector<double> values[4];
  for (std::vector<double>& component : values)
    component.resize(static_cast<std::size_t>(sizeU * sizeV));
  double lowestWeight = std::numeric_limits<double>::infinity();
  double highestWeight = -std::numeric_limits<double>::infinity();
  for (long a = 0; a < sizeU; ++a)
    for (long b = 0; b < sizeV; ++b)
    {
      const long pole = PoleRowOf(firstU, a) * nbV + PoleColumnOf(firstV, b);
      const double weight = rational ? _data.weights[static_cast<std::size_t>(pole)] : 1.0;
      const std::size_t at = static_cast<std::size_t>(a * sizeV + b);
      for (int c = 0; c < 3; ++c)
        values[c][at] = weight * _data.controlPoints[static_cast<std::size_t>(3 * pole + c)];
      values[3][at] = weight;
      lowestWeight = std::min(lowestWeight, weight);
      highestWeight = std::max(highestWeight, weight);
    }

  const KORMathPolynomX* const* basisU = _data.knotsU.GetPolynomialBasisForOneArc(iArcU);
  const KORMathPolynomX* const* basisV = _data.knotsV.GetPolynomialBasisForOneArc(iArcV);
  const std::size_t terms = static_cast<std::size_t>(sizeU * sizeV);
  ioPatch.block.resize(terms * static_cast<std::size_t>(components));
  std::vector<double> coefficients;
  for (int c = 0; c < components; ++c)
  {
    KORNurbsPatchCoefficients(basisU, basisV, degreeU, degreeV, values[c], coefficients);
    for (std::size_t t = 0; t < terms; ++t)
      ioPatch.block[t * static_cast<std::size_t>(components) + static_cast<std::size_t>(c)] = coefficients[t];
  }
  ioPatch.lowestWeight = lowestWeight;
  ioPatch.highestWeight = highestWeight;
  ioPatch.computed = 1;
  ioPatch.functionsComputed = 0;
}

const KORNurbsSurfaceTOV::PatchFunctions& KORNurbsSurfaceTOV::UpdateOptimizationData(long iArcU, long iArcV) const
{
  CheckIsSet("KORNurbsSurfaceTOV::UpdateOptimizationData");
  PatchFunctions& patch = PatchBlock(iArcU, iArcV);
  if (patch.functionsComputed)
    return patch;

  const long degreeU = _data.knotsU.GetDegree();
  const long degreeV = _data.knotsV.GetDegree();
  const bool rational = _data.isRational != 0;
  const int components = rational ? 4 : 3;
  // The coefficients of each component, out of the block.
  const std::size_t terms = static_cast<std::size_t>((degreeU + 1) * (degreeV + 1));
  std::vector<double> coefficients[4];
  for (int c = 0; c < components; ++c)
  {
    coefficients[c].resize(terms);
    for (std::size_t t = 0; t < terms; ++t)
      coefficients[c][t] = patch.block[t * static_cast<std::size_t>(components) + static_cast<std::size_t>(c)];
  }

  if (!rational)
  {
    for (int c = 0; c < 3; ++c)
    {
      if (!patch.coordinates[c])
        patch.coordinates[c] = std::make_unique<KORMathPolynomXY>(degreeU, degreeV, coefficients[c].data());
      else
        static_cast<KORMathPolynomXY&>(*patch.coordinates[c]).SetCoefficients(degreeU, degreeV,
                                                                             coefficients[c].data());
    }
    patch.functionsComputed = 1;
    return patch;
  }

  const long slotU = SlotOf(_data.knotsU, iArcU);
  const long slotV = SlotOf(_data.knotsV, iArcV);
  const double* knotsU = nullptr;
  const double* knotsV = nullptr;
  _data.knotsU.GetKnots(knotsU);
  _data.knotsV.GetKnots(knotsV);
  // The polynomials run in the patch's local parameters: the weights' range holds over
  // [0, length U] x [0, length V].
  const KORMathInterval domainU(0.0, knotsU[slotU + 1] - knotsU[slotU]);
  const KORMathInterval domainV(0.0, knotsV[slotV + 1] - knotsV[slotV]);
  const KORMathInterval image(patch.lowestWeight, patch.highestWeight);
  if (!patch.denominator)
  {
    auto* built = new KORDenominatorPolynomXY(degreeU, degreeV, coefficients[3].data(), domainU, domainV, image);
    if (!built)
      KORGeoThrowInternalError(0x20002, "KORDenominatorPolynomXY");
    patch.denominator.reset(built);
  }
  else
  {
    patch.denominator->SetCoefficients(degreeU, degreeV, coefficients[3].data());
    patch.denominator->SetRanges(domainU, domainV, image);
  }
  if (!patch.memory)
    patch.memory = std::make_unique<KORMathSingleMemoryXY>(patch.denominator.get(), -1.0, 0.0);
  patch.memory->Reset();
  for (int c = 0; c < 3; ++c)
  {
    if (!patch.numerators[c])
      patch.numerators[c] = std::make_unique<KORMathPolynomXY>(degreeU, degreeV, coefficients[c].data());
    else
      patch.numerators[c]->SetCoefficients(degreeU, degreeV, coefficients[c].data());
    if (!patch.coordinates[c])
      patch.coordinates[c] = std::make_unique<KORMathFractionXY>(patch.numerators[c].get(), patch.memory.get());
  }
  patch.functionsComputed = 1;
  return patch;
}

void KORNurbsSurfaceTOV::GetEquationsSize(long& oOffsetU, long& oNbU, long& oOffsetV, long& oNbV,
                                          long& oNbAux) const
{
  oOffsetU = _data.knotsU.GetIndexOffset();
  oNbU = _data.knotsU.GetNumberOfArcs();
  oOffsetV = _data.knotsV.GetIndexOffset();
  oNbV = _data.knotsV.GetNumberOfArcs();
  oNbAux = 0;
}

void KORNurbsSurfaceTOV::CreateLocalEquation(long iPatchU, long iPatchV, const KORMathFunctionXY*& oX,
                                             const KORMathFunctionXY*& oY, const KORMathFunctionXY*& oZ) const
{
  const PatchFunctions& patch = UpdateOptimizationData(iPatchU, iPatchV);
  oX = patch.coordinates[0].get();
  oY = patch.coordinates[1].get();
  oZ = patch.coordinates[2].get();
}

void KORNurbsSurfaceTOV::DeleteEquations() {}

// --- Evaluation --------------------------------------------------------------------------------

template <int Order>
inline void KORNurbsSurfaceTOV::EvalJet(const KORSurParam& iParam, KORNurbsPatchJet& oJet) const
{
  const PatchFunctions& patch = PatchBlock(iParam.GetPatchNumberU(), iParam.GetPatchNumberV());
  const long degreeU = _data.knotsU.GetDegree();
  const long degreeV = _data.knotsV.GetDegree();
  const double u = iParam.GetLocalParamU();
  const double v = iParam.GetLocalParamV();
  if (!_data.isRational)
  {
    KORNurbsEvalAnyPatchBlock<3, Order>(patch.block.data(), degreeU, degreeV, u, v, oJet);
    return;
  }
  KORNurbsPatchJet homogeneous;
  KORNurbsEvalAnyPatchBlock<4, Order>(patch.block.data(), degreeU, degreeV, u, v, homogeneous);
  KORNurbsRationalJet<Order>(homogeneous, oJet);
}

void KORNurbsSurfaceTOV::EvalPoint(const KORSurParam& iParam, KORMathPoint& oPoint) const
{
  KORNurbsPatchJet jet;
  EvalJet<0>(iParam, jet);
  oPoint = KORMathPoint(jet.f[0], jet.f[1], jet.f[2]);
}

KORMathPoint KORNurbsSurfaceTOV::EvalPoint(const KORSurParam& iParam) const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORMathPoint KORNurbsSurfaceTOV::EvalPoint(...). Remplacer "
                               "par void KORNurbsSurfaceTOV::EvalPoint(...).");
  KORMathPoint point;
  EvalPoint(iParam, point);
  return point;
}

namespace
{
// The vector of one partial derivative of the three coordinates.
template <class Partial>
KORMathVector KORNurbsPartial(const std::unique_ptr<KORMathFunctionXY> (&iCoordinates)[3], Partial iPartial)
{
  return KORMathVector(iPartial(*iCoordinates[0]), iPartial(*iCoordinates[1]), iPartial(*iCoordinates[2]));
}
} // namespace

void KORNurbsSurfaceTOV::EvalFirstDeriv(const KORSurParam& iParam, KORMathVector& oDu, KORMathVector& oDv) const
{
  KORNurbsPatchJet jet;
  EvalJet<1>(iParam, jet);
  oDu = KORMathVector(jet.fu[0], jet.fu[1], jet.fu[2]);
  oDv = KORMathVector(jet.fv[0], jet.fv[1], jet.fv[2]);
}

void KORNurbsSurfaceTOV::EvalSecondDeriv(const KORSurParam& iParam, KORMathVector& oDuu, KORMathVector& oDuv,
                                         KORMathVector& oDvv) const
{
  KORNurbsPatchJet jet;
  EvalJet<2>(iParam, jet);
  oDuu = KORMathVector(jet.fuu[0], jet.fuu[1], jet.fuu[2]);
  oDuv = KORMathVector(jet.fuv[0], jet.fuv[1], jet.fuv[2]);
  oDvv = KORMathVector(jet.fvv[0], jet.fvv[1], jet.fvv[2]);
}

void KORNurbsSurfaceTOV::EvalThirdDeriv(const KORSurParam& iParam, KORMathVector& oDuuu, KORMathVector& oDuuv,
                                        KORMathVector& oDuvv, KORMathVector& oDvvv) const
{
  const double u = iParam.GetLocalParamU();
  const double v = iParam.GetLocalParamV();
  const PatchFunctions& patch = UpdateOptimizationData(iParam.GetPatchNumberU(), iParam.GetPatchNumberV());
  oDuuu = KORNurbsPartial(patch.coordinates, [&](const KORMathFunctionXY& f) { return f.EvalThirdDerivX3(u, v); });
  oDuuv = KORNurbsPartial(patch.coordinates, [&](const KORMathFunctionXY& f) { return f.EvalThirdDerivX2Y(u, v); });
  oDuvv = KORNurbsPartial(patch.coordinates, [&](const KORMathFunctionXY& f) { return f.EvalThirdDerivXY2(u, v); });
  oDvvv = KORNurbsPartial(patch.coordinates, [&](const KORMathFunctionXY& f) { return f.EvalThirdDerivY3(u, v); });
}

void KORNurbsSurfaceTOV::EvalLocal(const KORSurParam& iParam, const KORSurEvalCommand& iCommand,
                                   KORSurEvalLocal& oResult) const
{
  oResult.SetCommand(iCommand);
  const bool point = iCommand.IsSetToEvalPoint() != 0;
  const bool first = iCommand.IsSetToEvalFirstDeriv() != 0;
  const bool normal = iCommand.IsSetToEvalNormal() != 0;
  const bool second = iCommand.IsSetToEvalSecondDeriv() != 0;
  KORNurbsPatchJet jet;
  if (second)
    EvalJet<2>(iParam, jet);
  else if (first || normal)
    EvalJet<1>(iParam, jet);
  else if (point)
    EvalJet<0>(iParam, jet);
  if (point)
    oResult.SetValue(KORSurEvalCommand::Point, jet.f);
  if (first)
  {
    oResult.SetValue(KORSurEvalCommand::FirstDerivU, jet.fu);
    oResult.SetValue(KORSurEvalCommand::FirstDerivV, jet.fv);
  }
  if (normal)
  {
    const KORMathVector su(jet.fu[0], jet.fu[1], jet.fu[2]);
    const KORMathVector sv(jet.fv[0], jet.fv[1], jet.fv[2]);
    const KORMathVector n = su ^ sv;
    const double su2 = su.SquareNorm();
    const double sv2 = sv.SquareNorm();
    const double n2 = n.SquareNorm();
    if (su2 >= 1e-12 && sv2 >= 1e-12 && n2 >= 1e-12 * (su2 + sv2 + 1.0))
      oResult.SetNormal(n / std::sqrt(n2));
    else
    {
      KORMathDirection direction;
      EvalNormal(iParam, direction);
      oResult.SetNormal(direction);
    }
  }
  if (second)
  {
    oResult.SetValue(KORSurEvalCommand::SecondDerivU2, jet.fuu);
    oResult.SetValue(KORSurEvalCommand::SecondDerivUV, jet.fuv);
    oResult.SetValue(KORSurEvalCommand::SecondDerivV2, jet.fvv);
  }
  if (iCommand.IsSetToEvalThirdDeriv())
  {
    KORMathVector duuu;
    KORMathVector duuv;
    KORMathVector duvv;
    KORMathVector dvvv;
    EvalThirdDeriv(iParam, duuu, duuv, duvv, dvvv);
    oResult.SetThirdDerivU3(duuu);
    oResult.SetThirdDerivU2V(duuv);
    oResult.SetThirdDerivUV2(duvv);
    oResult.SetThirdDerivV3(dvvv);
  }
}

void KORNurbsSurfaceTOV::Eval(const KORSurLimits& iLimits, long iMode, KORMathGridOfPoints* oPoints,
                              KORMathGridOfVectors* oFirst, KORMathGridOfVectors* oSecond) const
{
  const long rows = oPoints ? oPoints->GetNumberOfRows() : 0;
  const long columns = oPoints ? oPoints->GetNumberOfColumns() : 0;
  if (rows < 2 || columns < 2)
    KORGeoThrowInputError(0x20005, "Point table sizes", 1);
  EvalGrid(iLimits, iMode, rows, columns, oPoints, oFirst, oSecond);
}
