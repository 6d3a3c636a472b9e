#ifndef KORCloudTOV_h
#define KORCloudTOV_h

#include "KORClayTOV.h"

inline constexpr KORTOVClassConstants KORCloudTOVConstants{"KORCloudTOV", 35, 0x0B100003u, 75};

// An unorganised cloud of the older model (persistent type 35): its points sorted into a grid of at most
// 100 characteristic boxes per axis over the bounding box, box b = iz + NbZ (iy + NbY ix), the points
// of a box consecutive from first[b].
class KORCloudTOV : public KORClayTOV
{
  KORDeclareTOVClass

public:
  KORCloudTOV();
  ~KORCloudTOV() override;
  KORCloudTOV(const KORCloudTOV&) = delete;
  KORCloudTOV& operator=(const KORCloudTOV&) = delete;

  // The clay's Set, the distance computed when below 1e-5, the points sorted into their boxes.
  void Set(long iNbPoints, const float* iCoords, const float* iNormals, const unsigned long* iActivity,
           float iDistance, short iModified);
  void SetPoints(long iNbPoints, const long* iIndices, const float* iPoints) override;
  void SetPoints(long iNbPoints, const float* iPoints) override;
  // The point within 1e-6, else the nearest of its box when nearer than half the distance; -1 and -2
  // below or above the grid, -3 for an empty box, -4 for none near enough.
  long GetPointIndex(const float* iPoint) const override;
  void RemoveAPoint(long iIndex) override;
  void InsertAPointAtPosition(long iIndex, const float* iPoint, const float* iNormal) override;

  long GetIndexOfFirstPointInACharacteristicBox(long iBox) const;
  long GetIndexOfCharacteristicBox(const float* iPoint) const;
  void GetCharacteristicBox(long iBox, KORMathBox& oBox) const;
  const float* GetPointsInACharacteristicBox(long iBox, long& oNbPoints) const;
  // The points of every characteristic box that meets iBox (new[] of 3 count floats; null for none).
  float* GetPointsInABox(const KORMathBox& iBox, long& oNbPoints) const;

  int GetType() const override;
  long GetSize() const override;
  KORITOVObject* Clone(KORCloneManager& iManager) const override;
  void Move3D(KORTransfoManager& iManager) override;
  void Dump(KORTOVOutput& oOutput) const override;
  void Stream(KORTOVStream& ioStream) const override;
  void UnStream(KORTOVStream& ioStream) override;

protected:
  void ComputeNumberOfBoxes();
  void ComputeInternalBoxes();

private:
  long BoxCount() const { return static_cast<long>(_first.size()); }
  void CheckBox(long iBox) const;
  long PointsInBox(long iBox) const;
  // The cell of a coordinate on one axis: -1 below, the count above.
  static long AxisCell(double iValue, double iMin, double iStep, long iCount);
  // The box holding point iIndex (the last box whose run starts at or before it).
  long BoxOfPoint(long iIndex) const;
  void Resort();

  long _nbX = 0;
  long _nbY = 0;
  long _nbZ = 0;
  double _sx = 0.0;
  double _sy = 0.0;
  double _sz = 0.0;
  std::vector<long> _first;
};

#endif
