#ifndef KOR3DArcEllipseGP_h
#define KOR3DArcEllipseGP_h

#include "KORGraphicPrimitive.h"

#include <array>

// An exact arc of ellipse: centre, normal, major and minor semi-axes, major direction, start and end
// angles.
class KOR3DArcEllipseGP final : public KORGraphicPrimitive
{
public:
  KOR3DArcEllipseGP(const float iCentre[3], const float iNormal[3], float iMajor, float iMinor,
                    const float iAxis[3], float iStartAngle, float iEndAngle, int iFlag);
  Type GetType() const override { return Type::ArcEllipse3D; }
  const std::array<float, 3>& GetCentre() const { return _centre; }
  const std::array<float, 3>& GetNormal() const { return _normal; }
  const std::array<float, 3>& GetAxis() const { return _axis; }
  float GetMajorRadius() const { return _major; }
  float GetMinorRadius() const { return _minor; }
  float GetStartAngle() const { return _start; }
  float GetEndAngle() const { return _end; }
  int GetFlag() const { return _flag; }
  // Picked as a polyline of 64 chords per full turn.
  void GetPickPolylines(std::vector<float>& oPoints, std::vector<int>& oCounts) const override;

private:
  std::array<float, 3> _centre;
  std::array<float, 3> _normal;
  std::array<float, 3> _axis;
  float _major;
  float _minor;
  float _start;
  float _end;
  int _flag;
};

#endif
