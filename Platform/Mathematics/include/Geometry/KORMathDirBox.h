#ifndef KORMathDirBox_h
#define KORMathDirBox_h

#include "KORMathDirection.h"

// A cone of directions: an axis direction and a half-angle in [0, pi], or empty. A half-angle of pi
// holds every direction.
class KORMathDirBox
{
public:
  KORMathDirBox() = default;
  KORMathDirBox(const KORMathVector& iDirection, double iHalfAngle);

  const char* IsA() const;
  int IsAKindOf(const char* iName) const;

  bool IsEmpty() const { return _empty; }
  void SetToEmpty();
  void Reset() { SetToEmpty(); }
  void Set(const KORMathVector& iDirection, double iHalfAngle);
  const KORMathDirection& GetDirection() const { return _direction; }
  double GetHalfAngle() const { return _halfAngle; }

  // Grows the cone minimally to hold the direction (or the other cone).
  void AddInside(const KORMathVector& iDirection);
  void AddInside(const KORMathDirBox& iBox);
  bool IsContaining(const KORMathVector& iDirection, double iAngularTolerance = 0.) const;

private:
  KORMathDirection _direction = KORMathK;
  double _halfAngle = 0.;
  bool _empty = true;
};

#endif
