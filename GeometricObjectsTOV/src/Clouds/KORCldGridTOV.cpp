#include "KORCldGridTOV.h"

#include "Clouds/KORCldServices.h"
#include "Curves/KORCurveServices.h"
#include "KORCldCell.h"
#include "KORCldGrid.h"
#include "KORCldGridGeo.h"
#include "KORCldGridGeoTOV.h"
#include "KORCldScan.h"
#include "KORCldSetOfPoints.h"
#include "KORCldSetOfPointsTOV.h"
#include "KORCldSetOfScans.h"
#include "KORCloneManager.h"
#include "KORGeoFactory.h"
#include "KORMathBox.h"
#include "KORTOVClassTailImpl.h"
#include "KORTOVOutput.h"
#include "KORTOVStream.h"
#include "KORTOVTypeRegistration.h"
#include "TIE_KORCldGrid.h"

#include <new>
#include <vector>

KORImplementTOVClass(KORCldGridTOV, KORCldUniCellTOV)
KORImplementTIE(KORCldGrid, KORCldGridTOV)
KORRegisterTOVType(KORCldGridTOV)

KORCldGridTOV::KORCldGridTOV() { BindInterfaceInPlace<TIEKORCldGrid<KORCldGridTOV>>(this); }

KORCldGridTOV::~KORCldGridTOV() = default;

KORCldGridGeoTOV& KORCldGridTOV::Grid() const { return static_cast<KORCldGridGeoTOV&>(Geometry()); }

int KORCldGridTOV::Num(int iU, int iV) const
{
  int num = 0;
  Grid().Num2DTo1D(iU, iV, num);
  return num;
}

void KORCldGridTOV::SetGeometry(KORCldUniCellGeo* iGeometry)
{
  AttachGeometry(iGeometry, KORCldServices::GridGeoCode, "KORCldGridGeo");
}

void KORCldGridTOV::DuplicateInside(const KORCldCell* iOther)
{
  if (!iOther || !iOther->IsATypeOf(KORCldServices::GridCode))
    KORCldServices::RaiseShouldBeA("iOther", "KORCldGrid");
  DuplicateCell(iOther);
}

// --- Forwarded to the grid geometry -----------------------------------------------------------------------

unsigned char KORCldGridTOV::HasAProbeAxis() const { return Grid().HasAProbeAxis(); }

const KORMathAxis& KORCldGridTOV::GetProbeAxis() const { return Grid().GetProbeAxis(); }

void KORCldGridTOV::SetProbeAxis(const KORMathAxis* iAxis) { Grid().SetProbeAxis(iAxis); }

void KORCldGridTOV::Num1DTo2D(int iNum, int& oU, int& oV) const { Grid().Num1DTo2D(iNum, oU, oV); }

void KORCldGridTOV::Num2DTo1D(int iU, int iV, int& oNum) const { Grid().Num2DTo1D(iU, iV, oNum); }

void KORCldGridTOV::GetNbPointsUV(int& oNbU, int& oNbV) const { Grid().GetNbPointsUV(oNbU, oNbV); }

void KORCldGridTOV::GetPointsUV(int& oNbU, int& oNbV, int**& ioRows) const { Grid().GetPointsUV(oNbU, oNbV, ioRows); }

void KORCldGridTOV::GetPointsV(int iU, int& oNbPoints, int*& ioIndices) const
{
  Grid().GetPointsV(iU, oNbPoints, ioIndices);
}

void KORCldGridTOV::GetPointsU(int iV, int& oNbPoints, int*& ioIndices) const
{
  Grid().GetPointsU(iV, oNbPoints, ioIndices);
}

void KORCldGridTOV::GetNumPointUV(int iU, int iV, double* const oCoords, unsigned int& oInfo) const
{
  GetNumPoint(Num(iU, iV), oCoords, oInfo);
}

void KORCldGridTOV::GetNumPointUV(int iU, int iV, float* const oCoords, unsigned int& oInfo) const
{
  GetNumPoint(Num(iU, iV), oCoords, oInfo);
}

void KORCldGridTOV::GetNumPointUV(int iIndex, int& oU, int& oV) const { Grid().GetNumPointUV(iIndex, oU, oV); }

void KORCldGridTOV::SetNumPointUV(int iU, int iV, const double* const iCoords, unsigned int iInfo)
{
  SetNumPoint(Num(iU, iV), iCoords, iInfo);
}

void KORCldGridTOV::SetNumPointUV(int iU, int iV, const float* const iCoords, unsigned int iInfo)
{
  SetNumPoint(Num(iU, iV), iCoords, iInfo);
}

// --- Lines and scans --------------------------------------------------------------------------------------

void KORCldGridTOV::AddLine(int iNbPoints, const int* iIndices)
{
  Grid().AddLine(iNbPoints, iIndices);
  AppendInitFlags(iNbPoints);
}

void KORCldGridTOV::AddLine(int iNbPoints, const double* iCoords, int*& ioIndices)
{
  Grid().AddLine(iNbPoints, iCoords, ioIndices);
  AppendInitFlags(iNbPoints);
}

void KORCldGridTOV::AddLine(int iNbPoints, const float* iCoords, int*& ioIndices)
{
  Grid().AddLine(iNbPoints, iCoords, ioIndices);
  AppendInitFlags(iNbPoints);
}

void KORCldGridTOV::AddLine(int iNbPoints, const double* iCoords)
{
  Grid().AddLine(iNbPoints, iCoords);
  AppendInitFlags(iNbPoints);
}

void KORCldGridTOV::AddLine(int iNbPoints, const float* iCoords)
{
  Grid().AddLine(iNbPoints, iCoords);
  AppendInitFlags(iNbPoints);
}

void KORCldGridTOV::AddScan(const KORCldScan* iScan)
{
  if (!iScan || !iScan->IsATypeOf(KORCldServices::ScanCode))
    return;
  // The points present, with the flags of their own positions.
  std::vector<int> indexes;
  std::vector<KORCldFlgPoint> flags;
  const int positions = iScan->GetNbPoints(1);
  for (int num = 1; num <= positions; ++num)
    if (const int index = iScan->GetIndex(num); index > 0)
    {
      indexes.push_back(index);
      flags.push_back(iScan->GetFlag(num));
    }
  KORCldGridGeoTOV& grid = Grid();
  grid.CheckLine(static_cast<int>(indexes.size()));
  if (iScan->GetSetOfPoints() != GetSetOfPoints())
  {
    KORCldSetOfPointsTOV* set = SetImpl();
    for (int& index : indexes)
    {
      double coords[3];
      unsigned int info = 0;
      iScan->GetIdxPoint(index, coords, info);
      if (!set->AddPoint(coords, index))
        throw std::bad_alloc();
      set->SetInfo(index, info);
    }
  }
  grid.AddLine(static_cast<int>(indexes.size()), indexes.data());
  for (const KORCldFlgPoint& flag : flags)
    if (_flags.Append(flag) == 0)
      throw std::bad_alloc();
}

void KORCldGridTOV::AddScan(const KORCldSetOfScans* iScans)
{
  if (!iScans)
    return;
  for (int i = 1; i <= iScans->GetNbScans(); ++i)
    AddScan(iScans->GetScan(i));
}

void KORCldGridTOV::AddScans(int iNbScans, const KORCldScan** iScans)
{
  for (int i = 0; i < iNbScans; ++i)
    AddScan(iScans[i]);
}

KORCldSetOfScans* KORCldGridTOV::ConvertInScans() const
{
  int nbU = 0;
  int nbV = 0;
  GetNbPointsUV(nbU, nbV);
  if (nbU < 1 || nbV < 1)
    return nullptr;
  KORGeoFactory* factory = GetFactory();
  auto* self = static_cast<KORCldGenEntity*>(GetInterface());
  KORCldSetOfScans* scans = factory->CreateCldSetOfScans(self);
  for (int v = 1; v <= nbV; ++v)
  {
    KORCldScan* scan = factory->CreateCldScan(self);
    for (int u = 1; u <= nbU; ++u)
    {
      const int num = Num(u, v);
      const int index = GetIndex(num);
      if (index <= 0 || !IsValid(num))
        continue;
      int added = 0;
      scan->AddPointNum(index, added);
      scan->SetFlag(added, GetFlag(num));
    }
    scan->EndOfModification();
    scans->AddScan(scan);
  }
  scans->EndOfModification();
  return scans;
}

void KORCldGridTOV::RemovePointUV(int iU, int iV) { RemovePoint(Num(iU, iV)); }

void KORCldGridTOV::Compact()
{
  const int count = GetNbPoints(1);
  for (int num = 1; num <= count && num <= _flags.Size(); ++num)
    if (!_flags.Place(num).IsValid())
      SetIndex(num, 0);
}

// --- Refused single-point additions ----------------------------------------------------------------------

namespace
{
[[noreturn]] void RefuseGridPoint(const char* iOperation)
{
  KORCldServices::RaiseMethodCall(iOperation, "KORCldGridTOV");
}
} // namespace

void KORCldGridTOV::AddPoint(int) { RefuseGridPoint("AddPoint"); }
void KORCldGridTOV::AddPoint(const double* const, int&) { RefuseGridPoint("AddPoint"); }
void KORCldGridTOV::AddPoint(const float* const, int&) { RefuseGridPoint("AddPoint"); }
void KORCldGridTOV::AddPoint(const double* const) { RefuseGridPoint("AddPoint"); }
void KORCldGridTOV::AddPoint(const float* const) { RefuseGridPoint("AddPoint"); }
void KORCldGridTOV::AddPointNum(int, int&) { RefuseGridPoint("AddPointNum"); }
void KORCldGridTOV::AddPointNum(const double* const, int&, int&) { RefuseGridPoint("AddPointNum"); }
void KORCldGridTOV::AddPointNum(const float* const, int&, int&) { RefuseGridPoint("AddPointNum"); }
void KORCldGridTOV::AddPointNum(const double* const, int&) { RefuseGridPoint("AddPointNum"); }
void KORCldGridTOV::AddPointNum(const float* const, int&) { RefuseGridPoint("AddPointNum"); }
void KORCldGridTOV::AddPoints(int, const int*) { RefuseGridPoint("AddPoints"); }
void KORCldGridTOV::AddPoints(int, const double*, int*&) { RefuseGridPoint("AddPoints"); }
void KORCldGridTOV::AddPoints(int, const float*, int*&) { RefuseGridPoint("AddPoints"); }
void KORCldGridTOV::AddPoints(int, const double*) { RefuseGridPoint("AddPoints"); }
void KORCldGridTOV::AddPoints(int, const float*) { RefuseGridPoint("AddPoints"); }
void KORCldGridTOV::AddPointsNum(int, const int*, int*&) { RefuseGridPoint("AddPointsNum"); }
void KORCldGridTOV::AddPointsNum(int, const double*, int*&, int*&) { RefuseGridPoint("AddPointsNum"); }
void KORCldGridTOV::AddPointsNum(int, const float*, int*&, int*&) { RefuseGridPoint("AddPointsNum"); }
void KORCldGridTOV::AddPointsNum(int, const double*, int*&) { RefuseGridPoint("AddPointsNum"); }
void KORCldGridTOV::AddPointsNum(int, const float*, int*&) { RefuseGridPoint("AddPointsNum"); }

// --- Object model -------------------------------------------------------------------------------------------

int KORCldGridTOV::GetType() const { return KORCldGridTOVConstants.typeNumber; }

long KORCldGridTOV::GetSize() const
{
  return static_cast<long>(sizeof(KORCldGridTOV)) + (CachedBox() ? static_cast<long>(sizeof(KORMathBox)) : 0L) +
         4L * _flags.Size();
}

KORITOVObject* KORCldGridTOV::Clone(KORCloneManager& iManager) const
{
  auto* copy = KORCurveServices::NewInFactory<KORCldGridTOV>(iManager.GetFactory());
  CopyInto(*copy, iManager);
  return static_cast<KORITOVObject*>(copy->GetInterface());
}

void KORCldGridTOV::Dump(KORTOVOutput& oOutput) const
{
  oOutput << "  Dump Of CldGrid :" << KORTOVOutput::endl;
  oOutput << "  _______________" << KORTOVOutput::endl;
}

void KORCldGridTOV::Stream(KORTOVStream& ioStream) const { StreamCell(ioStream); }

void KORCldGridTOV::UnStream(KORTOVStream& ioStream) { UnStreamCell(ioStream, KORCldServices::GridGeoCode); }
