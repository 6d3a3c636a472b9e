#ifndef KORCldScanGeo_h
#define KORCldScanGeo_h

#include "KORCldUniCellGeo.h"

class KORMathPlane;

extern const IID IID_KORCldScanGeo;

// The geometry of a scan: an ordered line of points.
class KORCldScanGeo : public KORCldUniCellGeo
{
  KORDeclareInterface(KORCldScanGeo)

public:
  virtual unsigned char IsPlanar() const = 0;
  virtual const KORMathPlane& GetPlane() const = 0;
  virtual void SetPlane(const KORMathPlane* iPlane) = 0;
  virtual unsigned char IsAFreeEdge() const = 0;
  virtual unsigned char IsClosed() const = 0;
  virtual void SetClosed(unsigned char iClosed) = 0;
  virtual void SetAsFreeEdge(unsigned char iFreeEdge) = 0;
  virtual void InsertPointAt(int iIndex, int iNum) = 0;
  virtual void InsertPointAt(const double* const iCoords, int iNum, int& oIndex) = 0;
  virtual void InsertPointAt(const float* const iCoords, int iNum, int& oIndex) = 0;
  virtual void InsertPointAt(const double* const iCoords, int iNum) = 0;
  virtual void InsertPointAt(const float* const iCoords, int iNum) = 0;
};

KORDeclareHandler(KORCldScanGeo, KORCldUniCellGeo);

#endif
