#include "KORCldUniCellGeoTOV.h"

#include "Clouds/KORCldServices.h"
#include "KORCldSetOfPoints.h"
#include "KORCldSetOfPointsTOV.h"
#include "KORGeoThrow.h"
#include "KORMathBox.h"
#include "KORRawColldouble.h"
#include "KORRawCollfloat.h"
#include "KORRawCollint.h"
#include "KORTOVClassTailImpl.h"
#include "KORWriteUneSeuleFois.h"

#include <atomic>
#include <cmath>
#include <new>

KORImplementTOVMetaClass(KORCldUniCellGeoTOV, KORCldGenEntityTOV)

KORCldUniCellGeoTOV::KORCldUniCellGeoTOV() : _indexes(10, 100, 100) {}

KORCldUniCellGeoTOV::~KORCldUniCellGeoTOV() = default;

// --- Box and end of modification ---------------------------------------------------------------------

void KORCldUniCellGeoTOV::ComputeBoundingBox() const
{
  KORMathBox& box = Box();
  box.SetToEmpty();
  const KORCldSetOfPointsTOV* set = SetImpl();
  if (!set)
    return;
  KORCldServices::BoxOfPoints points;
  for (int num = 1; num <= _indexes.Size(); ++num)
  {
    const int index = _indexes.Place(num);
    if (index <= 0)
      continue;
    const KORCldSetOfPointsTOV::KORCldPntCell& point = set->ThePoint(index);
    points.Add(point.x, point.y, point.z);
  }
  points.StoreIn(box);
}

unsigned char KORCldUniCellGeoTOV::EndOfModification()
{
  ComputeBoundingBox();
  return 1;
}

unsigned char KORCldUniCellGeoTOV::EndOfCreation()
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser boolean KORCldUniCellGeoTOV::EndOfCreation()). remplacer "
                               "par boolean KORCldUniCellGeoTOV::EndOfModification().");
  return EndOfModification();
}

// --- Counts and lists ------------------------------------------------------------------------------------

int KORCldUniCellGeoTOV::GetNbPoints(unsigned char iAll) const
{
  if (iAll)
    return _indexes.Size();
  int count = 0;
  for (int num = 1; num <= _indexes.Size(); ++num)
    count += _indexes.Place(num) != 0 ? 1 : 0;
  return count;
}

void KORCldUniCellGeoTOV::GetPoints(int& oNbPoints, int*& ioIndices) const
{
  oNbPoints = 0;
  KORCldServices::OutputArray(ioIndices, GetNbPoints(0));
  for (int num = 1; num <= _indexes.Size(); ++num)
    if (const int index = _indexes.Place(num))
      ioIndices[oNbPoints++] = index;
}

unsigned char KORCldUniCellGeoTOV::Contains(int iIndex) const
{
  if (iIndex == 0)
    return 0;
  for (int num = 1; num <= _indexes.Size(); ++num)
    if (_indexes.Place(num) == iIndex)
      return 1;
  return 0;
}

void KORCldUniCellGeoTOV::SearchIndex(const double* const iCoords, KORRawCollint& oIndices,
                                      KORRawColldouble& oDistances, double iRadius) const
{
  KORCldServices::RequireSearch(iCoords, iRadius);
  oIndices.RemoveAll();
  oDistances.RemoveAll();
  if (!SetImpl() || Reject(iCoords, iRadius))
    return;
  const KORCldSetOfPointsTOV& set = *SetImpl();
  const double radius2 = iRadius * iRadius;
  std::vector<KORCldServices::Candidate> candidates;
  for (int num = 1; num <= _indexes.Size(); ++num)
  {
    const int index = _indexes.Place(num);
    if (index <= 0)
      continue;
    const KORCldSetOfPointsTOV::KORCldPntCell& point = set.ThePoint(index);
    const double dx = point.x - iCoords[0];
    const double dy = point.y - iCoords[1];
    const double dz = point.z - iCoords[2];
    const double d2 = dx * dx + dy * dy + dz * dz;
    if (d2 <= radius2)
      candidates.push_back({std::sqrt(d2), index});
  }
  KORCldServices::OutputCandidates(candidates, oIndices, oDistances);
}

void KORCldUniCellGeoTOV::SearchIndex(const float* const iCoords, KORRawCollint& oIndices,
                                      KORRawCollfloat& oDistances, float iRadius) const
{
  KORCldServices::SearchInFloats(*this, iCoords, oIndices, oDistances, iRadius);
}

// --- Compaction and duplication ------------------------------------------------------------------------

void KORCldUniCellGeoTOV::Compact()
{
  int kept = 0;
  for (int num = 1; num <= _indexes.Size(); ++num)
    if (const int index = _indexes.Place(num))
      _indexes.Place(++kept) = index;
  _indexes.Resize(kept);
}

void KORCldUniCellGeoTOV::DuplicatePositions(const KORCldUniCellGeoTOV& iOther)
{
  KORCldSetOfPointsTOV* otherSet = iOther.SetImpl();
  KORCldSetOfPointsTOV* set = SetImpl();
  const bool common = otherSet == set;
  const int count = iOther._indexes.Size();
  for (int num = 1; num <= count; ++num)
  {
    int index = iOther._indexes.Place(num);
    if (!common && index > 0 && otherSet && set)
    {
      double coords[3];
      unsigned int info = 0;
      otherSet->GetPoint(index, coords, info);
      if (!set->AddPoint(coords, index))
        throw std::bad_alloc();
      set->SetInfo(index, info);
    }
    AppendIndex(index);
  }
}

// --- Adding points ------------------------------------------------------------------------------------

int KORCldUniCellGeoTOV::AppendIndex(int iIndex)
{
  const int num = _indexes.Append(iIndex);
  if (num == 0)
    throw std::bad_alloc();
  return num;
}

template <class Real>
void KORCldUniCellGeoTOV::AddCoordinates(int iNbPoints, const Real* iCoords, int* oIndices, int* oNums)
{
  KORCldSetOfPointsTOV* set = SetImpl();
  if (!set)
    KORGeoThrowInError(0, "GeoObInInvalidPointer", "_SetOfPoints");
  KORCldServices::RequireCoordinates(iCoords, 3L * iNbPoints);
  for (int i = 0; i < iNbPoints; ++i)
  {
    int index = 0;
    if (!set->AddPoint(iCoords + 3 * i, index))
      throw std::bad_alloc();
    const int num = AppendIndex(index);
    if (oIndices)
      oIndices[i] = index;
    if (oNums)
      oNums[i] = num;
  }
}

void KORCldUniCellGeoTOV::AddPoint(int iIndex) { AppendIndex(iIndex); }

void KORCldUniCellGeoTOV::AddPoint(const double* const iCoords, int& oIndex)
{
  AddCoordinates(1, iCoords, &oIndex, nullptr);
}

void KORCldUniCellGeoTOV::AddPoint(const float* const iCoords, int& oIndex)
{
  AddCoordinates(1, iCoords, &oIndex, nullptr);
}

void KORCldUniCellGeoTOV::AddPoint(const double* const iCoords) { AddCoordinates(1, iCoords, nullptr, nullptr); }

void KORCldUniCellGeoTOV::AddPoint(const float* const iCoords) { AddCoordinates(1, iCoords, nullptr, nullptr); }

void KORCldUniCellGeoTOV::AddPointNum(int iIndex, int& oNum) { oNum = AppendIndex(iIndex); }

void KORCldUniCellGeoTOV::AddPointNum(const double* const iCoords, int& oIndex, int& oNum)
{
  AddCoordinates(1, iCoords, &oIndex, &oNum);
}

void KORCldUniCellGeoTOV::AddPointNum(const float* const iCoords, int& oIndex, int& oNum)
{
  AddCoordinates(1, iCoords, &oIndex, &oNum);
}

void KORCldUniCellGeoTOV::AddPointNum(const double* const iCoords, int& oNum)
{
  AddCoordinates(1, iCoords, nullptr, &oNum);
}

void KORCldUniCellGeoTOV::AddPointNum(const float* const iCoords, int& oNum)
{
  AddCoordinates(1, iCoords, nullptr, &oNum);
}

void KORCldUniCellGeoTOV::AddPoints(int iNbPoints, const int* iIndices)
{
  for (int i = 0; i < iNbPoints; ++i)
    AppendIndex(iIndices[i]);
}

void KORCldUniCellGeoTOV::AddPoints(int iNbPoints, const double* iCoords, int*& ioIndices)
{
  // Refused before an output array is made.
  KORCldServices::RequireCoordinates(iCoords, 3L * iNbPoints);
  AddCoordinates(iNbPoints, iCoords, KORCldServices::OutputArray(ioIndices, iNbPoints), nullptr);
}

void KORCldUniCellGeoTOV::AddPoints(int iNbPoints, const float* iCoords, int*& ioIndices)
{
  // Refused before an output array is made.
  KORCldServices::RequireCoordinates(iCoords, 3L * iNbPoints);
  AddCoordinates(iNbPoints, iCoords, KORCldServices::OutputArray(ioIndices, iNbPoints), nullptr);
}

void KORCldUniCellGeoTOV::AddPoints(int iNbPoints, const double* iCoords)
{
  AddCoordinates(iNbPoints, iCoords, nullptr, nullptr);
}

void KORCldUniCellGeoTOV::AddPoints(int iNbPoints, const float* iCoords)
{
  AddCoordinates(iNbPoints, iCoords, nullptr, nullptr);
}

void KORCldUniCellGeoTOV::AddPointsNum(int iNbPoints, const int* iIndices, int*& ioNums)
{
  KORCldServices::OutputArray(ioNums, iNbPoints);
  for (int i = 0; i < iNbPoints; ++i)
    ioNums[i] = AppendIndex(iIndices[i]);
}

void KORCldUniCellGeoTOV::AddPointsNum(int iNbPoints, const double* iCoords, int*& ioIndices, int*& ioNums)
{
  // Refused before an output array is made.
  KORCldServices::RequireCoordinates(iCoords, 3L * iNbPoints);
  AddCoordinates(iNbPoints, iCoords, KORCldServices::OutputArray(ioIndices, iNbPoints),
                 KORCldServices::OutputArray(ioNums, iNbPoints));
}

void KORCldUniCellGeoTOV::AddPointsNum(int iNbPoints, const float* iCoords, int*& ioIndices, int*& ioNums)
{
  // Refused before an output array is made.
  KORCldServices::RequireCoordinates(iCoords, 3L * iNbPoints);
  AddCoordinates(iNbPoints, iCoords, KORCldServices::OutputArray(ioIndices, iNbPoints),
                 KORCldServices::OutputArray(ioNums, iNbPoints));
}

void KORCldUniCellGeoTOV::AddPointsNum(int iNbPoints, const double* iCoords, int*& ioNums)
{
  // Refused before an output array is made.
  KORCldServices::RequireCoordinates(iCoords, 3L * iNbPoints);
  AddCoordinates(iNbPoints, iCoords, nullptr, KORCldServices::OutputArray(ioNums, iNbPoints));
}

void KORCldUniCellGeoTOV::AddPointsNum(int iNbPoints, const float* iCoords, int*& ioNums)
{
  // Refused before an output array is made.
  KORCldServices::RequireCoordinates(iCoords, 3L * iNbPoints);
  AddCoordinates(iNbPoints, iCoords, nullptr, KORCldServices::OutputArray(ioNums, iNbPoints));
}

// --- Removing, reading and writing positions -------------------------------------------------------------

void KORCldUniCellGeoTOV::RemovePoint(int iNum) { _indexes.At(iNum) = 0; }

void KORCldUniCellGeoTOV::RemovePoints(int iNbPoints, const int* iNums)
{
  for (int i = 0; i < iNbPoints; ++i)
    RemovePoint(iNums[i]);
}

int KORCldUniCellGeoTOV::GetIndexPoint(int iNum) const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser int KORCldUniCellGeoTOV::GetIndexPoint(...). remplacer "
                               "par int KORCldUniCellGeoTOV::GetIndex(...).");
  return GetIndex(iNum);
}

void KORCldUniCellGeoTOV::GetIndexes(int iNbPoints, const int* iNums, int*& ioIndices) const
{
  KORCldServices::OutputArray(ioIndices, iNbPoints);
  for (int i = 0; i < iNbPoints; ++i)
    ioIndices[i] = GetIndex(iNums[i]);
}

void KORCldUniCellGeoTOV::SetIndex(int iNum, int iIndex) { _indexes.At(iNum) = iIndex > 0 ? iIndex : 0; }

void KORCldUniCellGeoTOV::SwapIndexes(int iFirstNum, int iSecondNum)
{
  std::swap(_indexes.At(iFirstNum), _indexes.At(iSecondNum));
}

int KORCldUniCellGeoTOV::GetNumPoint(int iIndex) const
{
  if (iIndex <= 0)
    return 0;
  for (int num = 1; num <= _indexes.Size(); ++num)
    if (_indexes.Place(num) == iIndex)
      return num;
  return 0;
}

std::vector<int> KORCldUniCellGeoTOV::OptimizeSearchNum() const
{
  std::vector<int> firstNums(static_cast<std::size_t>(GetNbTotalPoints()) + 1, 0);
  for (int num = _indexes.Size(); num >= 1; --num)
  {
    const int index = _indexes.Place(num);
    if (index > 0 && static_cast<std::size_t>(index) < firstNums.size())
      firstNums[static_cast<std::size_t>(index)] = num;
  }
  return firstNums;
}

void KORCldUniCellGeoTOV::GetNumPoints(int iNbPoints, const int* iIndices, int*& ioNums) const
{
  KORCldServices::OutputArray(ioNums, iNbPoints);
  if (iNbPoints <= 0)
    return;
  const std::vector<int> firstNums = OptimizeSearchNum();
  for (int i = 0; i < iNbPoints; ++i)
  {
    const int index = iIndices[i];
    ioNums[i] = index > 0 && static_cast<std::size_t>(index) < firstNums.size()
                  ? firstNums[static_cast<std::size_t>(index)]
                  : 0;
  }
}

void KORCldUniCellGeoTOV::GetNumPoint(int iNum, double* const oCoords, unsigned int& oInfo) const
{
  GetIdxPoint(GetIndex(iNum), oCoords, oInfo);
}

void KORCldUniCellGeoTOV::GetNumPoint(int iNum, float* const oCoords, unsigned int& oInfo) const
{
  GetIdxPoint(GetIndex(iNum), oCoords, oInfo);
}

void KORCldUniCellGeoTOV::GetNumPoints(int iNbPoints, const int* iNums, double*& ioCoords,
                                       unsigned int*& ioInfos) const
{
  std::vector<int> indexes(static_cast<std::size_t>(iNbPoints > 0 ? iNbPoints : 0));
  for (int i = 0; i < iNbPoints; ++i)
    indexes[static_cast<std::size_t>(i)] = GetIndex(iNums[i]);
  GetIdxPoints(iNbPoints, indexes.data(), ioCoords, ioInfos);
}

void KORCldUniCellGeoTOV::GetNumPoints(int iNbPoints, const int* iNums, float*& ioCoords,
                                       unsigned int*& ioInfos) const
{
  std::vector<int> indexes(static_cast<std::size_t>(iNbPoints > 0 ? iNbPoints : 0));
  for (int i = 0; i < iNbPoints; ++i)
    indexes[static_cast<std::size_t>(i)] = GetIndex(iNums[i]);
  GetIdxPoints(iNbPoints, indexes.data(), ioCoords, ioInfos);
}

void KORCldUniCellGeoTOV::GetNumCoords(int iNbPoints, const int* iNums, double*& ioCoords) const
{
  std::vector<int> indexes(static_cast<std::size_t>(iNbPoints > 0 ? iNbPoints : 0));
  for (int i = 0; i < iNbPoints; ++i)
    indexes[static_cast<std::size_t>(i)] = GetIndex(iNums[i]);
  GetIdxCoords(iNbPoints, indexes.data(), ioCoords);
}

void KORCldUniCellGeoTOV::GetNumCoords(int iNbPoints, const int* iNums, float*& ioCoords) const
{
  std::vector<int> indexes(static_cast<std::size_t>(iNbPoints > 0 ? iNbPoints : 0));
  for (int i = 0; i < iNbPoints; ++i)
    indexes[static_cast<std::size_t>(i)] = GetIndex(iNums[i]);
  GetIdxCoords(iNbPoints, indexes.data(), ioCoords);
}

void KORCldUniCellGeoTOV::GetNumCoords(int iNum, double* const oCoords) const { GetIdxCoords(GetIndex(iNum), oCoords); }

void KORCldUniCellGeoTOV::GetNumCoords(int iNum, float* const oCoords) const { GetIdxCoords(GetIndex(iNum), oCoords); }

void KORCldUniCellGeoTOV::GetNumInfo(int iNum, unsigned int& oInfo) const { GetIdxInfo(GetIndex(iNum), oInfo); }

void KORCldUniCellGeoTOV::GetNumInfos(int iNbPoints, const int* iNums, unsigned int*& ioInfos) const
{
  std::vector<int> indexes(static_cast<std::size_t>(iNbPoints > 0 ? iNbPoints : 0));
  for (int i = 0; i < iNbPoints; ++i)
    indexes[static_cast<std::size_t>(i)] = GetIndex(iNums[i]);
  GetIdxInfos(iNbPoints, indexes.data(), ioInfos);
}

void KORCldUniCellGeoTOV::SetNumCoords(int iNbPoints, const int* iNums, const double* iCoords)
{
  for (int i = 0; i < iNbPoints; ++i)
    SetNumCoords(iNums[i], iCoords + 3 * i);
}

void KORCldUniCellGeoTOV::SetNumCoords(int iNbPoints, const int* iNums, const float* iCoords)
{
  for (int i = 0; i < iNbPoints; ++i)
    SetNumCoords(iNums[i], iCoords + 3 * i);
}

void KORCldUniCellGeoTOV::SetNumCoords(int iNum, const double* const iCoords) { SetIdxCoords(GetIndex(iNum), iCoords); }

void KORCldUniCellGeoTOV::SetNumCoords(int iNum, const float* const iCoords) { SetIdxCoords(GetIndex(iNum), iCoords); }

void KORCldUniCellGeoTOV::SetNumInfo(int iNum, unsigned int iInfo) { SetIdxInfo(GetIndex(iNum), iInfo); }

void KORCldUniCellGeoTOV::SetNumPoint(int iNum, const double* const iCoords, unsigned int iInfo)
{
  SetIdxPoint(GetIndex(iNum), iCoords, iInfo);
}

void KORCldUniCellGeoTOV::SetNumPoint(int iNum, const float* const iCoords, unsigned int iInfo)
{
  SetIdxPoint(GetIndex(iNum), iCoords, iInfo);
}

void KORCldUniCellGeoTOV::SetNumInfos(int iNbPoints, const int* iNums, const unsigned int* iInfos)
{
  for (int i = 0; i < iNbPoints; ++i)
    SetNumInfo(iNums[i], iInfos[i]);
}

void KORCldUniCellGeoTOV::SetNumPoints(int iNbPoints, const int* iNums, const double* iCoords,
                                       const unsigned int* iInfos)
{
  for (int i = 0; i < iNbPoints; ++i)
    SetNumPoint(iNums[i], iCoords + 3 * i, iInfos[i]);
}

void KORCldUniCellGeoTOV::SetNumPoints(int iNbPoints, const int* iNums, const float* iCoords,
                                       const unsigned int* iInfos)
{
  for (int i = 0; i < iNbPoints; ++i)
    SetNumPoint(iNums[i], iCoords + 3 * i, iInfos[i]);
}

// --- Compaction of the set of points --------------------------------------------------------------------

void KORCldUniCellGeoTOV::MarkUsedPoints(KORCldSetOfPointsTOV& ioSet) const
{
  for (int num = 1; num <= _indexes.Size(); ++num)
    if (const int index = _indexes.Place(num))
      ioSet.ThePoint(index).info = 0xFFFFFFFFu;
}

void KORCldUniCellGeoTOV::MapIndexes(const std::vector<int>& iNewIndexes)
{
  for (int num = 1; num <= _indexes.Size(); ++num)
  {
    int& index = _indexes.Place(num);
    if (index > 0 && static_cast<std::size_t>(index) < iNewIndexes.size())
      index = iNewIndexes[static_cast<std::size_t>(index)];
  }
  if (HasBox())
    ComputeBoundingBox();
}
