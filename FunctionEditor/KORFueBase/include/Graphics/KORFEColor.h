#ifndef KORFEColor_h
#define KORFEColor_h

// A colour of the editor: red, green and blue, each 0 to 255 when valid.
class KORFEColor
{
public:
  constexpr KORFEColor() = default;
  constexpr KORFEColor(int iRed, int iGreen, int iBlue) : red(iRed), green(iGreen), blue(iBlue) {}
  constexpr bool IsValid() const { return InRange(red) && InRange(green) && InRange(blue); }
  constexpr bool operator==(const KORFEColor& iOther) const = default;

  int red = 0;
  int green = 0;
  int blue = 0;

private:
  static constexpr bool InRange(int iValue) { return iValue >= 0 && iValue <= 255; }
};

#endif
