#include "KORCircularSweepSection.h"

#include "KORMathConstants.h"

#include <cmath>

namespace
{
// A truncated bivariate Taylor series in (dx, dy) up to total order 3: t[i][j]
// is the coefficient of dx^i dy^j. Enough algebra for the section's closed
// form.
struct KORCircularSweepJet
{
  double t[4][4] = {};

  static KORCircularSweepJet OfX(const double iDerivs[4])
  {
    KORCircularSweepJet jet;
    jet.t[0][0] = iDerivs[0];
    jet.t[1][0] = iDerivs[1];
    jet.t[2][0] = iDerivs[2] / 2.0;
    jet.t[3][0] = iDerivs[3] / 6.0;
    return jet;
  }

  KORCircularSweepJet operator+(const KORCircularSweepJet& iOther) const
  {
    KORCircularSweepJet sum;
    for (int i = 0; i < 4; ++i)
      for (int j = 0; i + j < 4; ++j)
        sum.t[i][j] = t[i][j] + iOther.t[i][j];
    return sum;
  }

  KORCircularSweepJet operator*(const KORCircularSweepJet& iOther) const
  {
    KORCircularSweepJet product;
    for (int i = 0; i < 4; ++i)
      for (int j = 0; i + j < 4; ++j)
        for (int k = 0; k <= i; ++k)
          for (int l = 0; l <= j; ++l)
            product.t[i][j] += t[k][l] * iOther.t[i - k][j - l];
    return product;
  }

  KORCircularSweepJet operator*(double iScale) const
  {
    KORCircularSweepJet scaled;
    for (int i = 0; i < 4; ++i)
      for (int j = 0; i + j < 4; ++j)
        scaled.t[i][j] = t[i][j] * iScale;
    return scaled;
  }
};

// cos and sin of a jet: with q its part without constant (q^4 = 0),
// cos(p0 + q) = cos p0 (1 - q^2 / 2) - sin p0 (q - q^3 / 6), and likewise for
// sin.
void KORCircularSweepJetCosSin(const KORCircularSweepJet& iPhi, KORCircularSweepJet& oCos, KORCircularSweepJet& oSin)
{
  KORCircularSweepJet q = iPhi;
  q.t[0][0] = 0.0;
  const KORCircularSweepJet q2 = q * q;
  const KORCircularSweepJet q3 = q2 * q;
  KORCircularSweepJet even = q2 * -0.5;
  even.t[0][0] = 1.0;
  const KORCircularSweepJet odd = q + q3 * (-1.0 / 6.0);
  const double c = std::cos(iPhi.t[0][0]);
  const double s = std::sin(iPhi.t[0][0]);
  oCos = even * c + odd * -s;
  oSin = even * s + odd * c;
}
} // namespace

void KORCircularSweepSection::Derivatives(const double iC[4], const double iE[4], const double iH[4],
                                          const double iSigma[4], double iY, double oDerivs[Count])
{
  KORCircularSweepJet y;
  y.t[0][0] = iY;
  y.t[0][1] = 1.0;
  KORCircularSweepJet phi = KORCircularSweepJet::OfX(iSigma) * y;
  phi.t[0][0] += KORPIBY4;
  KORCircularSweepJet c;
  KORCircularSweepJet s;
  KORCircularSweepJetCosSin(phi, c, s);
  const KORCircularSweepJet f =
    KORCircularSweepJet::OfX(iC) + KORCircularSweepJet::OfX(iE) * c + KORCircularSweepJet::OfX(iH) * s;
  // Taylor coefficient times i! j!.
  const int orders[Count][2] = {{0, 0}, {1, 0}, {0, 1}, {2, 0}, {1, 1}, {0, 2}, {3, 0}, {2, 1}, {1, 2}, {0, 3}};
  const double factorial[4] = {1.0, 1.0, 2.0, 6.0};
  for (int k = 0; k < Count; ++k)
  {
    const int i = orders[k][0];
    const int j = orders[k][1];
    oDerivs[k] = f.t[i][j] * factorial[i] * factorial[j];
  }
}
