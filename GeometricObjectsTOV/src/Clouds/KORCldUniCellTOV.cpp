#include "KORCldUniCellTOV.h"

#include "Clouds/KORCldServices.h"
#include "KORCldCell.h"
#include "KORCldSetOfPointsTOV.h"
#include "KORCldUniCellGeo.h"
#include "KORCldUniCellGeoTOV.h"
#include "KORGeoThrow.h"
#include "KORMathBox.h"
#include "KORRawColldouble.h"
#include "KORRawCollfloat.h"
#include "KORRawCollint.h"
#include "KORTOVClassTailImpl.h"
#include "KORWriteUneSeuleFois.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <new>

KORImplementTOVMetaClass(KORCldUniCellTOV, KORCldCellTOV)

namespace
{
constexpr unsigned int kValidActiveVisible = 0x15u;
} // namespace

KORCldUniCellTOV::KORCldUniCellTOV() : _flags(10, 100, 100) {}

KORCldUniCellTOV::~KORCldUniCellTOV() = default;

KORCldUniCellGeoTOV& KORCldUniCellTOV::Geometry() const
{
  if (!_geoImpl)
    KORGeoThrowInError(0, "GeoObInInvalidPointer", "_Geometry");
  return *_geoImpl;
}

void KORCldUniCellTOV::ClearState(KORCldFlgPoint& ioFlag)
{
  unsigned int word = 0;
  ioFlag.FlagToUInt(word);
  ioFlag.UIntToFlag(word & ~kValidActiveVisible);
}

void KORCldUniCellTOV::AppendInitFlags(int iCount)
{
  KORCldFlgPoint flag;
  flag.Init();
  for (int i = 0; i < iCount; ++i)
    if (_flags.Append(flag) == 0)
      throw std::bad_alloc();
}

void KORCldUniCellTOV::AttachGeometry(KORCldUniCellGeo* iGeometry, unsigned int iTypeCode, const char* iKind)
{
  if (!iGeometry || !iGeometry->IsATypeOf(iTypeCode))
    KORCldServices::RaiseShouldBeA("iGeometry", iKind);
  auto* impl = static_cast<KORCldUniCellGeoTOV*>(GetImpl(iGeometry));
  SubscribeTo(iGeometry, _geometry, KORUseCountOnly);
  _geometry = iGeometry;
  _geoImpl = impl;
}

// --- Box and end of modification ---------------------------------------------------------------------

void KORCldUniCellTOV::ComputeBoundingBox() const
{
  KORMathBox& box = Box();
  box.SetToEmpty();
  if (!_geoImpl || !SetImpl())
    return;
  const KORCldBlockArray<int>& indexes = _geoImpl->Indexes();
  const int count = std::min(indexes.Size(), _flags.Size());
  KORCldServices::BoxOfPoints points;
  for (int num = 1; num <= count; ++num)
  {
    const int index = indexes.Place(num);
    if (index <= 0 || !_flags.Place(num).IsValid())
      continue;
    const KORCldSetOfPointsTOV::KORCldPntCell& point = SetImpl()->ThePoint(index);
    points.Add(point.x, point.y, point.z);
  }
  points.StoreIn(box);
}

unsigned char KORCldUniCellTOV::EndOfModification()
{
  ComputeBoundingBox();
  return Geometry().EndOfModification();
}

unsigned char KORCldUniCellTOV::EndOfCreation()
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser boolean KORCldUniCellTOV::EndOfCreation()). remplacer par "
                               "boolean KORCldUniCellTOV::EndOfModification().");
  return EndOfModification();
}

// --- Geometry's counts and lists --------------------------------------------------------------------------

int KORCldUniCellTOV::GetNbPoints(unsigned char iAll) const { return Geometry().GetNbPoints(iAll); }

void KORCldUniCellTOV::GetPoints(int& oNbPoints, int*& ioIndices) const { Geometry().GetPoints(oNbPoints, ioIndices); }

unsigned char KORCldUniCellTOV::Contains(int iIndex) const { return Geometry().Contains(iIndex); }

void KORCldUniCellTOV::SearchIndex(const double* const iCoords, KORRawCollint& oIndices, KORRawColldouble& oDistances,
                                   double iRadius) const
{
  KORCldServices::RequireSearch(iCoords, iRadius);
  oIndices.RemoveAll();
  oDistances.RemoveAll();
  if (!_geoImpl || !SetImpl() || Reject(iCoords, iRadius))
    return;
  const KORCldBlockArray<int>& indexes = _geoImpl->Indexes();
  const int count = std::min(indexes.Size(), _flags.Size());
  const double radius2 = iRadius * iRadius;
  std::vector<KORCldServices::Candidate> candidates;
  for (int num = 1; num <= count; ++num)
  {
    const int index = indexes.Place(num);
    if (index <= 0 || !_flags.Place(num).IsValid())
      continue;
    const KORCldSetOfPointsTOV::KORCldPntCell& point = SetImpl()->ThePoint(index);
    const double dx = point.x - iCoords[0];
    const double dy = point.y - iCoords[1];
    const double dz = point.z - iCoords[2];
    const double d2 = dx * dx + dy * dy + dz * dz;
    if (d2 <= radius2)
      candidates.push_back({std::sqrt(d2), index});
  }
  KORCldServices::OutputCandidates(candidates, oIndices, oDistances);
}

void KORCldUniCellTOV::SearchIndex(const float* const iCoords, KORRawCollint& oIndices, KORRawCollfloat& oDistances,
                                   float iRadius) const
{
  KORCldServices::SearchInFloats(*this, iCoords, oIndices, oDistances, iRadius);
}

// --- Flagged points --------------------------------------------------------------------------------------

template <class Test>
int KORCldUniCellTOV::CountPoints(const Test& iTest) const
{
  const KORCldBlockArray<int>& indexes = Geometry().Indexes();
  const int count = std::min(indexes.Size(), _flags.Size());
  int found = 0;
  for (int num = 1; num <= count; ++num)
    if (indexes.Place(num) != 0 && iTest(_flags.Place(num)))
      ++found;
  return found;
}

template <class Test>
void KORCldUniCellTOV::ListPoints(const Test& iTest, bool iNums, int& oNbPoints, int*& ioList) const
{
  if (!ioList)
  {
    oNbPoints = CountPoints(iTest);
    if (oNbPoints < 1)
      return;
    ioList = new int[static_cast<std::size_t>(oNbPoints)];
  }
  const KORCldBlockArray<int>& indexes = Geometry().Indexes();
  const int count = std::min(indexes.Size(), _flags.Size());
  oNbPoints = 0;
  for (int num = 1; num <= count; ++num)
  {
    const int index = indexes.Place(num);
    if (index != 0 && iTest(_flags.Place(num)))
      ioList[oNbPoints++] = iNums ? num : index;
  }
}

namespace
{
const auto IsActiveFlag = [](const KORCldFlgPoint& iFlag) { return iFlag.IsActive() != 0; };
const auto IsVisibleFlag = [](const KORCldFlgPoint& iFlag) { return iFlag.IsVisible() != 0; };
const auto IsSelectedFlag = [](const KORCldFlgPoint& iFlag) { return iFlag.IsSelected() != 0; };
const auto AnyFlag = [](const KORCldFlgPoint&) { return true; };

// (F & M) == (V & M).
struct FlagMatch
{
  unsigned int mask;
  unsigned int values;
  FlagMatch(const KORCldFlgPoint& iMask, const KORCldFlgPoint& iValues) : mask(0), values(0)
  {
    iMask.FlagToUInt(mask);
    iValues.FlagToUInt(values);
    values &= mask;
  }
  bool operator()(const KORCldFlgPoint& iFlag) const
  {
    unsigned int word = 0;
    iFlag.FlagToUInt(word);
    return (word & mask) == values;
  }
};
} // namespace

int KORCldUniCellTOV::GetNbActivePoints() const { return CountPoints(IsActiveFlag); }

void KORCldUniCellTOV::GetActivePoints(int& oNbPoints, int*& ioIndices) const
{
  ListPoints(IsActiveFlag, false, oNbPoints, ioIndices);
}

int KORCldUniCellTOV::GetNbProtectedPoints() const { return IsProtected() ? CountPoints(AnyFlag) : 0; }

void KORCldUniCellTOV::GetProtectedPoints(int& oNbPoints, int*& ioIndices) const
{
  oNbPoints = 0;
  if (IsProtected())
    ListPoints(AnyFlag, false, oNbPoints, ioIndices);
}

int KORCldUniCellTOV::GetNbVisiblePoints() const { return CountPoints(IsVisibleFlag); }

void KORCldUniCellTOV::GetVisiblePoints(int& oNbPoints, int*& ioIndices) const
{
  ListPoints(IsVisibleFlag, false, oNbPoints, ioIndices);
}

int KORCldUniCellTOV::GetNbSelectedPoints() const { return CountPoints(IsSelectedFlag); }

void KORCldUniCellTOV::GetSelectedPoints(int& oNbPoints, int*& ioIndices) const
{
  ListPoints(IsSelectedFlag, false, oNbPoints, ioIndices);
}

int KORCldUniCellTOV::GetNbFlaggedPoints(const KORCldFlgPoint& iMask, const KORCldFlgPoint& iValues) const
{
  return CountPoints(FlagMatch(iMask, iValues));
}

void KORCldUniCellTOV::GetFlaggedPoints(const KORCldFlgPoint& iMask, const KORCldFlgPoint& iValues, int& oNbPoints,
                                        int*& ioIndices) const
{
  ListPoints(FlagMatch(iMask, iValues), false, oNbPoints, ioIndices);
}

void KORCldUniCellTOV::GetNumActivePoints(int& oNbPoints, int*& ioNums) const
{
  ListPoints(IsActiveFlag, true, oNbPoints, ioNums);
}

void KORCldUniCellTOV::GetNumProtectedPoints(int& oNbPoints, int*& ioNums) const
{
  oNbPoints = 0;
  if (IsProtected())
    ListPoints(AnyFlag, true, oNbPoints, ioNums);
}

void KORCldUniCellTOV::GetNumVisiblePoints(int& oNbPoints, int*& ioNums) const
{
  ListPoints(IsVisibleFlag, true, oNbPoints, ioNums);
}

void KORCldUniCellTOV::GetNumSelectedPoints(int& oNbPoints, int*& ioNums) const
{
  ListPoints(IsSelectedFlag, true, oNbPoints, ioNums);
}

void KORCldUniCellTOV::GetNumFlaggedPoints(const KORCldFlgPoint& iMask, const KORCldFlgPoint& iValues, int& oNbPoints,
                                           int*& ioNums) const
{
  ListPoints(FlagMatch(iMask, iValues), true, oNbPoints, ioNums);
}

namespace
{
void InvertCloudFlagBit(const KORCldBlockArray<int>& iIndexes, KORCldBlockArray<KORCldFlgPoint>& ioFlags,
                        unsigned int iBit)
{
  const int count = std::min(iIndexes.Size(), ioFlags.Size());
  for (int num = 1; num <= count; ++num)
  {
    if (iIndexes.Place(num) == 0)
      continue;
    unsigned int word = 0;
    ioFlags.Place(num).FlagToUInt(word);
    ioFlags.Place(num).UIntToFlag(word ^ iBit);
  }
}
} // namespace

void KORCldUniCellTOV::InvertActivity() { InvertCloudFlagBit(Geometry().Indexes(), _flags, 0x4u); }

void KORCldUniCellTOV::InvertVisibility() { InvertCloudFlagBit(Geometry().Indexes(), _flags, 0x10u); }

void KORCldUniCellTOV::InvertSelection() { InvertCloudFlagBit(Geometry().Indexes(), _flags, 0x20u); }

// --- Compaction and duplication ------------------------------------------------------------------------

void KORCldUniCellTOV::Compact()
{
  KORCldUniCellGeoTOV& geometry = Geometry();
  const int count = std::min(geometry.Indexes().Size(), _flags.Size());
  int kept = 0;
  for (int num = 1; num <= count; ++num)
  {
    if (geometry.Indexes().Place(num) == 0)
      continue;
    const KORCldFlgPoint flag = _flags.Place(num);
    if (flag.IsValid())
      _flags.Place(++kept) = flag;
    else
      geometry.KORCldUniCellGeoTOV::RemovePoint(num);
  }
  _flags.Resize(kept);
  geometry.KORCldUniCellGeoTOV::Compact();
}

void KORCldUniCellTOV::DuplicateCell(const KORCldCell* iOther)
{
  if (!iOther || !iOther->IsATypeOf(KORCldServices::UniCellCode))
    KORCldServices::RaiseShouldBeA("iOther", "KORCldUniCell");
  const auto* other = static_cast<const KORCldUniCellTOV*>(GetImpl(iOther));
  const int count = other->_flags.Size();
  Geometry().DuplicateInside(other->GetGeometry());
  for (int num = 1; num <= count; ++num)
    if (_flags.Append(other->_flags.Place(num)) == 0)
      throw std::bad_alloc();
}

// --- Adding and removing points --------------------------------------------------------------------------

void KORCldUniCellTOV::AddPoint(int iIndex)
{
  Geometry().AddPoint(iIndex);
  AppendInitFlags(1);
}

void KORCldUniCellTOV::AddPoint(const double* const iCoords, int& oIndex)
{
  Geometry().AddPoint(iCoords, oIndex);
  AppendInitFlags(1);
}

void KORCldUniCellTOV::AddPoint(const float* const iCoords, int& oIndex)
{
  Geometry().AddPoint(iCoords, oIndex);
  AppendInitFlags(1);
}

void KORCldUniCellTOV::AddPoint(const double* const iCoords)
{
  Geometry().AddPoint(iCoords);
  AppendInitFlags(1);
}

void KORCldUniCellTOV::AddPoint(const float* const iCoords)
{
  Geometry().AddPoint(iCoords);
  AppendInitFlags(1);
}

void KORCldUniCellTOV::AddPointNum(int iIndex, int& oNum)
{
  Geometry().AddPointNum(iIndex, oNum);
  AppendInitFlags(1);
}

void KORCldUniCellTOV::AddPointNum(const double* const iCoords, int& oIndex, int& oNum)
{
  Geometry().AddPointNum(iCoords, oIndex, oNum);
  AppendInitFlags(1);
}

void KORCldUniCellTOV::AddPointNum(const float* const iCoords, int& oIndex, int& oNum)
{
  Geometry().AddPointNum(iCoords, oIndex, oNum);
  AppendInitFlags(1);
}

void KORCldUniCellTOV::AddPointNum(const double* const iCoords, int& oNum)
{
  Geometry().AddPointNum(iCoords, oNum);
  AppendInitFlags(1);
}

void KORCldUniCellTOV::AddPointNum(const float* const iCoords, int& oNum)
{
  Geometry().AddPointNum(iCoords, oNum);
  AppendInitFlags(1);
}

void KORCldUniCellTOV::AddPoints(int iNbPoints, const int* iIndices)
{
  Geometry().AddPoints(iNbPoints, iIndices);
  AppendInitFlags(iNbPoints);
}

void KORCldUniCellTOV::AddPoints(int iNbPoints, const double* iCoords, int*& ioIndices)
{
  Geometry().AddPoints(iNbPoints, iCoords, ioIndices);
  AppendInitFlags(iNbPoints);
}

void KORCldUniCellTOV::AddPoints(int iNbPoints, const float* iCoords, int*& ioIndices)
{
  Geometry().AddPoints(iNbPoints, iCoords, ioIndices);
  AppendInitFlags(iNbPoints);
}

void KORCldUniCellTOV::AddPoints(int iNbPoints, const double* iCoords)
{
  Geometry().AddPoints(iNbPoints, iCoords);
  AppendInitFlags(iNbPoints);
}

void KORCldUniCellTOV::AddPoints(int iNbPoints, const float* iCoords)
{
  Geometry().AddPoints(iNbPoints, iCoords);
  AppendInitFlags(iNbPoints);
}

void KORCldUniCellTOV::AddPointsNum(int iNbPoints, const int* iIndices, int*& ioNums)
{
  Geometry().AddPointsNum(iNbPoints, iIndices, ioNums);
  AppendInitFlags(iNbPoints);
}

void KORCldUniCellTOV::AddPointsNum(int iNbPoints, const double* iCoords, int*& ioIndices, int*& ioNums)
{
  Geometry().AddPointsNum(iNbPoints, iCoords, ioIndices, ioNums);
  AppendInitFlags(iNbPoints);
}

void KORCldUniCellTOV::AddPointsNum(int iNbPoints, const float* iCoords, int*& ioIndices, int*& ioNums)
{
  Geometry().AddPointsNum(iNbPoints, iCoords, ioIndices, ioNums);
  AppendInitFlags(iNbPoints);
}

void KORCldUniCellTOV::AddPointsNum(int iNbPoints, const double* iCoords, int*& ioNums)
{
  Geometry().AddPointsNum(iNbPoints, iCoords, ioNums);
  AppendInitFlags(iNbPoints);
}

void KORCldUniCellTOV::AddPointsNum(int iNbPoints, const float* iCoords, int*& ioNums)
{
  Geometry().AddPointsNum(iNbPoints, iCoords, ioNums);
  AppendInitFlags(iNbPoints);
}

void KORCldUniCellTOV::RemovePoint(int iNum)
{
  KORCldFlgPoint& flag = _flags.At(iNum);
  Geometry().RemovePoint(iNum);
  ClearState(flag);
}

void KORCldUniCellTOV::RemovePoints(int iNbPoints, const int* iNums)
{
  for (int i = 0; i < iNbPoints; ++i)
    RemovePoint(iNums[i]);
}

// --- Indexes, forwarded to the geometry ----------------------------------------------------------------

int KORCldUniCellTOV::GetIndex(int iNum) const { return Geometry().GetIndex(iNum); }

int KORCldUniCellTOV::GetIndexPoint(int iNum) const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser int KORCldUniCellTOV::GetIndexPoint(...). remplacer par "
                               "int KORCldUniCellTOV::GetIndex(...).");
  return GetIndex(iNum);
}

void KORCldUniCellTOV::GetIndexes(int iNbPoints, const int* iNums, int*& ioIndices) const
{
  Geometry().GetIndexes(iNbPoints, iNums, ioIndices);
}

void KORCldUniCellTOV::SetIndex(int iNum, int iIndex)
{
  Geometry().SetIndex(iNum, iIndex);
  if (iIndex <= 0)
    ClearState(_flags.At(iNum));
}

void KORCldUniCellTOV::SwapIndexes(int iFirstNum, int iSecondNum)
{
  KORCldFlgPoint& first = _flags.At(iFirstNum);
  KORCldFlgPoint& second = _flags.At(iSecondNum);
  Geometry().SwapIndexes(iFirstNum, iSecondNum);
  std::swap(first, second);
}

int KORCldUniCellTOV::GetNumPoint(int iIndex) const { return Geometry().GetNumPoint(iIndex); }

void KORCldUniCellTOV::GetNumPoint(int iNum, double* const oCoords, unsigned int& oInfo) const
{
  Geometry().GetNumPoint(iNum, oCoords, oInfo);
}

void KORCldUniCellTOV::GetNumPoint(int iNum, float* const oCoords, unsigned int& oInfo) const
{
  Geometry().GetNumPoint(iNum, oCoords, oInfo);
}

void KORCldUniCellTOV::GetNumPoints(int iNbPoints, const int* iIndices, int*& ioNums) const
{
  Geometry().GetNumPoints(iNbPoints, iIndices, ioNums);
}

void KORCldUniCellTOV::GetNumPoints(int iNbPoints, const int* iNums, double*& ioCoords, unsigned int*& ioInfos) const
{
  Geometry().GetNumPoints(iNbPoints, iNums, ioCoords, ioInfos);
}

void KORCldUniCellTOV::GetNumPoints(int iNbPoints, const int* iNums, float*& ioCoords, unsigned int*& ioInfos) const
{
  Geometry().GetNumPoints(iNbPoints, iNums, ioCoords, ioInfos);
}

void KORCldUniCellTOV::GetNumCoords(int iNbPoints, const int* iNums, double*& ioCoords) const
{
  Geometry().GetNumCoords(iNbPoints, iNums, ioCoords);
}

void KORCldUniCellTOV::GetNumCoords(int iNbPoints, const int* iNums, float*& ioCoords) const
{
  Geometry().GetNumCoords(iNbPoints, iNums, ioCoords);
}

void KORCldUniCellTOV::GetNumCoords(int iNum, double* const oCoords) const { Geometry().GetNumCoords(iNum, oCoords); }

void KORCldUniCellTOV::GetNumCoords(int iNum, float* const oCoords) const { Geometry().GetNumCoords(iNum, oCoords); }

void KORCldUniCellTOV::GetNumInfo(int iNum, unsigned int& oInfo) const { Geometry().GetNumInfo(iNum, oInfo); }

void KORCldUniCellTOV::GetNumInfos(int iNbPoints, const int* iNums, unsigned int*& ioInfos) const
{
  Geometry().GetNumInfos(iNbPoints, iNums, ioInfos);
}

void KORCldUniCellTOV::SetNumCoords(int iNbPoints, const int* iNums, const double* iCoords)
{
  Geometry().SetNumCoords(iNbPoints, iNums, iCoords);
}

void KORCldUniCellTOV::SetNumCoords(int iNbPoints, const int* iNums, const float* iCoords)
{
  Geometry().SetNumCoords(iNbPoints, iNums, iCoords);
}

void KORCldUniCellTOV::SetNumCoords(int iNum, const double* const iCoords) { Geometry().SetNumCoords(iNum, iCoords); }

void KORCldUniCellTOV::SetNumCoords(int iNum, const float* const iCoords) { Geometry().SetNumCoords(iNum, iCoords); }

void KORCldUniCellTOV::SetNumInfo(int iNum, unsigned int iInfo) { Geometry().SetNumInfo(iNum, iInfo); }

void KORCldUniCellTOV::SetNumPoint(int iNum, const double* const iCoords, unsigned int iInfo)
{
  Geometry().SetNumPoint(iNum, iCoords, iInfo);
}

void KORCldUniCellTOV::SetNumPoint(int iNum, const float* const iCoords, unsigned int iInfo)
{
  Geometry().SetNumPoint(iNum, iCoords, iInfo);
}

void KORCldUniCellTOV::SetNumInfos(int iNbPoints, const int* iNums, const unsigned int* iInfos)
{
  Geometry().SetNumInfos(iNbPoints, iNums, iInfos);
}

void KORCldUniCellTOV::SetNumPoints(int iNbPoints, const int* iNums, const double* iCoords,
                                    const unsigned int* iInfos)
{
  Geometry().SetNumPoints(iNbPoints, iNums, iCoords, iInfos);
}

void KORCldUniCellTOV::SetNumPoints(int iNbPoints, const int* iNums, const float* iCoords, const unsigned int* iInfos)
{
  Geometry().SetNumPoints(iNbPoints, iNums, iCoords, iInfos);
}
