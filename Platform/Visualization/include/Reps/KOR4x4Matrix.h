#ifndef KOR4x4Matrix_h
#define KOR4x4Matrix_h

#include <array>

// A 4 x 4 placement in single precision, stored by columns: the linear part's columns in places 0-2,
// 4-6 and 8-10, the translation in places 12-14, and the projective row 0, 0, 0, 1 in places 3, 7, 11
// and 15. Read as rows of a row-vector convention, that is (c1, c2, c3, 0), (c4, c5, c6, 0),
// (c7, c8, c9, 0), (c10, c11, c12, 1) for the 12 coefficients of a transformation.
class KOR4x4Matrix
{
public:
  // The identity.
  KOR4x4Matrix() : _m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1} {}
  explicit KOR4x4Matrix(const float iPlacement[16])
  {
    for (int i = 0; i < 16; ++i)
      _m[i] = iPlacement[i];
  }
  // From the 12 coefficients of a transformation (linear part by columns, then the translation).
  static KOR4x4Matrix FromCoefficients(const double iCoef[12])
  {
    KOR4x4Matrix matrix;
    for (int column = 0; column < 4; ++column)
      for (int row = 0; row < 3; ++row)
        matrix._m[column * 4 + row] = static_cast<float>(iCoef[column * 3 + row]);
    return matrix;
  }
  // The 12 coefficients back, in the same order.
  void GetCoefficients(double oCoef[12]) const
  {
    for (int column = 0; column < 4; ++column)
      for (int row = 0; row < 3; ++row)
        oCoef[column * 3 + row] = _m[column * 4 + row];
  }

  const float* GetPlacement() const { return _m.data(); }
  float operator[](int iIndex) const { return _m[iIndex]; }
  // The value at row and column of the column-vector form (row 3 the projective row).
  float Get(int iRow, int iColumn) const { return _m[iColumn * 4 + iRow]; }
  bool IsIdentity() const { return *this == KOR4x4Matrix(); }

  // The placement applying iSecond first, then this one.
  KOR4x4Matrix operator*(const KOR4x4Matrix& iSecond) const
  {
    KOR4x4Matrix product;
    for (int column = 0; column < 4; ++column)
      for (int row = 0; row < 4; ++row)
      {
        float sum = 0.0f;
        for (int k = 0; k < 4; ++k)
          sum += Get(row, k) * iSecond.Get(k, column);
        product._m[column * 4 + row] = sum;
      }
    return product;
  }
  bool operator==(const KOR4x4Matrix& iOther) const = default;

private:
  std::array<float, 16> _m;
};

#endif
