#include "KORCldSetOfGridsTOV.h"
#include "KORCldSetOfScansTOV.h"

#include "Clouds/KORCldServices.h"
#include "Curves/KORCurveServices.h"
#include "KORCldCell.h"
#include "KORCldGrid.h"
#include "KORCldScan.h"
#include "KORCldSetOfGrids.h"
#include "KORCldSetOfScans.h"
#include "KORCloneManager.h"
#include "KORMathAxis.h"
#include "KORMathPlane.h"
#include "KORTOVClassTailImpl.h"
#include "KORTOVOutput.h"
#include "KORTOVTypeRegistration.h"
#include "TIE_KORCldSetOfGrids.h"
#include "TIE_KORCldSetOfScans.h"

#include <atomic>

KORImplementTOVClass(KORCldSetOfScansTOV, KORCldMultiCellTOV)
KORImplementTIE(KORCldSetOfScans, KORCldSetOfScansTOV)
KORRegisterTOVType(KORCldSetOfScansTOV)

KORImplementTOVClass(KORCldSetOfGridsTOV, KORCldMultiCellTOV)
KORImplementTIE(KORCldSetOfGrids, KORCldSetOfGridsTOV)
KORRegisterTOVType(KORCldSetOfGridsTOV)

// --- Set of scans ------------------------------------------------------------------------------------------

KORCldSetOfScansTOV::KORCldSetOfScansTOV() { BindInterfaceInPlace<TIEKORCldSetOfScans<KORCldSetOfScansTOV>>(this); }

KORCldSetOfScansTOV::~KORCldSetOfScansTOV() = default;

void KORCldSetOfScansTOV::DuplicateInside(const KORCldCell* iOther)
{
  if (!iOther || !iOther->IsATypeOf(KORCldServices::SetOfScansCode))
    KORCldServices::RaiseShouldBeA("iOther", "KORCldSetOfScans");
  DuplicateSubCells(iOther);
}

unsigned char KORCldSetOfScansTOV::IsPlanar(KORMathPlane& oPlane) const
{
  bool first = true;
  for (int i = 1; i <= _entries.Size(); ++i)
  {
    const auto* scan = static_cast<const KORCldScan*>(_entries.Place(i).cell);
    if (!scan)
      continue;
    if (!scan->IsPlanar())
      return 0;
    const KORMathPlane& plane = scan->GetPlane();
    if (first)
    {
      oPlane = plane;
      first = false;
      continue;
    }
    if (!plane.GetFirstDirection().IsParallel(oPlane.GetFirstDirection()) ||
        !plane.GetSecondDirection().IsParallel(oPlane.GetSecondDirection()))
      return 0;
  }
  return 1;
}

void KORCldSetOfScansTOV::AddScan(KORCldScan* iScan)
{
  static std::atomic<bool> warned{false};
  AddSubCell(iScan, KORCldServices::ScanCode, 0, true, warned,
             "-KORCldSetOfScansTOV::AddScan- Attention : SetOfPoints differents.");
}

void KORCldSetOfScansTOV::InsertScanAt(KORCldScan* iScan, int iRank)
{
  static std::atomic<bool> warned{false};
  AddSubCell(iScan, KORCldServices::ScanCode, iRank, false, warned,
             "-KORCldSetOfScansTOV::InsertScanAt- Attention : SetOfPoints differents.");
}

KORCldScan* KORCldSetOfScansTOV::GetScan(int iRank) const { return static_cast<KORCldScan*>(GetSubCell(iRank)); }

void KORCldSetOfScansTOV::RemoveScan(KORCldScan* iScan) { RemoveSubCell(iScan); }

unsigned int KORCldSetOfScansTOV::SubCellCode() const { return KORCldServices::ScanCode; }

int KORCldSetOfScansTOV::GetType() const { return KORCldSetOfScansTOVConstants.typeNumber; }

KORITOVObject* KORCldSetOfScansTOV::Clone(KORCloneManager& iManager) const
{
  auto* copy = KORCurveServices::NewInFactory<KORCldSetOfScansTOV>(iManager.GetFactory());
  CopyInto(*copy, iManager);
  return static_cast<KORITOVObject*>(copy->GetInterface());
}

void KORCldSetOfScansTOV::Dump(KORTOVOutput& oOutput) const
{
  oOutput << "  Dump Of CldSetOfScans :" << KORTOVOutput::endl;
  oOutput << "  _____________________" << KORTOVOutput::endl;
}

// --- Set of grids ------------------------------------------------------------------------------------------

KORCldSetOfGridsTOV::KORCldSetOfGridsTOV() { BindInterfaceInPlace<TIEKORCldSetOfGrids<KORCldSetOfGridsTOV>>(this); }

KORCldSetOfGridsTOV::~KORCldSetOfGridsTOV() = default;

void KORCldSetOfGridsTOV::DuplicateInside(const KORCldCell* iOther)
{
  if (!iOther || !iOther->IsATypeOf(KORCldServices::SetOfGridsCode))
    KORCldServices::RaiseShouldBeA("iOther", "KORCldSetOfGrids");
  DuplicateSubCells(iOther);
}

unsigned char KORCldSetOfGridsTOV::HasAProbeAxis(KORMathAxis& oAxis) const
{
  bool first = true;
  for (int i = 1; i <= _entries.Size(); ++i)
  {
    const auto* grid = static_cast<const KORCldGrid*>(_entries.Place(i).cell);
    if (!grid)
      continue;
    if (!grid->HasAProbeAxis())
      return 0;
    const KORMathAxis& axis = grid->GetProbeAxis();
    if (first)
    {
      oAxis = axis;
      first = false;
      continue;
    }
    if (!axis.GetFirstDirection().IsParallel(oAxis.GetFirstDirection()) ||
        !axis.GetSecondDirection().IsParallel(oAxis.GetSecondDirection()) ||
        !axis.GetThirdDirection().IsParallel(oAxis.GetThirdDirection()))
      return 0;
  }
  return 1;
}

void KORCldSetOfGridsTOV::AddGrid(KORCldGrid* iGrid)
{
  static std::atomic<bool> warned{false};
  AddSubCell(iGrid, KORCldServices::GridCode, 0, true, warned,
             "-KORCldSetOfGridsTOV::AddGrid- Attention : SetOfPoints differents.");
}

void KORCldSetOfGridsTOV::InsertGridAt(KORCldGrid* iGrid, int iRank)
{
  static std::atomic<bool> warned{false};
  AddSubCell(iGrid, KORCldServices::GridCode, iRank, false, warned,
             "-KORCldSetOfGridsTOV::InsertGridAt- Attention : SetOfPoints differents.");
}

KORCldGrid* KORCldSetOfGridsTOV::GetGrid(int iRank) const { return static_cast<KORCldGrid*>(GetSubCell(iRank)); }

void KORCldSetOfGridsTOV::RemoveGrid(KORCldGrid* iGrid) { RemoveSubCell(iGrid); }

unsigned int KORCldSetOfGridsTOV::SubCellCode() const { return KORCldServices::GridCode; }

int KORCldSetOfGridsTOV::GetType() const { return KORCldSetOfGridsTOVConstants.typeNumber; }

KORITOVObject* KORCldSetOfGridsTOV::Clone(KORCloneManager& iManager) const
{
  auto* copy = KORCurveServices::NewInFactory<KORCldSetOfGridsTOV>(iManager.GetFactory());
  CopyInto(*copy, iManager);
  return static_cast<KORITOVObject*>(copy->GetInterface());
}

void KORCldSetOfGridsTOV::Dump(KORTOVOutput& oOutput) const
{
  oOutput << "  Dump Of CldSetOfGrids :" << KORTOVOutput::endl;
  oOutput << "  _____________________" << KORTOVOutput::endl;
}
