#ifndef KOR2DIndication_h
#define KOR2DIndication_h

#include "KORMathPoint2D.h"

// The model point a 2D click indicated, as a manipulator hands it to its subscribers
// (SendCommandSpecificObject with "KOR2DIndication"); owned by the caller.
class KOR2DIndication
{
public:
  explicit KOR2DIndication(const KORMathPoint2D& iPoint = KORMathPoint2D()) : _point(iPoint) {}
  static const char* ClassName() { return "KOR2DIndication"; }
  const KORMathPoint2D& GetPoint() const { return _point; }
  void SetPoint(const KORMathPoint2D& iPoint) { _point = iPoint; }

private:
  KORMathPoint2D _point;
};

#endif
