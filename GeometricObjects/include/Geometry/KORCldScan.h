#ifndef KORCldScan_h
#define KORCldScan_h

#include "KORCldUniCell.h"

class KORMathPlane;

extern const IID IID_KORCldScan;

// A scan cell: an ordered line of points.
class KORCldScan : public KORCldUniCell
{
  KORDeclareInterface(KORCldScan)

public:
  virtual unsigned char IsPlanar() const = 0;
  virtual const KORMathPlane& GetPlane() const = 0;
  virtual void SetPlane(const KORMathPlane* iPlane) = 0;
  virtual unsigned char IsAFreeEdge() const = 0;
  virtual unsigned char IsClosed() const = 0;
  virtual void SetClosed(unsigned char iClosed) = 0;
  virtual void InsertPointAt(int iIndex, int iNum) = 0;
  virtual void InsertPointAt(const double* const iCoords, int iNum, int& oIndex) = 0;
  virtual void InsertPointAt(const float* const iCoords, int iNum, int& oIndex) = 0;
  virtual void InsertPointAt(const double* const iCoords, int iNum) = 0;
  virtual void InsertPointAt(const float* const iCoords, int iNum) = 0;
  virtual void SetAsFreeEdge(unsigned char iFreeEdge) = 0;
};

KORDeclareHandler(KORCldScan, KORCldUniCell);

#endif
