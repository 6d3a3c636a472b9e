#ifndef KORClay_h
#define KORClay_h

#include "KORGeometry.h"

extern const IID IID_KORClay;

// Base of the older cloud model. Points and normals are arrays of three floats each.
class KORClay : public KORGeometry
{
  KORDeclareInterface(KORClay)

public:
  virtual long GetNumberOfPoints() const = 0;
  virtual const float* GetPoints() const = 0;
  virtual void SetPoints(long iNbPoints, const long* iIndices, const float* iPoints) = 0;
  virtual void SetPoints(long iNbPoints, const float* iPoints) = 0;
  virtual const float* GetPoint(long iIndex) const = 0;
  virtual long GetPointIndex(const float* iPoint) const = 0;
  virtual const float* GetNormals() const = 0;
  virtual void SetNormals(const float* iNormals) = 0;
  virtual const float* GetNormal(long iIndex) const = 0;
  virtual void SetNormal(long iIndex, const float* iNormal) = 0;
  virtual double GetCharacteristicDistance() const = 0;
  virtual void SetCharacteristicDistance(double iDistance) = 0;
  virtual void RemoveAPoint(long iIndex) = 0;
  virtual void InsertAPointAtPosition(long iIndex, const float* iPoint, const float* iNormal) = 0;
  virtual void SetActivityForAPoint(long iIndex) = 0;
  virtual void UnsetActivityForAPoint(long iIndex) = 0;
  virtual long GetNumberOfActivePoints() const = 0;
  virtual long* GetActivePoints(long& oNbActivePoints) const = 0;
  virtual void InvertActivity() = 0;
  virtual long IsPointActive(long iIndex) const = 0;
};

KORDeclareHandler(KORClay, KORGeometry);

#endif
