#ifndef KOR3DLineGP_h
#define KOR3DLineGP_h

#include "KORGraphicPrimitive.h"

// A 3D polyline over its own copy of count points (three floats each); a null array or a count below
// 1 gives a polyline without points. The two flags are kept as given.
class KOR3DLineGP final : public KORGraphicPrimitive
{
public:
  KOR3DLineGP(const float* iPoints, int iCount, int iFlag1, int iFlag2);
  Type GetType() const override { return Type::Line3D; }
  const std::vector<float>& GetPoints() const { return _points; }
  int GetPointCount() const { return static_cast<int>(_points.size() / 3); }
  int GetFlag1() const { return _flag1; }
  int GetFlag2() const { return _flag2; }
  void GetPickPolylines(std::vector<float>& oPoints, std::vector<int>& oCounts) const override;

private:
  std::vector<float> _points;
  int _flag1;
  int _flag2;
};

#endif
