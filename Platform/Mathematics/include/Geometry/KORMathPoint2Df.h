#ifndef KORMathPoint2Df_h
#define KORMathPoint2Df_h

// A point of the plane in single precision (screen and drawing coordinates).
class KORMathPoint2Df
{
public:
  constexpr KORMathPoint2Df() = default;
  constexpr KORMathPoint2Df(float iX, float iY) : _x(iX), _y(iY) {}

  const char* IsA() const;
  int IsAKindOf(const char* iName) const;

  constexpr float GetX() const { return _x; }
  constexpr float GetY() const { return _y; }
  void SetCoord(float iX, float iY);
  void GetCoord(float& oX, float& oY) const;
  constexpr bool operator==(const KORMathPoint2Df& iOther) const = default;

private:
  float _x = 0.f;
  float _y = 0.f;
};

#endif
