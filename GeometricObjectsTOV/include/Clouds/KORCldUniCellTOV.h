#ifndef KORCldUniCellTOV_h
#define KORCldUniCellTOV_h

#include "KORCldBlockArray.h"
#include "KORCldCellTOV.h"
#include "KORCldFlgPoint.h"

class KORCldCell;
class KORCldUniCellGeo;
class KORCldUniCellGeoTOV;
class KORRawColldouble;
class KORRawCollfloat;
class KORRawCollint;

// A single cell: its geometry (the positions of its points) and one point flag per position. Points
// added, inserted, removed and compacted through the cell keep the flags aligned with the positions.
// Abstract: the cloud, scan, grid and polygon cells give their type, geometry kind and record.
class KORCldUniCellTOV : public KORCldCellTOV
{
  KORDeclareTOVMetaClass

public:
  ~KORCldUniCellTOV() override;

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

  int GetNbActivePoints() const;
  void GetActivePoints(int& oNbPoints, int*& ioIndices) const;
  void InvertActivity();
  int GetNbProtectedPoints() const;
  void GetProtectedPoints(int& oNbPoints, int*& ioIndices) const;
  int GetNbVisiblePoints() const;
  void GetVisiblePoints(int& oNbPoints, int*& ioIndices) const;
  void InvertVisibility();
  int GetNbSelectedPoints() const;
  void GetSelectedPoints(int& oNbPoints, int*& ioIndices) const;
  void InvertSelection();
  int GetNbFlaggedPoints(const KORCldFlgPoint& iMask, const KORCldFlgPoint& iValues) const;
  void GetFlaggedPoints(const KORCldFlgPoint& iMask, const KORCldFlgPoint& iValues, int& oNbPoints,
                        int*& ioIndices) const;
  virtual void Compact();

  unsigned char IsAUniCell() const { return 1; }
  unsigned char IsAMultiCell() const { return 0; }
  KORCldUniCellGeo* GetGeometry() const { return _geometry; }
  virtual void SetGeometry(KORCldUniCellGeo* iGeometry) = 0;
  virtual void DuplicateInside(const KORCldCell* iOther) = 0;

  void AddPoint(int iIndex);
  void AddPoint(const double* const iCoords, int& oIndex);
  void AddPoint(const float* const iCoords, int& oIndex);
  void AddPoint(const double* const iCoords);
  void AddPoint(const float* const iCoords);
  void AddPointNum(int iIndex, int& oNum);
  void AddPointNum(const double* const iCoords, int& oIndex, int& oNum);
  void AddPointNum(const float* const iCoords, int& oIndex, int& oNum);
  void AddPointNum(const double* const iCoords, int& oNum);
  void AddPointNum(const float* const iCoords, int& oNum);
  void AddPoints(int iNbPoints, const int* iIndices);
  void AddPoints(int iNbPoints, const double* iCoords, int*& ioIndices);
  void AddPoints(int iNbPoints, const float* iCoords, int*& ioIndices);
  void AddPoints(int iNbPoints, const double* iCoords);
  void AddPoints(int iNbPoints, const float* iCoords);
  void AddPointsNum(int iNbPoints, const int* iIndices, int*& ioNums);
  void AddPointsNum(int iNbPoints, const double* iCoords, int*& ioIndices, int*& ioNums);
  void AddPointsNum(int iNbPoints, const float* iCoords, int*& ioIndices, int*& ioNums);
  void AddPointsNum(int iNbPoints, const double* iCoords, int*& ioNums);
  void AddPointsNum(int iNbPoints, const float* iCoords, int*& ioNums);
  virtual void RemovePoint(int iNum);
  virtual void RemovePoints(int iNbPoints, const int* iNums);

  void GetNumActivePoints(int& oNbPoints, int*& ioNums) const;
  void GetNumProtectedPoints(int& oNbPoints, int*& ioNums) const;
  void GetNumVisiblePoints(int& oNbPoints, int*& ioNums) const;
  void GetNumSelectedPoints(int& oNbPoints, int*& ioNums) const;
  void GetNumFlaggedPoints(const KORCldFlgPoint& iMask, const KORCldFlgPoint& iValues, int& oNbPoints,
                           int*& ioNums) const;

  unsigned char IsValid(int iNum) const { return _flags.At(iNum).IsValid(); }
  void SetValid(int iNum) { _flags.At(iNum).SetValid(); }
  void SetInvalid(int iNum) { ClearState(_flags.At(iNum)); }
  unsigned char IsActive(int iNum) const { return _flags.At(iNum).IsActive(); }
  void SetActive(int iNum) { _flags.At(iNum).SetActive(); }
  void SetInactive(int iNum) { _flags.At(iNum).SetInactive(); }
  unsigned char IsFiltered(int iNum) const { return _flags.At(iNum).IsFiltered(); }
  void SetFiltered(int iNum) { _flags.At(iNum).SetFiltered(); }
  void SetUnfiltered(int iNum) { _flags.At(iNum).SetUnfiltered(); }
  unsigned char IsVisible(int iNum) const { return _flags.At(iNum).IsVisible(); }
  void SetVisible(int iNum) { _flags.At(iNum).SetVisible(); }
  void SetInvisible(int iNum) { _flags.At(iNum).SetInvisible(); }
  unsigned char IsSelected(int iNum) const { return _flags.At(iNum).IsSelected(); }
  void SetSelected(int iNum) { _flags.At(iNum).SetSelected(); }
  void SetUnselected(int iNum) { _flags.At(iNum).SetUnselected(); }
  unsigned char IsMeshed(int iNum) const { return _flags.At(iNum).IsMeshed(); }
  void SetMeshed(int iNum) { _flags.At(iNum).SetMeshed(); }
  void SetUnmeshed(int iNum) { _flags.At(iNum).SetUnmeshed(); }
  KORCldFlgPoint GetFlag(int iNum) const { return _flags.At(iNum); }
  void SetFlag(int iNum, const KORCldFlgPoint& iFlag) { _flags.At(iNum) = iFlag; }

  int GetIndex(int iNum) const;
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

  // Object model shared by the concrete cells.
  void Clear() override;
  void GetLinksTOV(KORListPtrKORITOVObject& oLinks, KORTOVLinkType iLinkType, KORRawCollint* oTypes,
                   KORListValKORString* oNames) const override;
  unsigned char IsDeepConfused(KORTransfoManager& iManager, const KORGeometry* iOther) const override;
  void Move3D(KORTransfoManager& iManager) override;

  KORCldUniCellGeoTOV* GeometryImpl() const { return _geoImpl; }
  const KORCldBlockArray<KORCldFlgPoint>& Flags() const { return _flags; }

protected:
  KORCldUniCellTOV();

  void ComputeBoundingBox() const override;
  // The geometry of the cell, which must have one.
  KORCldUniCellGeoTOV& Geometry() const;
  // Takes a reference on iGeometry (of the kind iTypeCode, else "GeoObIntShouldBeA" with iKind) in place
  // of the former geometry.
  void AttachGeometry(KORCldUniCellGeo* iGeometry, unsigned int iTypeCode, const char* iKind);
  // The single-cell part of DuplicateInside: the geometry duplicates the other's, then its flags are
  // appended.
  void DuplicateCell(const KORCldCell* iOther);
  // Appends iCount flags of KORCldFlgPoint::Init.
  void AppendInitFlags(int iCount);
  static void ClearState(KORCldFlgPoint& ioFlag);

  // The common record of the cells: two links (set, geometry), protection, flags, box.
  void StreamCell(KORTOVStream& ioStream) const;
  void StreamFlags(KORTOVStream& ioStream) const;
  // Reads the links, protection and flags; iTypeCode and iKind name the geometry expected.
  void UnStreamCell(KORTOVStream& ioStream, unsigned int iTypeCode);
  static KORCldBlockArray<KORCldFlgPoint> UnStreamFlags(KORTOVStream& ioStream);
  // Copy for clones: protection, flags and box, links to the manager's images.
  void CopyInto(KORCldUniCellTOV& ioCopy, KORCloneManager& iManager) const;

  KORCldBlockArray<KORCldFlgPoint> _flags;

private:
  // Counts or lists (as indexes or as nums) the positions whose flag passes iTest.
  template <class Test>
  int CountPoints(const Test& iTest) const;
  template <class Test>
  void ListPoints(const Test& iTest, bool iNums, int& oNbPoints, int*& ioList) const;

  KORCldUniCellGeo* _geometry = nullptr;
  KORCldUniCellGeoTOV* _geoImpl = nullptr;
};

#endif
