#include "KORTabulatedCylinderTOV.h"

#include "KORCrvEvalCommand.h"
#include "KORCrvEvalResult.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KORGeoThrow.h"
#include "KORMathBox.h"
#include "KORMathConstants.h"
#include "KORMathFunctionX.h"
#include "KORMathGridOfPoints.h"
#include "KORMathGridOfVectors.h"
#include "KORMathLinearX.h"
#include "KORMathPoint.h"
#include "KORMathSetOfPoints.h"
#include "KORMathSetOfVectors.h"
#include "KORMathSumXYs.h"
#include "KORMathVector.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "Surfaces/KORSurfaceGrid.h"
#include "KORWriteUneSeuleFois.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <vector>

// Equations, boxes, grid evaluation and the validity check of the tabulated cylinder.
//
// Auxiliary table: 0..2 the functions W_k v, 3 the U map beta + alpha u, 4..6 the profile's global
// functions composed with entry 3, then three composed arc functions per U patch.

namespace
{
constexpr long kTabCylGlobalEntries = 7;
constexpr long kTabCylMapEntry = 3;
constexpr long kTabCylGlobalFunctionsEntry = 4;

// The box holding iBox moved by iFirst and by iSecond.
KORMathBox TabCylSweptBox(const KORMathBox& iBox, const KORMathVector& iFirst, const KORMathVector& iSecond)
{
  KORMathBox result;
  result.SetToEmpty();
  if (iBox.IsEmpty())
    return result;
  for (const KORMathPoint& corner : {iBox.GetLow(), iBox.GetHigh()})
  {
    result.AddInside(corner + iFirst);
    result.AddInside(corner + iSecond);
  }
  return result;
}
} // namespace

// --- Equations ---------------------------------------------------------------------------------------

void KORTabulatedCylinderTOV::GetEquationsSize(long& oOffsetU, long& oNbU, long& oOffsetV, long& oNbV,
                                               long& oNbAux) const
{
  KORCrvLimits limits;
  Profile("KORTabulatedCylinderTOV::GetEquationsSize").GetMaxLimits(limits);
  oOffsetU = 1 - limits.GetLowArcNumber();
  oNbU = limits.GetHighArcNumber() - limits.GetLowArcNumber() + 1;
  oOffsetV = 0;
  oNbV = 1;
  oNbAux = 3 * oNbU + kTabCylGlobalEntries;
}

void KORTabulatedCylinderTOV::GetIndexOffsets(long& oOffsetU, long& oOffsetV) const
{
  KORCrvLimits limits;
  Profile("KORTabulatedCylinderTOV::GetIndexOffsets").GetMaxLimits(limits);
  oOffsetU = 1 - limits.GetLowArcNumber();
  oOffsetV = 0;
}

void KORTabulatedCylinderTOV::EnsureLinearEntries() const
{
  KORMathFunctionX** table = GetAuxiliaryFunctions();
  double w[3] = {0.0, 0.0, 0.0};
  _data.direction.GetCoord(w);
  for (int k = 0; k < 3; ++k)
    if (!table[k])
      table[k] = new KORMathLinearX(0.0, w[k]);
  if (!table[kTabCylMapEntry])
    table[kTabCylMapEntry] = new KORMathLinearX(_data.uShift, _data.uScale);
}

void KORTabulatedCylinderTOV::CreateLocalEquation(long iPatchU, long, const KORMathFunctionXY*& oX,
                                                  const KORMathFunctionXY*& oY, const KORMathFunctionXY*& oZ) const
{
  oX = nullptr;
  oY = nullptr;
  oZ = nullptr;
  KORMathFunctionX** table = GetAuxiliaryFunctions();
  long offU = 0;
  long nbU = 0;
  long offV = 0;
  long nbV = 0;
  long nbAux = 0;
  GetEquationsSize(offU, nbU, offV, nbV, nbAux);
  const long first = 3 * (iPatchU + offU) + 4;
  if (!table || first < kTabCylGlobalEntries || first + 2 >= std::min(nbAux, GetAuxiliaryCount()))
    KORGeoThrowInternalError(0x20008, "KORTabulatedCylinderTOV::CreateLocalEquation");
  EnsureLinearEntries();
  if (!table[first])
  {
    const KORMathFunctionX* arc[3] = {nullptr, nullptr, nullptr};
    Profile("KORTabulatedCylinderTOV::CreateLocalEquation").GetEquation(iPatchU, arc[0], arc[1], arc[2]);
    for (int k = 0; k < 3; ++k)
      table[first + k] = KORMathFunctionX::CreateCompositionX(arc[k], table[kTabCylMapEntry]);
  }
  oX = new KORMathSumXYs(table[first], table[0]);
  oY = new KORMathSumXYs(table[first + 1], table[1]);
  oZ = new KORMathSumXYs(table[first + 2], table[2]);
}

void KORTabulatedCylinderTOV::CreateGlobalEquation(const KORMathFunctionXY*& ioX, const KORMathFunctionXY*& ioY,
                                                   const KORMathFunctionXY*& ioZ) const
{
  // After an extrapolation the sums stand: they refer to the profile's global functions.
  if (ioX)
    return;
  KORMathFunctionX** table = GetAuxiliaryFunctions();
  if (!table || GetAuxiliaryCount() < kTabCylGlobalEntries)
    return;
  EnsureLinearEntries();
  if (!table[kTabCylGlobalFunctionsEntry])
  {
    const KORMathFunctionX* global[3] = {nullptr, nullptr, nullptr};
    Profile("KORTabulatedCylinderTOV::CreateGlobalEquation").GetGlobalEquation(global[0], global[1], global[2]);
    for (int k = 0; k < 3; ++k)
      table[kTabCylGlobalFunctionsEntry + k] = KORMathFunctionX::CreateCompositionX(global[k], table[kTabCylMapEntry]);
  }
  ioX = new KORMathSumXYs(table[kTabCylGlobalFunctionsEntry], table[0]);
  ioY = new KORMathSumXYs(table[kTabCylGlobalFunctionsEntry + 1], table[1]);
  ioZ = new KORMathSumXYs(table[kTabCylGlobalFunctionsEntry + 2], table[2]);
}

void KORTabulatedCylinderTOV::UpdateFunctionsForExtrapol(long iOldOffsetU, long iOldOffsetV, long iOldNbU,
                                                         long iOldNbV, long iOldNbAux)
{
  if (iOldNbAux == GetAuxiliaryCount())
    return;
  // The old entries are taken out before the base re-sizes the table, then put at their new places.
  std::vector<KORMathFunctionX*> old;
  if (KORMathFunctionX** table = GetAuxiliaryFunctions())
    for (long k = 0; k < iOldNbAux; ++k)
    {
      old.push_back(table[k]);
      table[k] = nullptr;
    }
  KORSurfaceTOV::UpdateFunctionsForExtrapol(iOldOffsetU, iOldOffsetV, iOldNbU, iOldNbV, iOldNbAux);
  long offU = 0;
  long nbU = 0;
  long offV = 0;
  long nbV = 0;
  long nbAux = 0;
  GetEquationsSize(offU, nbU, offV, nbV, nbAux);
  KORMathFunctionX** table = GetAuxiliaryFunctions();
  const long count = GetAuxiliaryCount();
  const long shift = 3 * (offU - iOldOffsetU);
  for (long k = 0; k < static_cast<long>(old.size()); ++k)
  {
    const long target = k < kTabCylGlobalEntries ? k : k + shift;
    if (table && target >= 0 && target < count && (k < kTabCylGlobalEntries || target >= kTabCylGlobalEntries))
      table[target] = old[static_cast<std::size_t>(k)];
    else
      delete old[static_cast<std::size_t>(k)];
  }
}

void KORTabulatedCylinderTOV::Extrapolation(const long&, const long&)
{
  // The base compares the patch grid with the one its tables were laid for, and re-lays them.
  IsTrimmed();
}

// --- Boxes -------------------------------------------------------------------------------------------

void KORTabulatedCylinderTOV::GetInternalMaxBoundingBox(long iPatchU, long, KORMathBox& oBox) const
{
  KORMathBox box;
  Profile("KORTabulatedCylinderTOV::GetInternalMaxBoundingBox").GetInternalMaxBoundingBox(iPatchU, box);
  const double infinite = GetInfinite();
  oBox = TabCylSweptBox(box, -infinite * _data.direction, infinite * _data.direction);
}

KORMathBox KORTabulatedCylinderTOV::GetInternalMaxBoundingBox(long iPatchU, long iPatchV) const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORTabulatedCylinderTOV::GetInternalMaxBoundingBox(...). "
                               "Remplacer par void KORTabulatedCylinderTOV::GetInternalMaxBoundingBox(...).");
  KORMathBox box;
  GetInternalMaxBoundingBox(iPatchU, iPatchV, box);
  return box;
}

void KORTabulatedCylinderTOV::MappedProfileLimits(KORCrvLimits& oLimits) const
{
  KORCrvLimits limits;
  GetProfileLimits(limits);
  if (HasUnitMapping())
  {
    oLimits = limits;
    return;
  }
  double low = _data.uScale * limits.GetLowParam() + _data.uShift;
  double high = _data.uScale * limits.GetHighParam() + _data.uShift;
  if (low > high)
    std::swap(low, high);
  oLimits.SetExtremities(low, high, limits.GetReference());
}

void KORTabulatedCylinderTOV::GetBoundingBox(KORMathBox& oBox) const
{
  const KORCurve& profile = Profile("KORTabulatedCylinderTOV::GetBoundingBox");
  KORCrvLimits current;
  profile.GetLimits(current);
  KORCrvLimits own;
  GetProfileLimits(own);
  KORMathBox box;
  if (HasUnitMapping() && current.IsContaining(own))
    profile.GetBoundingBox(box);
  else
  {
    KORCrvLimits mapped;
    MappedProfileLimits(mapped);
    profile.GetBox(mapped, box);
  }
  oBox = TabCylSweptBox(box, _data.start * _data.direction, _data.end * _data.direction);
}

KORMathBox KORTabulatedCylinderTOV::GetBoundingBox() const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORTabulatedCylinderTOV::GetBoundingBox(...). Remplacer "
                               "par void KORTabulatedCylinderTOV::GetBoundingBox(...).");
  KORMathBox box;
  GetBoundingBox(box);
  return box;
}

// --- Grid evaluation ---------------------------------------------------------------------------------

void KORTabulatedCylinderTOV::Eval(const KORSurLimits& iLimits, long iCommand, KORMathGridOfPoints* oPoints,
                                   KORMathGridOfVectors* oFirst, KORMathGridOfVectors* oSecond) const
{
  long nbU = 0;
  long nbV = 0;
  CheckEvalPointsCount(iCommand, oPoints, oFirst, oSecond, nbU, nbV);
  if (nbU < 1 || nbV < 1 || !(iCommand & 7))
    return;
  const KORCurve& profile = Profile("KORTabulatedCylinderTOV::Eval");
  KORSurParam low;
  KORSurParam high;
  iLimits.GetExtremities(low, high);
  KORCrvParam ends[2];
  ProfileParam(low, ends[0]);
  ProfileParam(high, ends[1]);
  const KORCrvLimits curveLimits(ends[0].GetParam(), ends[1].GetParam(), profile.GetParamReference());
  const double vLow = low.GetLocalParamV();
  const double vHigh = high.GetLocalParamV();

  const bool points = (iCommand & 1) && oPoints;
  const bool first = (iCommand & 2) && oFirst;
  const bool second = (iCommand & 4) && oSecond;
  const KORCrvEvalCommand command(1 | (first ? 2 : 0) | (second ? 4 : 0));
  KORCrvEvalResult result;
  profile.Eval(curveLimits, nbU, command, result);

  const KORMathVector zero(0.0, 0.0, 0.0);
  const double alpha = _data.uScale;
  long firstIndex = 0;
  long secondIndex = 0;
  for (long j = 0; j < nbV; ++j)
  {
    const KORMathVector shift = KORSurfaceGridValue(vLow, vHigh, nbV, j) * _data.direction;
    for (long i = 0; i < nbU; ++i)
    {
      if (points && i < oPoints->GetNumberOfRows() && j < oPoints->GetNumberOfColumns())
        oPoints->SetPoint(result.GetPoints().GetPoint(i) + shift, i, j);
      if (first)
      {
        KORSetGridVector(oFirst, firstIndex++, alpha * result.GetFirstDeriv().GetVector(i));
        KORSetGridVector(oFirst, firstIndex++, _data.direction);
      }
      if (second)
      {
        KORSetGridVector(oSecond, secondIndex++, (alpha * alpha) * result.GetSecondDeriv().GetVector(i));
        KORSetGridVector(oSecond, secondIndex++, zero);
        KORSetGridVector(oSecond, secondIndex++, zero);
      }
    }
  }
}
