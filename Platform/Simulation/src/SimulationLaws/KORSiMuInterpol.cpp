#include "KORSiMuInterpol.h"

#include <array>
#include <cmath>

namespace
{
using Quaternion = std::array<double, 4>; // w, x, y, z

// Entry (row, column) of the linear part stored by columns.
double Entry(const double iFrame[12], int iRow, int iColumn) { return iFrame[3 * iColumn + iRow]; }

// The unit quaternion of a rotation matrix, taking the largest diagonal term as pivot for accuracy.
Quaternion FromMatrix(const double iFrame[12])
{
  const double m00 = Entry(iFrame, 0, 0), m11 = Entry(iFrame, 1, 1), m22 = Entry(iFrame, 2, 2);
  const double trace = m00 + m11 + m22;
  Quaternion q{};
  if (trace > m00 && trace > m11 && trace > m22)
  {
    const double s = 2.0 * std::sqrt(1.0 + trace);
    q = {0.25 * s, (Entry(iFrame, 2, 1) - Entry(iFrame, 1, 2)) / s, (Entry(iFrame, 0, 2) - Entry(iFrame, 2, 0)) / s,
         (Entry(iFrame, 1, 0) - Entry(iFrame, 0, 1)) / s};
  }
  else if (m00 >= m11 && m00 >= m22)
  {
    const double s = 2.0 * std::sqrt(std::fmax(0.0, 1.0 + m00 - m11 - m22));
    q = {(Entry(iFrame, 2, 1) - Entry(iFrame, 1, 2)) / s, 0.25 * s, (Entry(iFrame, 0, 1) + Entry(iFrame, 1, 0)) / s,
         (Entry(iFrame, 0, 2) + Entry(iFrame, 2, 0)) / s};
  }
  else if (m11 >= m22)
  {
    const double s = 2.0 * std::sqrt(std::fmax(0.0, 1.0 + m11 - m00 - m22));
    q = {(Entry(iFrame, 0, 2) - Entry(iFrame, 2, 0)) / s, (Entry(iFrame, 0, 1) + Entry(iFrame, 1, 0)) / s, 0.25 * s,
         (Entry(iFrame, 1, 2) + Entry(iFrame, 2, 1)) / s};
  }
  else
  {
    const double s = 2.0 * std::sqrt(std::fmax(0.0, 1.0 + m22 - m00 - m11));
    q = {(Entry(iFrame, 1, 0) - Entry(iFrame, 0, 1)) / s, (Entry(iFrame, 0, 2) + Entry(iFrame, 2, 0)) / s,
         (Entry(iFrame, 1, 2) + Entry(iFrame, 2, 1)) / s, 0.25 * s};
  }
  const double norm = std::sqrt(q[0] * q[0] + q[1] * q[1] + q[2] * q[2] + q[3] * q[3]);
  for (double& c : q)
    c /= norm;
  return q;
}

void ToMatrix(const Quaternion& iQ, double oFrame[12])
{
  const double w = iQ[0], x = iQ[1], y = iQ[2], z = iQ[3];
  const double m[3][3] = {{1 - 2 * (y * y + z * z), 2 * (x * y - w * z), 2 * (x * z + w * y)},
                          {2 * (x * y + w * z), 1 - 2 * (x * x + z * z), 2 * (y * z - w * x)},
                          {2 * (x * z - w * y), 2 * (y * z + w * x), 1 - 2 * (x * x + y * y)}};
  for (int column = 0; column < 3; ++column)
    for (int row = 0; row < 3; ++row)
      oFrame[3 * column + row] = m[row][column];
}

Quaternion Slerp(const Quaternion& iA, Quaternion iB, double iT)
{
  double cosine = iA[0] * iB[0] + iA[1] * iB[1] + iA[2] * iB[2] + iA[3] * iB[3];
  // q and -q are one rotation: take the one on the shorter arc.
  if (cosine < 0.0)
  {
    for (double& c : iB)
      c = -c;
    cosine = -cosine;
  }
  double wa = 1.0 - iT, wb = iT;
  if (cosine < 1.0 - 1e-12)
  {
    const double angle = std::acos(std::fmin(cosine, 1.0));
    const double sine = std::sin(angle);
    wa = std::sin((1.0 - iT) * angle) / sine;
    wb = std::sin(iT * angle) / sine;
  }
  Quaternion q{};
  double norm = 0.0;
  for (int i = 0; i < 4; ++i)
  {
    q[i] = wa * iA[i] + wb * iB[i];
    norm += q[i] * q[i];
  }
  norm = std::sqrt(norm);
  for (double& c : q)
    c /= norm;
  return q;
}
} // namespace

void KORSiMuInterpol(const double iFrom[12], const double iTo[12], double iT, double oFrame[12])
{
  if (!iFrom || !iTo || !oFrame)
    return;
  double frame[12];
  ToMatrix(Slerp(FromMatrix(iFrom), FromMatrix(iTo), iT), frame);
  for (int i = 9; i < 12; ++i)
    frame[i] = (1.0 - iT) * iFrom[i] + iT * iTo[i];
  for (int i = 0; i < 12; ++i)
    oFrame[i] = frame[i];
}
