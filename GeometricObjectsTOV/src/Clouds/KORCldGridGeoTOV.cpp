#include "KORCldGridGeoTOV.h"

#include "Clouds/KORCldServices.h"
#include "Curves/KORCurveServices.h"
#include "KORCldGridGeo.h"
#include "KORCldSetOfPoints.h"
#include "KORCldSetOfPointsTOV.h"
#include "KORCloneManager.h"
#include "KORGeoThrow.h"
#include "KORMathBox.h"
#include "KORTOVClassTailImpl.h"
#include "KORTOVOutput.h"
#include "KORTOVRecordValues.h"
#include "KORTOVStream.h"
#include "KORTOVTypeRegistration.h"
#include "TIE_KORCldGridGeo.h"

#include <new>

KORImplementTOVClass(KORCldGridGeoTOV, KORCldUniCellGeoTOV)
KORImplementTIE(KORCldGridGeo, KORCldGridGeoTOV)
KORRegisterTOVType(KORCldGridGeoTOV)

KORCldGridGeoTOV::KORCldGridGeoTOV() { BindInterfaceInPlace<TIEKORCldGridGeo<KORCldGridGeoTOV>>(this); }

KORCldGridGeoTOV::~KORCldGridGeoTOV() = default;

// --- Probe axis and numbering -------------------------------------------------------------------------

const KORMathAxis& KORCldGridGeoTOV::GetProbeAxis() const
{
  if (!_hasProbeAxis)
    KORGeoThrow(KORGeoObInError("GeoObInCldGridNoProbeAxis_ERR_1201", KORGeometricObjectsCatalog), "_ProbeAxis");
  return _axis;
}

void KORCldGridGeoTOV::SetProbeAxis(const KORMathAxis* iAxis)
{
  _hasProbeAxis = iAxis ? 1 : 0;
  if (iAxis)
    _axis = *iAxis;
}

void KORCldGridGeoTOV::Num1DTo2D(int iNum, int& oU, int& oV) const
{
  if (_nbU == 0)
  {
    oU = 0;
    oV = 0;
    return;
  }
  oU = (iNum - 1) % _nbU + 1;
  oV = (iNum - 1) / _nbU + 1;
}

void KORCldGridGeoTOV::GetNbPointsUV(int& oNbU, int& oNbV) const
{
  oNbU = _nbU;
  oNbV = _nbU == 0 ? 0 : _indexes.Size() / _nbU;
}

void KORCldGridGeoTOV::GetPointsUV(int& oNbU, int& oNbV, int**& ioRows) const
{
  GetNbPointsUV(oNbU, oNbV);
  if (oNbU == 0 || oNbV == 0)
    return;
  auto* indexes = new int[static_cast<std::size_t>(oNbU) * static_cast<std::size_t>(oNbV)];
  for (int n = 1; n <= oNbU * oNbV; ++n)
    indexes[n - 1] = _indexes.Place(n);
  if (!ioRows)
    ioRows = new int*[static_cast<std::size_t>(oNbV)];
  for (int v = 0; v < oNbV; ++v)
    ioRows[v] = indexes + static_cast<std::size_t>(v) * static_cast<std::size_t>(oNbU);
}

void KORCldGridGeoTOV::GetPointsV(int iU, int& oNbPoints, int*& ioIndices) const
{
  int nbU = 0;
  int nbV = 0;
  GetNbPointsUV(nbU, nbV);
  oNbPoints = nbV;
  if (oNbPoints < 1)
    return;
  if (iU < 1 || iU > nbU)
    KORCldServices::RaiseBetween("Row index", 1, nbU);
  KORCldServices::OutputArray(ioIndices, oNbPoints);
  for (int v = 1; v <= nbV; ++v)
    ioIndices[v - 1] = GetIndexUV(iU, v);
}

void KORCldGridGeoTOV::GetPointsU(int iV, int& oNbPoints, int*& ioIndices) const
{
  int nbU = 0;
  int nbV = 0;
  GetNbPointsUV(nbU, nbV);
  oNbPoints = nbU;
  if (oNbPoints < 1)
    return;
  if (iV < 1 || iV > nbV)
    KORCldServices::RaiseBetween("Column index", 1, nbV);
  KORCldServices::OutputArray(ioIndices, oNbPoints);
  for (int u = 1; u <= nbU; ++u)
    ioIndices[u - 1] = GetIndexUV(u, iV);
}

// --- Lines ----------------------------------------------------------------------------------------------

void KORCldGridGeoTOV::CheckLine(int iNbPoints) const
{
  if (_nbU != 0 && iNbPoints != _nbU)
    KORGeoThrow(KORGeoObInError("GeoObInCldGridAddPoints_ERR_1202", KORGeometricObjectsCatalog));
}

void KORCldGridGeoTOV::AddLine(int iNbPoints, const int* iIndices)
{
  CheckLine(iNbPoints);
  if (iNbPoints <= 0)
    return;
  _nbU = iNbPoints;
  for (int i = 0; i < iNbPoints; ++i)
    AppendIndex(iIndices[i]);
}

template <class Real>
void KORCldGridGeoTOV::AddCoordinateLine(int iNbPoints, const Real* iCoords, int* oIndices)
{
  CheckLine(iNbPoints);
  if (iNbPoints <= 0)
    return;
  KORCldSetOfPointsTOV* set = SetImpl();
  if (!set)
    KORGeoThrowInError(0, "GeoObInInvalidPointer", "_SetOfPoints");
  KORCldServices::RequireCoordinates(iCoords, 3L * iNbPoints);
  _nbU = iNbPoints;
  for (int i = 0; i < iNbPoints; ++i)
  {
    int index = 0;
    if (!set->AddPoint(iCoords + 3 * i, index))
      throw std::bad_alloc();
    AppendIndex(index);
    if (oIndices)
      oIndices[i] = index;
  }
}

void KORCldGridGeoTOV::AddLine(int iNbPoints, const double* iCoords, int*& ioIndices)
{
  CheckLine(iNbPoints);
  // Refused before an output array is made.
  KORCldServices::RequireCoordinates(iCoords, 3L * iNbPoints);
  AddCoordinateLine(iNbPoints, iCoords, KORCldServices::OutputArray(ioIndices, iNbPoints));
}

void KORCldGridGeoTOV::AddLine(int iNbPoints, const float* iCoords, int*& ioIndices)
{
  CheckLine(iNbPoints);
  // Refused before an output array is made.
  KORCldServices::RequireCoordinates(iCoords, 3L * iNbPoints);
  AddCoordinateLine(iNbPoints, iCoords, KORCldServices::OutputArray(ioIndices, iNbPoints));
}

void KORCldGridGeoTOV::AddLine(int iNbPoints, const double* iCoords) { AddCoordinateLine(iNbPoints, iCoords, nullptr); }

void KORCldGridGeoTOV::AddLine(int iNbPoints, const float* iCoords) { AddCoordinateLine(iNbPoints, iCoords, nullptr); }

// --- Points by (u, v) -----------------------------------------------------------------------------------

void KORCldGridGeoTOV::RemovePointUV(int iU, int iV) { RemovePoint(Num(iU, iV)); }

int KORCldGridGeoTOV::GetIndexUV(int iU, int iV) const { return GetIndex(Num(iU, iV)); }

void KORCldGridGeoTOV::SetIndexUV(int iU, int iV, int iIndex) { SetIndex(Num(iU, iV), iIndex); }

void KORCldGridGeoTOV::SwapIndexesUV(int iU, int iV, int iOtherU, int iOtherV)
{
  SwapIndexes(Num(iU, iV), Num(iOtherU, iOtherV));
}

void KORCldGridGeoTOV::GetNumPointUV(int iU, int iV, double* const oCoords, unsigned int& oInfo) const
{
  GetNumPoint(Num(iU, iV), oCoords, oInfo);
}

void KORCldGridGeoTOV::GetNumPointUV(int iU, int iV, float* const oCoords, unsigned int& oInfo) const
{
  GetNumPoint(Num(iU, iV), oCoords, oInfo);
}

void KORCldGridGeoTOV::GetNumPointUV(int iIndex, int& oU, int& oV) const { Num1DTo2D(GetNumPoint(iIndex), oU, oV); }

void KORCldGridGeoTOV::GetNumCoordsUV(int iU, int iV, double* const oCoords) const
{
  GetNumCoords(Num(iU, iV), oCoords);
}

void KORCldGridGeoTOV::GetNumCoordsUV(int iU, int iV, float* const oCoords) const
{
  GetNumCoords(Num(iU, iV), oCoords);
}

void KORCldGridGeoTOV::GetNumInfoUV(int iU, int iV, unsigned int& oInfo) const { GetNumInfo(Num(iU, iV), oInfo); }

void KORCldGridGeoTOV::SetNumCoordsUV(int iU, int iV, const double* const iCoords)
{
  SetNumCoords(Num(iU, iV), iCoords);
}

void KORCldGridGeoTOV::SetNumCoordsUV(int iU, int iV, const float* const iCoords)
{
  SetNumCoords(Num(iU, iV), iCoords);
}

void KORCldGridGeoTOV::SetNumInfoUV(int iU, int iV, unsigned int iInfo) { SetNumInfo(Num(iU, iV), iInfo); }

void KORCldGridGeoTOV::SetNumPointUV(int iU, int iV, const double* const iCoords, unsigned int iInfo)
{
  SetNumPoint(Num(iU, iV), iCoords, iInfo);
}

void KORCldGridGeoTOV::SetNumPointUV(int iU, int iV, const float* const iCoords, unsigned int iInfo)
{
  SetNumPoint(Num(iU, iV), iCoords, iInfo);
}

// --- Refused and overridden operations of the single-cell geometry ----------------------------------------

void KORCldGridGeoTOV::Compact() {}

namespace
{
[[noreturn]] void RefuseGridGeoPoint(const char* iOperation)
{
  KORCldServices::RaiseMethodCall(iOperation, "KORCldGridGeoTOV");
}
} // namespace

void KORCldGridGeoTOV::AddPoint(int) { RefuseGridGeoPoint("AddPoint"); }
void KORCldGridGeoTOV::AddPoint(const double* const, int&) { RefuseGridGeoPoint("AddPoint"); }
void KORCldGridGeoTOV::AddPoint(const float* const, int&) { RefuseGridGeoPoint("AddPoint"); }
void KORCldGridGeoTOV::AddPoint(const double* const) { RefuseGridGeoPoint("AddPoint"); }
void KORCldGridGeoTOV::AddPoint(const float* const) { RefuseGridGeoPoint("AddPoint"); }
void KORCldGridGeoTOV::AddPointNum(int, int&) { RefuseGridGeoPoint("AddPointNum"); }
void KORCldGridGeoTOV::AddPointNum(const double* const, int&, int&) { RefuseGridGeoPoint("AddPointNum"); }
void KORCldGridGeoTOV::AddPointNum(const float* const, int&, int&) { RefuseGridGeoPoint("AddPointNum"); }
void KORCldGridGeoTOV::AddPointNum(const double* const, int&) { RefuseGridGeoPoint("AddPointNum"); }
void KORCldGridGeoTOV::AddPointNum(const float* const, int&) { RefuseGridGeoPoint("AddPointNum"); }
void KORCldGridGeoTOV::AddPoints(int, const int*) { RefuseGridGeoPoint("AddPoints"); }
void KORCldGridGeoTOV::AddPoints(int, const double*, int*&) { RefuseGridGeoPoint("AddPoints"); }
void KORCldGridGeoTOV::AddPoints(int, const float*, int*&) { RefuseGridGeoPoint("AddPoints"); }
void KORCldGridGeoTOV::AddPoints(int, const double*) { RefuseGridGeoPoint("AddPoints"); }
void KORCldGridGeoTOV::AddPoints(int, const float*) { RefuseGridGeoPoint("AddPoints"); }
void KORCldGridGeoTOV::AddPointsNum(int, const int*, int*&) { RefuseGridGeoPoint("AddPointsNum"); }
void KORCldGridGeoTOV::AddPointsNum(int, const double*, int*&, int*&) { RefuseGridGeoPoint("AddPointsNum"); }
void KORCldGridGeoTOV::AddPointsNum(int, const float*, int*&, int*&) { RefuseGridGeoPoint("AddPointsNum"); }
void KORCldGridGeoTOV::AddPointsNum(int, const double*, int*&) { RefuseGridGeoPoint("AddPointsNum"); }
void KORCldGridGeoTOV::AddPointsNum(int, const float*, int*&) { RefuseGridGeoPoint("AddPointsNum"); }

void KORCldGridGeoTOV::DuplicateInside(const KORCldUniCellGeo* iOther)
{
  if (!iOther || !iOther->IsATypeOf(KORCldServices::GridGeoCode))
    KORCldServices::RaiseShouldBeA("iOther", "KORCldGridGeo");
  const auto* other = static_cast<const KORCldGridGeoTOV*>(GetImpl(iOther));
  DuplicatePositions(*other);
  _hasProbeAxis = other->_hasProbeAxis;
  _axis = other->_axis;
  _nbU = other->_nbU;
}

// --- Object model -------------------------------------------------------------------------------------------

int KORCldGridGeoTOV::GetType() const { return KORCldGridGeoTOVConstants.typeNumber; }

long KORCldGridGeoTOV::GetSize() const
{
  return static_cast<long>(sizeof(KORCldGridGeoTOV)) + (CachedBox() ? static_cast<long>(sizeof(KORMathBox)) : 0L) +
         4L * _indexes.Size();
}

KORITOVObject* KORCldGridGeoTOV::Clone(KORCloneManager& iManager) const
{
  auto* copy = KORCurveServices::NewInFactory<KORCldGridGeoTOV>(iManager.GetFactory());
  CopyInto(*copy, iManager);
  copy->_nbU = _nbU;
  copy->_hasProbeAxis = _hasProbeAxis;
  copy->_axis = _axis;
  return static_cast<KORITOVObject*>(copy->GetInterface());
}

void KORCldGridGeoTOV::Dump(KORTOVOutput& oOutput) const
{
  oOutput << "  Dump Of CldGridGeo :" << KORTOVOutput::endl;
  oOutput << "  __________________" << KORTOVOutput::endl;
}

void KORCldGridGeoTOV::Stream(KORTOVStream& ioStream) const
{
  ioStream.WriteLinkedObjectsCount(1);
  ioStream.WriteObject(GetSetOfPoints());
  ioStream.WriteUChar(_hasProbeAxis);
  if (_hasProbeAxis)
  {
    const KORMathPoint& origin = _axis.GetOrigin();
    const KORMathDirection* directions[3] = {&_axis.GetFirstDirection(), &_axis.GetSecondDirection(),
                                             &_axis.GetThirdDirection()};
    ioStream.WriteDouble(origin.GetX());
    ioStream.WriteDouble(origin.GetY());
    ioStream.WriteDouble(origin.GetZ());
    for (const KORMathDirection* direction : directions)
    {
      ioStream.WriteDouble(direction->GetX());
      ioStream.WriteDouble(direction->GetY());
      ioStream.WriteDouble(direction->GetZ());
    }
  }
  ioStream.WriteLong(_nbU);
  StreamIndexes(ioStream);
  KORCldServices::StreamBox(ioStream, CachedBox());
}

void KORCldGridGeoTOV::UnStream(KORTOVStream& ioStream)
{
  KORCldServices::RequireLinkCount(ioStream, 1);
  KORCldSetOfPoints* set = ReadSetLink(ioStream);
  ioStream.SkipRemainingLinkedObjectsToRead();
  KORTOVRecordValues::RequireRoom(ioStream, 1);
  unsigned char hasAxis = 0;
  ioStream.ReadUChar(hasAxis);
  KORMathAxis axis;
  if (hasAxis)
  {
    const std::vector<double> v = KORTOVRecordValues::ReadFinite(ioStream, 12);
    const KORMathVector first(v[3], v[4], v[5]);
    const KORMathVector second(v[6], v[7], v[8]);
    const KORMathVector third(v[9], v[10], v[11]);
    KORTOVRecordValues::RequireLength(first);
    KORTOVRecordValues::RequireLength(second);
    KORTOVRecordValues::RequireLength(third);
    axis.SetOrigin(KORMathPoint(v[0], v[1], v[2]));
    axis.SetDirections(first, second, third);
  }
  KORTOVRecordValues::RequireRoom(ioStream, 4);
  long nbU = 0;
  ioStream.ReadLong(nbU);
  KORCldBlockArray<int> indexes = UnStreamIndexes(ioStream, set);
  // The positions fill whole lines of NbU.
  if (nbU < 0 || (nbU == 0 && indexes.Size() != 0) || (nbU > 0 && indexes.Size() % nbU != 0))
    KORCldServices::RaiseBadRecord();
  std::unique_ptr<KORMathBox> box = KORCldServices::UnStreamBox(ioStream);
  _hasProbeAxis = hasAxis ? 1 : 0;
  _axis = axis;
  _nbU = static_cast<int>(nbU);
  _indexes.Swap(indexes);
  SetBox(std::move(box));
  AttachSet(set);
}
