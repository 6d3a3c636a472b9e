#ifndef KORMathDirection2Df_h
#define KORMathDirection2Df_h

// A unit vector of the plane in single precision; the direction of a null vector is null (IsNull()).
class KORMathDirection2Df
{
public:
  constexpr KORMathDirection2Df() = default;
  KORMathDirection2Df(float iX, float iY);

  const char* IsA() const;
  int IsAKindOf(const char* iName) const;

  constexpr float GetX() const { return _x; }
  constexpr float GetY() const { return _y; }
  void SetCoord(float iX, float iY);
  void GetCoord(float& oX, float& oY) const;
  bool IsNull() const { return _x == 0.f && _y == 0.f; }
  constexpr bool operator==(const KORMathDirection2Df& iOther) const = default;

private:
  float _x = 1.f;
  float _y = 0.f;
};

#endif
