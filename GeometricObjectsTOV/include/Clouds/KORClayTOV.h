#ifndef KORClayTOV_h
#define KORClayTOV_h

#include "KORGeometryTOV.h"

#include <cstdint>
#include <memory>
#include <vector>

class KORMathBox;
class KORMathTransformation;

// Base of the older cloud objects: points of single-precision coordinates numbered from 0, optional
// normals, an activity bit per point, a cached bounding box and a characteristic distance (the typical
// spacing of the points). A point index outside [0, n) raises input error 0x20006.
class KORClayTOV : public KORGeometryTOV
{
  KORDeclareTOVMetaClass

public:
  ~KORClayTOV() override;

  long GetNumberOfPoints() const { return _n; }
  const float* GetPoints() const { return _coords.data(); }
  virtual void SetPoints(long iNbPoints, const long* iIndices, const float* iPoints) = 0;
  virtual void SetPoints(long iNbPoints, const float* iPoints) = 0;
  const float* GetPoint(long iIndex) const;
  virtual long GetPointIndex(const float* iPoint) const = 0;
  const float* GetNormals() const { return _normals.empty() ? nullptr : _normals.data(); }
  void SetNormals(const float* iNormals);
  const float* GetNormal(long iIndex) const;
  void SetNormal(long iIndex, const float* iNormal);
  double GetCharacteristicDistance() const { return _distance; }
  void SetCharacteristicDistance(double iDistance);
  virtual void RemoveAPoint(long iIndex) = 0;
  virtual void InsertAPointAtPosition(long iIndex, const float* iPoint, const float* iNormal) = 0;
  void SetActivityForAPoint(long iIndex);
  void UnsetActivityForAPoint(long iIndex);
  long GetNumberOfActivePoints() const;
  long* GetActivePoints(long& oNbActivePoints) const;
  void InvertActivity();
  long IsPointActive(long iIndex) const;

  // Deprecated: the box by value.
  KORMathBox GetBoundingBox() const;
  void GetBoundingBox(KORMathBox& oBox) const;

  unsigned char IsDeepConfused(KORTransfoManager& iManager, const KORGeometry* iOther) const override;
  KORGeometry* CloneAndMove3D(KORTransfoManager& iManager) override;

protected:
  KORClayTOV();

  // The box of the points, each axis widened by (max - min + 1) 1e-6 on both sides; empty without point.
  void ComputeBoxes() const;
  static void BoxOfPoints(const float* iCoords, long iCount, KORMathBox& oBox);
  virtual void ComputeCharacteristicDistance();
  // n, coordinates, normals (when given), activity (all ones when not given), no box, the distance.
  void Set(long iNbPoints, const float* iCoords, const float* iNormals, const unsigned long* iActivity,
           float iDistance);
  static bool IsInABox(const float* iPoint, const KORMathBox& iBox);
  static void InflateABox(const float* iPoint, KORMathBox& ioBox);
  void CheckIndex(long iIndex) const;
  // A point inserted at iPosition (coordinates, normal when there are normals or one is given, active).
  void InsertPointData(long iPosition, const float* iPoint, const float* iNormal);
  // The point at iPosition removed; the count lowered by one.
  void RemovePointData(long iPosition);
  // Points (and normals, by the linear part's inverse transpose, renormalised) mapped by the
  // transformation's coefficients.
  void MapPoints(const KORMathTransformation& iTransformation);
  // The common record: count, normals, coordinates, activity, distance. The reader checks every count
  // against the record; the points read are taken once the whole record has passed.
  struct Points
  {
    long n = 0;
    std::vector<float> coords;
    std::vector<float> normals;
    std::vector<uint32_t> activity;
    float distance = 0.f;
  };
  void StreamPoints(KORTOVStream& ioStream) const;
  static Points UnStreamPoints(KORTOVStream& ioStream);
  void TakePoints(Points& ioPoints);
  void CopyPointsInto(KORClayTOV& ioCopy) const;
  bool HasBox() const { return _box != nullptr; }
  KORMathBox& Box() const;
  void DropBox();

  long _n = 0;
  long _capacity = 0;
  std::vector<float> _coords;
  std::vector<float> _normals;
  std::vector<uint32_t> _activity;
  float _distance = 0.f;

private:
  mutable std::unique_ptr<KORMathBox> _box;
};

#endif
