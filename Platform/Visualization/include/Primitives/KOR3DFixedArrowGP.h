#ifndef KOR3DFixedArrowGP_h
#define KOR3DFixedArrowGP_h

#include "KORGraphicPrimitive.h"

#include <array>
#include <string>

// An arrow of a fixed size on screen, from an origin along a direction, with a label at its tip; the
// three integers (size and drawing options) are kept as given. It is not picked.
class KOR3DFixedArrowGP final : public KORGraphicPrimitive
{
public:
  KOR3DFixedArrowGP(const float iOrigin[3], const float iDirection[3], const char* iLabel, int iSize, int iOption1,
                    int iOption2)
    : _origin{iOrigin[0], iOrigin[1], iOrigin[2]}, _direction{iDirection[0], iDirection[1], iDirection[2]},
      _label(iLabel ? iLabel : ""), _size(iSize), _option1(iOption1), _option2(iOption2)
  {
  }
  Type GetType() const override { return Type::FixedArrow3D; }
  const std::array<float, 3>& GetOrigin() const { return _origin; }
  const std::array<float, 3>& GetDirection() const { return _direction; }
  const std::string& GetLabel() const { return _label; }
  int GetSize() const { return _size; }
  int GetOption1() const { return _option1; }
  int GetOption2() const { return _option2; }

private:
  std::array<float, 3> _origin;
  std::array<float, 3> _direction;
  std::string _label;
  int _size;
  int _option1;
  int _option2;
};

#endif
