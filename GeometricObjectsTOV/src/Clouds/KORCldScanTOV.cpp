#include "KORCldScanTOV.h"

#include "Clouds/KORCldServices.h"
#include "Curves/KORCurveServices.h"
#include "KORCldCell.h"
#include "KORCldScan.h"
#include "KORCldScanGeo.h"
#include "KORCldScanGeoTOV.h"
#include "KORCldSetOfPointsTOV.h"
#include "KORCldSetOfPoints.h"
#include "KORCloneManager.h"
#include "KORGeoThrow.h"
#include "KORMathBox.h"
#include "KORTOVClassTailImpl.h"
#include "KORTOVOutput.h"
#include "KORTOVRecordValues.h"
#include "KORTOVStream.h"
#include "KORTOVTypeRegistration.h"
#include "TIE_KORCldScan.h"
#include "TIE_KORCldScanGeo.h"

#include <new>

KORImplementTOVClass(KORCldScanTOV, KORCldUniCellTOV)
KORImplementTIE(KORCldScan, KORCldScanTOV)
KORRegisterTOVType(KORCldScanTOV)

KORImplementTOVClass(KORCldScanGeoTOV, KORCldUniCellGeoTOV)
KORImplementTIE(KORCldScanGeo, KORCldScanGeoTOV)
KORRegisterTOVType(KORCldScanGeoTOV)

// --- Geometry ------------------------------------------------------------------------------------------

KORCldScanGeoTOV::KORCldScanGeoTOV() { BindInterfaceInPlace<TIEKORCldScanGeo<KORCldScanGeoTOV>>(this); }

KORCldScanGeoTOV::~KORCldScanGeoTOV() = default;

void KORCldScanGeoTOV::DuplicateInside(const KORCldUniCellGeo* iOther)
{
  if (!iOther || !iOther->IsATypeOf(KORCldServices::ScanGeoCode))
    KORCldServices::RaiseShouldBeA("iOther", "KORCldScanGeo");
  DuplicatePositions(*static_cast<const KORCldUniCellGeoTOV*>(GetImpl(iOther)));
}

const KORMathPlane& KORCldScanGeoTOV::GetPlane() const
{
  if (!_planar)
    KORGeoThrow(KORGeoObInError("GeoObInCldScanNotPlanar_ERR_1200", KORGeometricObjectsCatalog), "_Plane");
  return _plane;
}

void KORCldScanGeoTOV::SetPlane(const KORMathPlane* iPlane)
{
  if (!iPlane)
  {
    _planar = 0;
    return;
  }
  _plane = *iPlane;
  _planar = 1;
}

void KORCldScanGeoTOV::InsertPointAt(int iIndex, int iNum)
{
  const int count = _indexes.Size();
  if (iNum < 1 || iNum > count + 1)
    KORCldBlockArray<int>::RaiseRange(count + 1);
  AppendIndex(iIndex);
  for (int num = count + 1; num > iNum; --num)
    _indexes.Place(num) = _indexes.Place(num - 1);
  _indexes.Place(iNum) = iIndex;
}

namespace
{
template <class Real>
int AddScanPoint(KORCldSetOfPointsTOV* iSet, const Real* iCoords)
{
  if (!iSet)
    KORGeoThrowInError(0, "GeoObInInvalidPointer", "_SetOfPoints");
  int index = 0;
  if (!iSet->AddPoint(iCoords, index))
    throw std::bad_alloc();
  return index;
}
} // namespace

void KORCldScanGeoTOV::InsertPointAt(const double* const iCoords, int iNum, int& oIndex)
{
  if (iNum < 1 || iNum > _indexes.Size() + 1)
    KORCldBlockArray<int>::RaiseRange(_indexes.Size() + 1);
  oIndex = AddScanPoint(SetImpl(), iCoords);
  InsertPointAt(oIndex, iNum);
}

void KORCldScanGeoTOV::InsertPointAt(const float* const iCoords, int iNum, int& oIndex)
{
  if (iNum < 1 || iNum > _indexes.Size() + 1)
    KORCldBlockArray<int>::RaiseRange(_indexes.Size() + 1);
  oIndex = AddScanPoint(SetImpl(), iCoords);
  InsertPointAt(oIndex, iNum);
}

void KORCldScanGeoTOV::InsertPointAt(const double* const iCoords, int iNum)
{
  int index = 0;
  InsertPointAt(iCoords, iNum, index);
}

void KORCldScanGeoTOV::InsertPointAt(const float* const iCoords, int iNum)
{
  int index = 0;
  InsertPointAt(iCoords, iNum, index);
}

int KORCldScanGeoTOV::GetType() const { return KORCldScanGeoTOVConstants.typeNumber; }

long KORCldScanGeoTOV::GetSize() const
{
  return static_cast<long>(sizeof(KORCldScanGeoTOV)) + (CachedBox() ? static_cast<long>(sizeof(KORMathBox)) : 0L) +
         4L * _indexes.Size();
}

KORITOVObject* KORCldScanGeoTOV::Clone(KORCloneManager& iManager) const
{
  auto* copy = KORCurveServices::NewInFactory<KORCldScanGeoTOV>(iManager.GetFactory());
  CopyInto(*copy, iManager);
  copy->_freeEdge = _freeEdge;
  copy->_planar = _planar;
  copy->_plane = _plane;
  return static_cast<KORITOVObject*>(copy->GetInterface());
}

void KORCldScanGeoTOV::Dump(KORTOVOutput& oOutput) const
{
  oOutput << "  Dump Of CldScanGeo :" << KORTOVOutput::endl;
  oOutput << "  __________________" << KORTOVOutput::endl;
}

void KORCldScanGeoTOV::Stream(KORTOVStream& ioStream) const
{
  ioStream.WriteLinkedObjectsCount(1);
  ioStream.WriteObject(GetSetOfPoints());
  ioStream.WriteUChar(_freeEdge);
  ioStream.WriteUChar(_planar);
  if (_planar)
  {
    const KORMathPoint& origin = _plane.GetOrigin();
    const KORMathDirection& first = _plane.GetFirstDirection();
    const KORMathDirection& second = _plane.GetSecondDirection();
    const double values[9] = {origin.GetX(), origin.GetY(), origin.GetZ(), first.GetX(), first.GetY(),
                              first.GetZ(),  second.GetX(), second.GetY(), second.GetZ()};
    for (double value : values)
      ioStream.WriteDouble(value);
  }
  StreamIndexes(ioStream);
  KORCldServices::StreamBox(ioStream, CachedBox());
}

void KORCldScanGeoTOV::UnStream(KORTOVStream& ioStream)
{
  KORCldServices::RequireLinkCount(ioStream, 1);
  KORCldSetOfPoints* set = ReadSetLink(ioStream);
  ioStream.SkipRemainingLinkedObjectsToRead();
  KORTOVRecordValues::RequireRoom(ioStream, 2);
  unsigned char freeEdge = 0;
  unsigned char planar = 0;
  ioStream.ReadUChar(freeEdge);
  ioStream.ReadUChar(planar);
  KORMathPlane plane;
  if (planar)
  {
    const std::vector<double> v = KORTOVRecordValues::ReadFinite(ioStream, 9);
    const KORMathVector first(v[3], v[4], v[5]);
    const KORMathVector second(v[6], v[7], v[8]);
    KORTOVRecordValues::RequireLength(first);
    KORTOVRecordValues::RequireLength(second);
    KORTOVRecordValues::RequireLength(first ^ second);
    plane.SetOrigin(KORMathPoint(v[0], v[1], v[2]));
    plane.SetDirections(first, second);
  }
  KORCldBlockArray<int> indexes = UnStreamIndexes(ioStream, set);
  std::unique_ptr<KORMathBox> box = KORCldServices::UnStreamBox(ioStream);
  _freeEdge = freeEdge;
  _planar = planar;
  _plane = plane;
  _closed = 0;
  _indexes.Swap(indexes);
  SetBox(std::move(box));
  AttachSet(set);
}

// --- Cell ----------------------------------------------------------------------------------------------

KORCldScanTOV::KORCldScanTOV() { BindInterfaceInPlace<TIEKORCldScan<KORCldScanTOV>>(this); }

KORCldScanTOV::~KORCldScanTOV() = default;

KORCldScanGeoTOV& KORCldScanTOV::ScanGeometry() const { return static_cast<KORCldScanGeoTOV&>(Geometry()); }

void KORCldScanTOV::SetGeometry(KORCldUniCellGeo* iGeometry)
{
  AttachGeometry(iGeometry, KORCldServices::ScanGeoCode, "KORCldScanGeo");
}

void KORCldScanTOV::DuplicateInside(const KORCldCell* iOther)
{
  if (!iOther || !iOther->IsATypeOf(KORCldServices::ScanCode))
    KORCldServices::RaiseShouldBeA("iOther", "KORCldScan");
  DuplicateCell(iOther);
}

unsigned char KORCldScanTOV::IsPlanar() const { return ScanGeometry().IsPlanar(); }

const KORMathPlane& KORCldScanTOV::GetPlane() const { return ScanGeometry().GetPlane(); }

void KORCldScanTOV::SetPlane(const KORMathPlane* iPlane) { ScanGeometry().SetPlane(iPlane); }

unsigned char KORCldScanTOV::IsAFreeEdge() const { return ScanGeometry().IsAFreeEdge(); }

void KORCldScanTOV::SetAsFreeEdge(unsigned char iFreeEdge) { ScanGeometry().SetAsFreeEdge(iFreeEdge); }

unsigned char KORCldScanTOV::IsClosed() const { return ScanGeometry().IsClosed(); }

void KORCldScanTOV::SetClosed(unsigned char iClosed) { ScanGeometry().SetClosed(iClosed); }

void KORCldScanTOV::InsertFlagAt(int iNum)
{
  KORCldFlgPoint flag;
  flag.Init();
  const int count = _flags.Size();
  if (iNum > count + 1)
    return;
  if (_flags.Append(flag) == 0)
    throw std::bad_alloc();
  for (int num = count + 1; num > iNum; --num)
    _flags.Place(num) = _flags.Place(num - 1);
  _flags.Place(iNum) = flag;
}

void KORCldScanTOV::InsertPointAt(int iIndex, int iNum)
{
  ScanGeometry().InsertPointAt(iIndex, iNum);
  InsertFlagAt(iNum);
}

void KORCldScanTOV::InsertPointAt(const double* const iCoords, int iNum, int& oIndex)
{
  ScanGeometry().InsertPointAt(iCoords, iNum, oIndex);
  InsertFlagAt(iNum);
}

void KORCldScanTOV::InsertPointAt(const float* const iCoords, int iNum, int& oIndex)
{
  ScanGeometry().InsertPointAt(iCoords, iNum, oIndex);
  InsertFlagAt(iNum);
}

void KORCldScanTOV::InsertPointAt(const double* const iCoords, int iNum)
{
  ScanGeometry().InsertPointAt(iCoords, iNum);
  InsertFlagAt(iNum);
}

void KORCldScanTOV::InsertPointAt(const float* const iCoords, int iNum)
{
  ScanGeometry().InsertPointAt(iCoords, iNum);
  InsertFlagAt(iNum);
}

int KORCldScanTOV::GetType() const { return KORCldScanTOVConstants.typeNumber; }

long KORCldScanTOV::GetSize() const
{
  return static_cast<long>(sizeof(KORCldScanTOV)) + (CachedBox() ? static_cast<long>(sizeof(KORMathBox)) : 0L) +
         4L * _flags.Size();
}

KORITOVObject* KORCldScanTOV::Clone(KORCloneManager& iManager) const
{
  auto* copy = KORCurveServices::NewInFactory<KORCldScanTOV>(iManager.GetFactory());
  CopyInto(*copy, iManager);
  return static_cast<KORITOVObject*>(copy->GetInterface());
}

void KORCldScanTOV::Dump(KORTOVOutput& oOutput) const
{
  oOutput << "  Dump Of CldScan :" << KORTOVOutput::endl;
  oOutput << "  _______________" << KORTOVOutput::endl;
}

void KORCldScanTOV::Stream(KORTOVStream& ioStream) const { StreamCell(ioStream); }

void KORCldScanTOV::UnStream(KORTOVStream& ioStream) { UnStreamCell(ioStream, KORCldServices::ScanGeoCode); }
