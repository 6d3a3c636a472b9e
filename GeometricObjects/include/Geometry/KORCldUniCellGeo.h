#ifndef KORCldUniCellGeo_h
#define KORCldUniCellGeo_h

#include "KORCldGenEntity.h"

extern const IID IID_KORCldUniCellGeo;

// The geometry of a single cell: its positions (nums, from 1) and the point indices they hold.
class KORCldUniCellGeo : public KORCldGenEntity
{
  KORDeclareInterface(KORCldUniCellGeo)

public:
  virtual void DuplicateInside(const KORCldUniCellGeo* iOther) = 0;
  virtual int GetIndex(int iNum) const = 0;
  // Deprecated: use GetIndex.
  virtual int GetIndexPoint(int iNum) const = 0;
  virtual void GetIndexes(int iNbPoints, const int* iNums, int*& ioIndices) const = 0;
  virtual void SetIndex(int iNum, int iIndex) = 0;
  virtual void SwapIndexes(int iFirstNum, int iSecondNum) = 0;
  virtual void GetNumPoint(int iNum, double* const oCoords, unsigned int& oInfo) const = 0;
  virtual void GetNumPoint(int iNum, float* const oCoords, unsigned int& oInfo) const = 0;
  virtual int GetNumPoint(int iIndex) const = 0;
  virtual void GetNumPoints(int iNbPoints, const int* iNums, double*& ioCoords, unsigned int*& ioInfos) const = 0;
  virtual void GetNumPoints(int iNbPoints, const int* iNums, float*& ioCoords, unsigned int*& ioInfos) const = 0;
  virtual void GetNumPoints(int iNbPoints, const int* iIndices, int*& ioNums) const = 0;
  virtual void GetNumCoords(int iNbPoints, const int* iNums, double*& ioCoords) const = 0;
  virtual void GetNumCoords(int iNbPoints, const int* iNums, float*& ioCoords) const = 0;
  virtual void GetNumCoords(int iNum, double* const oCoords) const = 0;
  virtual void GetNumCoords(int iNum, float* const oCoords) const = 0;
  virtual void GetNumInfo(int iNum, unsigned int& oInfo) const = 0;
  virtual void GetNumInfos(int iNbPoints, const int* iNums, unsigned int*& ioInfos) const = 0;
  virtual void SetNumCoords(int iNbPoints, const int* iNums, const double* iCoords) = 0;
  virtual void SetNumCoords(int iNbPoints, const int* iNums, const float* iCoords) = 0;
  virtual void SetNumCoords(int iNum, const double* const iCoords) = 0;
  virtual void SetNumCoords(int iNum, const float* const iCoords) = 0;
  virtual void SetNumInfo(int iNum, unsigned int iInfo) = 0;
  virtual void SetNumPoint(int iNum, const double* const iCoords, unsigned int iInfo) = 0;
  virtual void SetNumPoint(int iNum, const float* const iCoords, unsigned int iInfo) = 0;
  virtual void SetNumInfos(int iNbPoints, const int* iNums, const unsigned int* iInfos) = 0;
  virtual void SetNumPoints(int iNbPoints, const int* iNums, const double* iCoords, const unsigned int* iInfos) = 0;
  virtual void SetNumPoints(int iNbPoints, const int* iNums, const float* iCoords, const unsigned int* iInfos) = 0;
  // Points appended at new last positions; the coordinate forms add the points to the store first.
  virtual void AddPoint(int iIndex) = 0;
  virtual void AddPoint(const double* const iCoords, int& oIndex) = 0;
  virtual void AddPoint(const float* const iCoords, int& oIndex) = 0;
  virtual void AddPoint(const double* const iCoords) = 0;
  virtual void AddPoint(const float* const iCoords) = 0;
  virtual void AddPointNum(int iIndex, int& oNum) = 0;
  virtual void AddPointNum(const double* const iCoords, int& oIndex, int& oNum) = 0;
  virtual void AddPointNum(const float* const iCoords, int& oIndex, int& oNum) = 0;
  virtual void AddPointNum(const double* const iCoords, int& oNum) = 0;
  virtual void AddPointNum(const float* const iCoords, int& oNum) = 0;
  virtual void AddPoints(int iNbPoints, const int* iIndices) = 0;
  virtual void AddPoints(int iNbPoints, const double* iCoords, int*& ioIndices) = 0;
  virtual void AddPoints(int iNbPoints, const float* iCoords, int*& ioIndices) = 0;
  virtual void AddPoints(int iNbPoints, const double* iCoords) = 0;
  virtual void AddPoints(int iNbPoints, const float* iCoords) = 0;
  virtual void AddPointsNum(int iNbPoints, const int* iIndices, int*& ioNums) = 0;
  virtual void AddPointsNum(int iNbPoints, const double* iCoords, int*& ioIndices, int*& ioNums) = 0;
  virtual void AddPointsNum(int iNbPoints, const float* iCoords, int*& ioIndices, int*& ioNums) = 0;
  virtual void AddPointsNum(int iNbPoints, const double* iCoords, int*& ioNums) = 0;
  virtual void AddPointsNum(int iNbPoints, const float* iCoords, int*& ioNums) = 0;
  // A removed position holds index 0 until the geometry is compacted.
  virtual void RemovePoint(int iNum) = 0;
  virtual void RemovePoints(int iNbPoints, const int* iNums) = 0;
  virtual void Compact() = 0;
};

KORDeclareHandler(KORCldUniCellGeo, KORCldGenEntity);

#endif
