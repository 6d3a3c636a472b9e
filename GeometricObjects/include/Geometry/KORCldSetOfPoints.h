#ifndef KORCldSetOfPoints_h
#define KORCldSetOfPoints_h

#include "KORGeometry.h"

class KORCldGenEntity;
class KORListPtrKORITOVObject;

extern const IID IID_KORCldSetOfPoints;

// The shared point storage of cloud cells.
class KORCldSetOfPoints : public KORGeometry
{
  KORDeclareInterface(KORCldSetOfPoints)

public:
  // The entities that use this store (no reference is held on them).
  virtual void AddSharingEntity(const KORCldGenEntity* iEntity) = 0;
  virtual void RemoveSharingEntity(const KORCldGenEntity* iEntity) = 0;
  virtual void GetSoPEntities(KORListPtrKORITOVObject& oEntities) const = 0;
  // Points, by index from 1; coordinates are kept in single precision, each point with a 32-bit
  // information word. A list getter allocates its output with new[] when given null.
  virtual int GetNbPoints() const = 0;
  virtual unsigned char AddPoint(const double* const iCoords, int& oIndex) = 0;
  virtual unsigned char AddPoint(const float* const iCoords, int& oIndex) = 0;
  virtual unsigned char AddPoints(int iNbPoints, const double* iCoords, int*& ioIndices) = 0;
  virtual unsigned char AddPoints(int iNbPoints, const float* iCoords, int*& ioIndices) = 0;
  virtual unsigned char GetCoords(int iNbPoints, const int* iIndices, double*& ioCoords) const = 0;
  virtual unsigned char GetCoords(int iNbPoints, const int* iIndices, float*& ioCoords) const = 0;
  virtual unsigned char GetCoords(int iIndex, double* const oCoords) const = 0;
  virtual unsigned char GetCoords(int iIndex, float* const oCoords) const = 0;
  virtual unsigned char GetInfo(int iIndex, unsigned int& oInfo) const = 0;
  virtual unsigned char GetPoint(int iIndex, double* const oCoords, unsigned int& oInfo) const = 0;
  virtual unsigned char GetPoint(int iIndex, float* const oCoords, unsigned int& oInfo) const = 0;
  virtual unsigned char GetInfos(int iNbPoints, const int* iIndices, unsigned int*& ioInfos) const = 0;
  virtual unsigned char GetPoints(int iNbPoints, const int* iIndices, double*& ioCoords,
                                  unsigned int*& ioInfos) const = 0;
  virtual unsigned char GetPoints(int iNbPoints, const int* iIndices, float*& ioCoords,
                                  unsigned int*& ioInfos) const = 0;
  virtual unsigned char SetCoords(int iNbPoints, const int* iIndices, const double* iCoords) = 0;
  virtual unsigned char SetCoords(int iNbPoints, const int* iIndices, const float* iCoords) = 0;
  virtual unsigned char SetCoords(int iIndex, const double* const iCoords) = 0;
  virtual unsigned char SetCoords(int iIndex, const float* const iCoords) = 0;
  virtual unsigned char SetInfo(int iNbPoints, const int* iIndices, unsigned int iInfo) = 0;
  virtual unsigned char SetInfo(int iIndex, unsigned int iInfo) = 0;
  virtual unsigned char SetPoint(int iIndex, const double* const iCoords, unsigned int iInfo) = 0;
  virtual unsigned char SetPoint(int iIndex, const float* const iCoords, unsigned int iInfo) = 0;
  virtual unsigned char SetInfos(int iNbPoints, const int* iIndices, const unsigned int* iInfos) = 0;
  virtual unsigned char SetPoints(int iNbPoints, const int* iIndices, const double* iCoords,
                                  const unsigned int* iInfos) = 0;
  virtual unsigned char SetPoints(int iNbPoints, const int* iIndices, const float* iCoords,
                                  const unsigned int* iInfos) = 0;
  virtual void CleanAllInfos() = 0;
  // Removes the points that no cell geometry of the sharing entities uses and renumbers the others.
  virtual void OptimizeMemory() = 0;
};

KORDeclareHandler(KORCldSetOfPoints, KORGeometry);

#endif
