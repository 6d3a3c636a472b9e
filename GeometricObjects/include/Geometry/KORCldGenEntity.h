#ifndef KORCldGenEntity_h
#define KORCldGenEntity_h

#include "KORGeometry.h"

class KORListPtrKORITOVObject;
class KORRawColldouble;
class KORRawCollfloat;
class KORRawCollint;

class KORCldSetOfPoints;

extern const IID IID_KORCldGenEntity;

// A generic entity of the cloud structure: indexed points, each with a 32-bit information word.
// Every operation on coordinates comes in double and in float precision, the double form first.
class KORCldGenEntity : public KORGeometry
{
  KORDeclareInterface(KORCldGenEntity)

public:
  virtual unsigned char EndOfModification() = 0;
  // Deprecated: use EndOfModification.
  virtual unsigned char EndOfCreation() = 0;
  virtual int GetNbPoints(unsigned char iAll) const = 0;
  virtual void GetPoints(int& oNbPoints, int*& ioIndices) const = 0;
  virtual unsigned char Reject(const KORCldGenEntity* iOther) const = 0;
  virtual unsigned char Reject(int iIndex, double iTolerance) const = 0;
  virtual unsigned char Reject(const double* const iCoords, double iTolerance) const = 0;
  virtual unsigned char Reject(const float* const iCoords, float iTolerance) const = 0;
  virtual unsigned char Contains(int iIndex) const = 0;
  virtual void SearchIndex(const double* const iCoords, KORRawCollint& oIndices, KORRawColldouble& oDistances,
                           double iRadius) const = 0;
  virtual void SearchIndex(const float* const iCoords, KORRawCollint& oIndices, KORRawCollfloat& oDistances,
                           float iRadius) const = 0;
  virtual void GetSoPEntities(KORListPtrKORITOVObject& oEntities) const = 0;
  virtual int GetNbTotalPoints() const = 0;
  virtual unsigned char GetIdxCoords(int iNbPoints, const int* iIndices, double*& ioCoords) const = 0;
  virtual unsigned char GetIdxCoords(int iNbPoints, const int* iIndices, float*& ioCoords) const = 0;
  virtual unsigned char GetIdxCoords(int iIndex, double* const oCoords) const = 0;
  virtual unsigned char GetIdxCoords(int iIndex, float* const oCoords) const = 0;
  virtual unsigned char GetIdxInfo(int iIndex, unsigned int& oInfo) const = 0;
  virtual unsigned char GetIdxPoint(int iIndex, double* const oCoords, unsigned int& oInfo) const = 0;
  virtual unsigned char GetIdxPoint(int iIndex, float* const oCoords, unsigned int& oInfo) const = 0;
  virtual unsigned char GetIdxInfos(int iNbPoints, const int* iIndices, unsigned int*& ioInfos) const = 0;
  virtual unsigned char GetIdxPoints(int iNbPoints, const int* iIndices, double*& ioCoords,
                                     unsigned int*& ioInfos) const = 0;
  virtual unsigned char GetIdxPoints(int iNbPoints, const int* iIndices, float*& ioCoords,
                                     unsigned int*& ioInfos) const = 0;
  virtual unsigned char SetIdxCoords(int iNbPoints, const int* iIndices, const double* iCoords) = 0;
  virtual unsigned char SetIdxCoords(int iNbPoints, const int* iIndices, const float* iCoords) = 0;
  virtual unsigned char SetIdxCoords(int iIndex, const double* const iCoords) = 0;
  virtual unsigned char SetIdxCoords(int iIndex, const float* const iCoords) = 0;
  virtual unsigned char SetIdxInfo(int iNbPoints, const int* iIndices, unsigned int iInfo) = 0;
  virtual unsigned char SetIdxInfo(int iIndex, unsigned int iInfo) = 0;
  virtual unsigned char SetIdxPoint(int iIndex, const double* const iCoords, unsigned int iInfo) = 0;
  virtual unsigned char SetIdxPoint(int iIndex, const float* const iCoords, unsigned int iInfo) = 0;
  virtual unsigned char SetIdxInfos(int iNbPoints, const int* iIndices, const unsigned int* iInfos) = 0;
  virtual unsigned char SetIdxPoints(int iNbPoints, const int* iIndices, const double* iCoords,
                                     const unsigned int* iInfos) = 0;
  virtual unsigned char SetIdxPoints(int iNbPoints, const int* iIndices, const float* iCoords,
                                     const unsigned int* iInfos) = 0;
  virtual void CleanAllIdxInfos() = 0;
  virtual void OptimizeMemory() = 0;
  // The shared store of the entity's points; attaching moves the entity to the new store's sharing list.
  virtual KORCldSetOfPoints* GetSetOfPoints() const = 0;
  virtual void SetSetOfPoints(KORCldSetOfPoints* iSet) = 0;
};

KORDeclareHandler(KORCldGenEntity, KORGeometry);

#endif
