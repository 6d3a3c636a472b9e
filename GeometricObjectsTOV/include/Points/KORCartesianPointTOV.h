#ifndef KORCartesianPointTOV_h
#define KORCartesianPointTOV_h

#include "KORGeometryTOV.h"

class KORMathBox;
class KORMathPoint;

inline constexpr KORTOVClassConstants KORCartesianPointTOVConstants{"KORCartesianPointTOV", 10, 0x04100003u, 75};

// A point of model space given by its three coordinates (persistent type 10). It links nothing.
class KORCartesianPointTOV : public KORGeometryTOV
{
  KORDeclareTOVClass

public:
  KORCartesianPointTOV();
  ~KORCartesianPointTOV() override;
  KORCartesianPointTOV(const KORCartesianPointTOV&) = delete;
  KORCartesianPointTOV& operator=(const KORCartesianPointTOV&) = delete;

  // Setting, without check of the values. iModification 0 is the factory's creation; otherwise the
  // change ends with IsModified.
  void Set(double iX, double iY, double iZ, short iModification = 1);
  void SetCoord(double iX, double iY, double iZ);
  void SetX(double iX);
  void SetY(double iY);
  void SetZ(double iZ);

  // Reading.
  void GetCoord(double& oX, double& oY, double& oZ) const;
  double GetX() const { return _x; }
  double GetY() const { return _y; }
  double GetZ() const { return _z; }
  void GetMathPoint(KORMathPoint& oPoint) const;
  KORMathPoint GetMathPoint() const;
  void GetBoundingBox(KORMathBox& oBox) const;
  KORMathBox GetBoundingBox() const;

  // Transformation and copies. A move of KOREpsilon or less changes nothing; a move outside the
  // factory's box is refused (input error 0x2000d "Point").
  void Move3D(KORTransfoManager& iManager) override;
  unsigned char IsDeepConfused(KORTransfoManager& iManager, const KORGeometry* iOther) const override;
  KORITOVObject* Clone(KORCloneManager& iManager) const override;

  // Persistence.
  void Dump(KORTOVOutput& oOutput) const override;
  long GetSize() const override;
  int GetType() const override;
  void Stream(KORTOVStream& ioStream) const override;
  void UnStream(KORTOVStream& ioStream) override;

private:
  double _x;
  double _y;
  double _z;
};

#endif
