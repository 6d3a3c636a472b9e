#ifndef KORCldUniCellGeoTOV_h
#define KORCldUniCellGeoTOV_h

#include "KORCldBlockArray.h"
#include "KORCldGenEntityTOV.h"

#include <vector>

class KORCldUniCellGeo;
class KORRawColldouble;
class KORRawCollfloat;
class KORRawCollint;

// The geometry of a single cell: its positions (nums, from 1), each holding the index of a point of the
// set of points, or 0 for a removed point until the geometry is compacted. Abstract: the cloud, scan,
// grid and polygon geometries give their type, record and copy.
class KORCldUniCellGeoTOV : public KORCldGenEntityTOV
{
  KORDeclareTOVMetaClass

public:
  ~KORCldUniCellGeoTOV() override;

  virtual unsigned char EndOfModification();
  // Deprecated: EndOfModification.
  virtual unsigned char EndOfCreation();

  int GetNbPoints(unsigned char iAll) const;
  void GetPoints(int& oNbPoints, int*& ioIndices) const;
  unsigned char Contains(int iIndex) const;
  void SearchIndex(const double* const iCoords, KORRawCollint& oIndices, KORRawColldouble& oDistances,
                   double iRadius) const;
  void SearchIndex(const float* const iCoords, KORRawCollint& oIndices, KORRawCollfloat& oDistances,
                   float iRadius) const;
  virtual void Compact();
  virtual void DuplicateInside(const KORCldUniCellGeo* iOther) = 0;

  virtual void AddPoint(int iIndex);
  virtual void AddPoint(const double* const iCoords, int& oIndex);
  virtual void AddPoint(const float* const iCoords, int& oIndex);
  virtual void AddPoint(const double* const iCoords);
  virtual void AddPoint(const float* const iCoords);
  virtual void AddPointNum(int iIndex, int& oNum);
  virtual void AddPointNum(const double* const iCoords, int& oIndex, int& oNum);
  virtual void AddPointNum(const float* const iCoords, int& oIndex, int& oNum);
  virtual void AddPointNum(const double* const iCoords, int& oNum);
  virtual void AddPointNum(const float* const iCoords, int& oNum);
  virtual void AddPoints(int iNbPoints, const int* iIndices);
  virtual void AddPoints(int iNbPoints, const double* iCoords, int*& ioIndices);
  virtual void AddPoints(int iNbPoints, const float* iCoords, int*& ioIndices);
  virtual void AddPoints(int iNbPoints, const double* iCoords);
  virtual void AddPoints(int iNbPoints, const float* iCoords);
  virtual void AddPointsNum(int iNbPoints, const int* iIndices, int*& ioNums);
  virtual void AddPointsNum(int iNbPoints, const double* iCoords, int*& ioIndices, int*& ioNums);
  virtual void AddPointsNum(int iNbPoints, const float* iCoords, int*& ioIndices, int*& ioNums);
  virtual void AddPointsNum(int iNbPoints, const double* iCoords, int*& ioNums);
  virtual void AddPointsNum(int iNbPoints, const float* iCoords, int*& ioNums);

  virtual void RemovePoint(int iNum);
  virtual void RemovePoints(int iNbPoints, const int* iNums);

  int GetIndex(int iNum) const { return _indexes.At(iNum); }
  // Deprecated: GetIndex.
  int GetIndexPoint(int iNum) const;
  void GetIndexes(int iNbPoints, const int* iNums, int*& ioIndices) const;
  void SetIndex(int iNum, int iIndex);
  void SwapIndexes(int iFirstNum, int iSecondNum);

  int GetNumPoint(int iIndex) const;
  void GetNumPoint(int iNum, double* const oCoords, unsigned int& oInfo) const;
  void GetNumPoint(int iNum, float* const oCoords, unsigned int& oInfo) const;
  void GetNumPoints(int iNbPoints, const int* iIndices, int*& ioNums) const;
  void GetNumPoints(int iNbPoints, const int* iNums, double*& ioCoords, unsigned int*& ioInfos) const;
  void GetNumPoints(int iNbPoints, const int* iNums, float*& ioCoords, unsigned int*& ioInfos) const;
  void GetNumCoords(int iNbPoints, const int* iNums, double*& ioCoords) const;
  void GetNumCoords(int iNbPoints, const int* iNums, float*& ioCoords) const;
  void GetNumCoords(int iNum, double* const oCoords) const;
  void GetNumCoords(int iNum, float* const oCoords) const;
  void GetNumInfo(int iNum, unsigned int& oInfo) const;
  void GetNumInfos(int iNbPoints, const int* iNums, unsigned int*& ioInfos) const;
  void SetNumCoords(int iNbPoints, const int* iNums, const double* iCoords);
  void SetNumCoords(int iNbPoints, const int* iNums, const float* iCoords);
  void SetNumCoords(int iNum, const double* const iCoords);
  void SetNumCoords(int iNum, const float* const iCoords);
  void SetNumInfo(int iNum, unsigned int iInfo);
  void SetNumPoint(int iNum, const double* const iCoords, unsigned int iInfo);
  void SetNumPoint(int iNum, const float* const iCoords, unsigned int iInfo);
  void SetNumInfos(int iNbPoints, const int* iNums, const unsigned int* iInfos);
  void SetNumPoints(int iNbPoints, const int* iNums, const double* iCoords, const unsigned int* iInfos);
  void SetNumPoints(int iNbPoints, const int* iNums, const float* iCoords, const unsigned int* iInfos);

  // For the compaction of the set of points: marks the records of the points held (holes mark
  // nothing), then replaces each index j held by iNewIndexes[j].
  void MarkUsedPoints(KORCldSetOfPointsTOV& ioSet) const;
  void MapIndexes(const std::vector<int>& iNewIndexes);
  // The first position of every index of the set of points (0 where none), by index: the reverse map
  // of the positions, kept apart from the points' information words.
  std::vector<int> OptimizeSearchNum() const;

  // Object model shared by the concrete geometries.
  void GetLinksTOV(KORListPtrKORITOVObject& oLinks, KORTOVLinkType iLinkType, KORRawCollint* oTypes,
                   KORListValKORString* oNames) const override;
  unsigned char IsDeepConfused(KORTransfoManager& iManager, const KORGeometry* iOther) const override;
  void Move3D(KORTransfoManager& iManager) override;

  // The positions, read directly.
  const KORCldBlockArray<int>& Indexes() const { return _indexes; }

protected:
  KORCldUniCellGeoTOV();

  void ComputeBoundingBox() const override;
  // Appends iIndex at a new last position; returns it.
  int AppendIndex(int iIndex);
  // The single-cell part of DuplicateInside: iOther's positions appended, its points copied into this
  // set (with their information words) when the sets differ.
  void DuplicatePositions(const KORCldUniCellGeoTOV& iOther);
  // The record's positions: count and indexes, each 0 (a removed point) or a point of iSet (read
  // before them, as the record's link).
  void StreamIndexes(KORTOVStream& ioStream) const;
  static KORCldBlockArray<int> UnStreamIndexes(KORTOVStream& ioStream, const KORCldSetOfPoints* iSet);
  // Copy for clones: positions and box, the set being the manager's image.
  void CopyInto(KORCldUniCellGeoTOV& ioCopy, KORCloneManager& iManager) const;

  KORCldBlockArray<int> _indexes;

private:
  template <class Real>
  void AddCoordinates(int iNbPoints, const Real* iCoords, int* oIndices, int* oNums);
};

#endif
