#include "KOROlvRoutines.h"

#include "KOROlvRoutineSupport.h"
#include "KOROlvVector.h"

#include <array>
#include <cmath>
#include <vector>

// The kernel routines of the intersections and projections. The computing ones answer what a fixture
// scripted (KOROlvScriptedCall), checked against the caller's arguments before anything is written;
// what they find is kept in the kernel's result pile, which the readers (guspop, guccv1, ...) walk and
// gusend frees. A new answer replaces the pile. ynxxlh, plain vector algebra, computes.

namespace
{
// Scripts hold more than any answer needs, so that an oversized answer is seen and refused.
constexpr int kPileScriptRoom = 128;
// Codes that the callers take for success: a surface intersection partly computed, a line that
// projects onto a single point of a plane. The answer comes with them.
constexpr int kSurfacesPartlyComputed = 2997;
constexpr int kProjectsOntoPoint = 2329;

// One result of the pile: its element, its arc and local parameter on the first and on the second
// input (a curve), its patches and parameters on a surface.
struct PileEntry
{
  int element = 0;
  int arc1 = 0;
  double local1 = 0.0;
  int arc2 = 0;
  double local2 = 0.0;
  int patches[2] = {0, 0};
  double uv[2] = {0.0, 0.0};
};

struct ResultPile
{
  std::vector<PileEntry> entries;
  std::size_t popped = 0;
};

ResultPile& Pile()
{
  static ResultPile pile;
  return pile;
}

bool KnownInputs(int iModel, std::initializer_list<int> iElements, int& oCode)
{
  KOROlvModel& model = KOROlvModel::Instance();
  if (!model.HasModel(iModel))
  {
    oCode = KOROlvCode::UnknownModel;
    return false;
  }
  for (int element : iElements)
    if (!model.FindElement(element))
    {
      oCode = KOROlvCode::UnknownElement;
      return false;
    }
  return true;
}

// A scripted answer whose integers start with a count n followed by columns of n values: the count when
// the columns fit the script, else -1.
int ScriptedCount(const std::array<int, kPileScriptRoom>& iIntegers, int iFirstColumn, int iIntegerColumns,
                  int iRealColumns)
{
  const int count = iIntegers[0];
  if (count < 0 || iFirstColumn + count * iIntegerColumns > kPileScriptRoom || count * iRealColumns > kPileScriptRoom)
    return -1;
  return count;
}

// The fields of a scripted pile answer, by column.
enum class PileKind
{
  TwoCurves, // elements, arcs on the first, arcs on the second; locals on the first, on the second
  CurveSurface, // elements, arcs, u patches, v patches; locals, u, v
  Curve, // elements, arcs; locals
  Surface, // elements, u patches, v patches; u, v
  Elements // elements only
};

// Reads a pile answer whose integers start at iFirst (after the count and any flags) and replaces the
// pile with it; false (code set) when the script's columns are out of range or a local is not finite.
bool FillPile(PileKind iKind, const std::array<int, kPileScriptRoom>& iIntegers, int iFirst,
              const std::array<double, kPileScriptRoom>& iReals, int& oCount, int& oCode)
{
  static constexpr int kIntegerColumns[] = {3, 4, 2, 3, 1};
  static constexpr int kRealColumns[] = {2, 3, 1, 2, 0};
  const int kind = static_cast<int>(iKind);
  const int n = ScriptedCount(iIntegers, iFirst, kIntegerColumns[kind], kRealColumns[kind]);
  if (n < 0)
  {
    oCode = KOROlvCode::BadIndex;
    return false;
  }
  if (!KOROlvFinite(iReals.data(), static_cast<long long>(n) * kRealColumns[kind]))
  {
    oCode = KOROlvCode::NotFinite;
    return false;
  }
  std::vector<PileEntry> entries(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i)
  {
    PileEntry& entry = entries[static_cast<std::size_t>(i)];
    auto column = [&](int iColumn) { return iIntegers[static_cast<std::size_t>(iFirst + iColumn * n + i)]; };
    auto real = [&](int iColumn) { return iReals[static_cast<std::size_t>(iColumn * n + i)]; };
    entry.element = column(0);
    switch (iKind)
    {
    case PileKind::TwoCurves:
      entry.arc1 = column(1);
      entry.arc2 = column(2);
      entry.local1 = real(0);
      entry.local2 = real(1);
      break;
    case PileKind::CurveSurface:
      entry.arc1 = column(1);
      entry.patches[0] = column(2);
      entry.patches[1] = column(3);
      entry.local1 = real(0);
      entry.uv[0] = real(1);
      entry.uv[1] = real(2);
      break;
    case PileKind::Curve:
      entry.arc1 = column(1);
      entry.local1 = real(0);
      break;
    case PileKind::Surface:
      entry.patches[0] = column(1);
      entry.patches[1] = column(2);
      entry.uv[0] = real(0);
      entry.uv[1] = real(1);
      break;
    case PileKind::Elements:
      break;
    }
  }
  Pile().entries = std::move(entries);
  Pile().popped = 0;
  oCount = n;
  return true;
}

// The i-th result of the pile (from 1): null with the code set when there is none.
const PileEntry* EntryOf(const char* iRoutine, int iRank, int& oCode)
{
  if (KOROlvInjected(iRoutine, oCode))
    return nullptr;
  const std::vector<PileEntry>& entries = Pile().entries;
  if (iRank < 1 || static_cast<std::size_t>(iRank) > entries.size())
  {
    oCode = KOROlvCode::BadIndex;
    return nullptr;
  }
  return &entries[static_cast<std::size_t>(iRank - 1)];
}

// A kernel routine answering a result element and a result type.
void ResultAndType(const char* iRoutine, const int& iModel, const int& iFirst, const int& iSecond, int& oResult,
                   int& oType, int& oCode, int iAcceptedCode = 0)
{
  std::array<int, kPileScriptRoom> integers{};
  KOROlvScriptedCall(iRoutine, integers.data(), kPileScriptRoom, nullptr, 0, oCode);
  if (oCode != KOROlvCode::Ok && (iAcceptedCode == 0 || oCode != iAcceptedCode))
    return;
  const int scripted = oCode;
  if (!KnownInputs(iModel, {iFirst, iSecond}, oCode))
    return;
  oResult = integers[0];
  oType = integers[1];
  oCode = scripted;
}

// A kernel routine answering intersection curves into the pile (their elements, read by gucele).
void CurvesIntoPile(const char* iRoutine, const int& iModel, const int& iFirst, const int& iSecond, int& oCount,
                    int& oCode, int iAcceptedCode = 0)
{
  std::array<int, kPileScriptRoom> integers{};
  std::array<double, kPileScriptRoom> reals{};
  KOROlvScriptedCall(iRoutine, integers.data(), kPileScriptRoom, reals.data(), kPileScriptRoom, oCode);
  if (oCode != KOROlvCode::Ok && (iAcceptedCode == 0 || oCode != iAcceptedCode))
    return;
  const int scripted = oCode;
  if (!KnownInputs(iModel, {iFirst, iSecond}, oCode) ||
      !FillPile(PileKind::Elements, integers, 1, reals, oCount, oCode))
    return;
  oCode = scripted;
}
} // namespace

void gsoxm22(const int& iModel, const int& iFirst, const int& iSecond, int& oCount, int& oStatus, int& oCode)
{
  std::array<int, kPileScriptRoom> integers{};
  std::array<double, kPileScriptRoom> reals{};
  KOROlvScriptedCall("gsoxm22", integers.data(), kPileScriptRoom, reals.data(), kPileScriptRoom, oCode);
  if (oCode != KOROlvCode::Ok || !KnownInputs(iModel, {iFirst, iSecond}, oCode))
    return;
  int count = 0;
  if (!FillPile(PileKind::TwoCurves, integers, 2, reals, count, oCode))
    return;
  oCount = count;
  oStatus = integers[1];
}

void gsoxmb2(const int& iModel, const int& iCurve, const int& iSurface, int& oCount, int& oStatus, int& oCode)
{
  std::array<int, kPileScriptRoom> integers{};
  std::array<double, kPileScriptRoom> reals{};
  KOROlvScriptedCall("gsoxmb2", integers.data(), kPileScriptRoom, reals.data(), kPileScriptRoom, oCode);
  if (oCode != KOROlvCode::Ok || !KnownInputs(iModel, {iCurve, iSurface}, oCode))
    return;
  int count = 0;
  if (!FillPile(PileKind::CurveSurface, integers, 2, reals, count, oCode))
    return;
  oCount = count;
  oStatus = integers[1];
}

void gsopom(const int& iModel, const int& iPoint, const int& iCurve, int& ioCount, int& oCode)
{
  std::array<int, kPileScriptRoom> integers{};
  std::array<double, kPileScriptRoom> reals{};
  KOROlvScriptedCall("gsopom", integers.data(), kPileScriptRoom, reals.data(), kPileScriptRoom, oCode);
  if (oCode != KOROlvCode::Ok || !KnownInputs(iModel, {iPoint, iCurve}, oCode))
    return;
  if (ioCount < 0)
  {
    oCode = KOROlvCode::BadIndex;
    return;
  }
  FillPile(PileKind::Curve, integers, 1, reals, ioCount, oCode);
}

void gsopob(const int& iModel, const int& iPoint, const int& iSurface, int& ioCount, int& oCode)
{
  std::array<int, kPileScriptRoom> integers{};
  std::array<double, kPileScriptRoom> reals{};
  KOROlvScriptedCall("gsopob", integers.data(), kPileScriptRoom, reals.data(), kPileScriptRoom, oCode);
  if (oCode != KOROlvCode::Ok || !KnownInputs(iModel, {iPoint, iSurface}, oCode))
    return;
  if (ioCount < 0)
  {
    oCode = KOROlvCode::BadIndex;
    return;
  }
  FillPile(PileKind::Surface, integers, 1, reals, ioCount, oCode);
}

void guspop(int& oElement, int& oCode)
{
  if (KOROlvInjected("guspop", oCode))
    return;
  ResultPile& pile = Pile();
  if (pile.popped >= pile.entries.size())
  {
    oCode = KOROlvCode::BadIndex;
    return;
  }
  oElement = pile.entries[pile.popped++].element;
}

void gusend(int& oCode)
{
  if (KOROlvInjected("gusend", oCode))
    return;
  Pile() = ResultPile();
}

void guccv1(const int& iRank, int& oArc, double& oLocal, int& oCode)
{
  if (const PileEntry* entry = EntryOf("guccv1", iRank, oCode))
  {
    oArc = entry->arc1;
    oLocal = entry->local1;
  }
}

void guccv2(const int& iRank, int& oArc, double& oLocal, int& oCode)
{
  if (const PileEntry* entry = EntryOf("guccv2", iRank, oCode))
  {
    oArc = entry->arc2;
    oLocal = entry->local2;
  }
}

void gucsur(const int& iRank, int* oPatches, double* oUV, int& oCode)
{
  const PileEntry* entry = EntryOf("gucsur", iRank, oCode);
  if (!entry)
    return;
  if (!oPatches || !oUV)
  {
    oCode = KOROlvCode::BufferTooSmall;
    return;
  }
  oPatches[0] = entry->patches[0];
  oPatches[1] = entry->patches[1];
  oUV[0] = entry->uv[0];
  oUV[1] = entry->uv[1];
}

void gucele(const int& iRank, int& oElement, int& oCode)
{
  if (const PileEntry* entry = EntryOf("gucele", iRank, oCode))
    oElement = entry->element;
}

void ynxxlh(const int& iDimension, const double* iLinePoint, const double* iLineDirection, const double* iPlanePoint,
            const double* iPlaneFirst, const double* iPlaneSecond, double& oParameter, int& oCode)
{
  if (KOROlvInjected("ynxxlh", oCode))
    return;
  if (iDimension != 3 || !iLinePoint || !iLineDirection || !iPlanePoint || !iPlaneFirst || !iPlaneSecond)
  {
    oCode = KOROlvCode::BadIndex;
    return;
  }
  if (!KOROlvFinite(iLinePoint, 3) || !KOROlvFinite(iLineDirection, 3) || !KOROlvFinite(iPlanePoint, 3) ||
      !KOROlvFinite(iPlaneFirst, 3) || !KOROlvFinite(iPlaneSecond, 3))
  {
    oCode = KOROlvCode::NotFinite;
    return;
  }
  const KOROlvVec direction = KOROlvAt(iLineDirection);
  const KOROlvVec normal = KOROlvCross(KOROlvAt(iPlaneFirst), KOROlvAt(iPlaneSecond));
  const double across = KOROlvDot(direction, normal);
  // A line along the plane (or a degenerate line or plane) meets it nowhere or everywhere.
  if (!(std::fabs(across) > 1e-12 * KOROlvNorm(direction) * KOROlvNorm(normal)))
  {
    oCode = KOROlvCode::BadShape;
    return;
  }
  const KOROlvVec toPlane = KOROlvAt(iPlanePoint) - KOROlvAt(iLinePoint);
  oParameter = KOROlvDot(toPlane, normal) / across;
}

void gslxpp(const int& iModel, const int& iFirst, const int& iSecond, int& oLine, int& oFlag, int& oCode)
{
  std::array<int, kPileScriptRoom> integers{};
  KOROlvScriptedCall("gslxpp", integers.data(), kPileScriptRoom, nullptr, 0, oCode);
  if (oCode != KOROlvCode::Ok || !KnownInputs(iModel, {iFirst, iSecond}, oCode))
    return;
  oLine = integers[0];
  oFlag = integers[1];
}

void gscxpa(const int& iModel, const int& iPlane, const int& iOther, const int&, int& oCount, int& oCode)
{
  CurvesIntoPile("gscxpa", iModel, iPlane, iOther, oCount, oCode);
}

void gscxps(const int& iModel, const int& iPlane, const int& iOther, const int&, int& oCount, int& oCode)
{
  CurvesIntoPile("gscxps", iModel, iPlane, iOther, oCount, oCode);
}

void gscxss(const int& iModel, const int& iFirst, const int& iSecond, const int&, int& oCount, int& oCode)
{
  CurvesIntoPile("gscxss", iModel, iFirst, iSecond, oCount, oCode, kSurfacesPartlyComputed);
}

void gslplp(const int& iModel, const int& iLine, const int& iPlane, int& oResult, int& oType, int& oCode)
{
  ResultAndType("gslplp", iModel, iLine, iPlane, oResult, oType, oCode, kProjectsOntoPoint);
}

void gscpls(const int& iModel, const int& iLine, const int& iSurface, int& oResult, int& oType, int& oCode)
{
  ResultAndType("gscpls", iModel, iLine, iSurface, oResult, oType, oCode);
}

void gskpkp(const int& iModel, const int& iConic, const int& iPlane, int& oResult, int& oType, int& oCode)
{
  ResultAndType("gskpkp", iModel, iConic, iPlane, oResult, oType, oCode);
}

void gscpcp(const int& iModel, const int& iCurve, const int& iPlane, int& oResult, int& oType, int& oCode)
{
  ResultAndType("gscpcp", iModel, iCurve, iPlane, oResult, oType, oCode);
}

void gscpcs(const int& iModel, const int& iCurve, const int& iSurface, int& oResult, int& oType, int& oCode)
{
  ResultAndType("gscpcs", iModel, iCurve, iSurface, oResult, oType, oCode);
}
