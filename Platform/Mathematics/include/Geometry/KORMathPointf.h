#ifndef KORMathPointf_h
#define KORMathPointf_h

// A point of 3-D space in single precision, for bulk storage (clouds, visualisation).
class KORMathPointf
{
public:
  constexpr KORMathPointf() = default;
  constexpr KORMathPointf(float iX, float iY, float iZ) : _x(iX), _y(iY), _z(iZ) {}

  const char* IsA() const;
  int IsAKindOf(const char* iName) const;

  constexpr float GetX() const { return _x; }
  constexpr float GetY() const { return _y; }
  constexpr float GetZ() const { return _z; }
  void SetCoord(float iX, float iY, float iZ);
  void GetCoord(float& oX, float& oY, float& oZ) const;
  float DistanceTo(const KORMathPointf& iOther) const;
  constexpr bool operator==(const KORMathPointf& iOther) const = default;

private:
  float _x = 0.f;
  float _y = 0.f;
  float _z = 0.f;
};

#endif
