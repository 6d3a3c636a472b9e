#ifndef KOR2DLineGP_h
#define KOR2DLineGP_h

#include "KORGraphicPrimitive.h"

// A polyline in a parameter plane over its own copy of count points (u, v); a null array or a count
// below 1 gives a polyline without points. The flags are kept as given.
class KOR2DLineGP final : public KORGraphicPrimitive
{
public:
  KOR2DLineGP(const float* iPoints, int iCount, int iFlag1, int iFlag2);
  Type GetType() const override { return Type::Line2D; }
  const std::vector<float>& GetPoints() const { return _points; }
  int GetPointCount() const { return static_cast<int>(_points.size() / 2); }
  int GetFlag1() const { return _flag1; }
  int GetFlag2() const { return _flag2; }
  int GetLastFlag() const { return _lastFlag; }
  void SetLastFlag(int iFlag) { _lastFlag = iFlag; }

private:
  std::vector<float> _points;
  int _flag1;
  int _flag2;
  int _lastFlag = 0;
};

#endif
