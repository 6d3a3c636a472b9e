#include "DSDenseMatrixRoutines.h"

#include "DMErrorFrame.h"
#include "DSErrorBlock.h"
#include "DS_dense_matrix.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int kSvdSweepLimit = 30;

inline double SignOf(double iMagnitude, double iSign)
{
  return iSign >= 0.0 ? std::fabs(iMagnitude) : -std::fabs(iMagnitude);
}

// Householder reduction of a (m by n) to bidiagonal form: the diagonal in w, the superdiagonal in
// superdiagonal[1..n-1]. Returns the norm estimate (largest |w_i| + |superdiagonal_i|).
double Bidiagonalise(int m, int n, double** a, double* w, double* superdiagonal, double& ioG)
{
  double g = 0.0;
  double scale = 0.0;
  double norm = 0.0;
  for (int i = 0; i < n; ++i)
  {
    const int l = i + 1;
    superdiagonal[i] = scale * g;
    g = scale = 0.0;
    double s = 0.0;
    if (i < m)
    {
      for (int k = i; k < m; ++k)
        scale += std::fabs(a[k][i]);
      if (scale != 0.0)
      {
        for (int k = i; k < m; ++k)
        {
          a[k][i] /= scale;
          s += a[k][i] * a[k][i];
        }
        const double f = a[i][i];
        g = -SignOf(std::sqrt(s), f);
        const double h = f * g - s;
        a[i][i] = f - g;
        for (int j = l; j < n; ++j)
        {
          double sum = 0.0;
          for (int k = i; k < m; ++k)
            sum += a[k][i] * a[k][j];
          const double factor = sum / h;
          for (int k = i; k < m; ++k)
            a[k][j] += factor * a[k][i];
        }
        for (int k = i; k < m; ++k)
          a[k][i] *= scale;
      }
    }
    w[i] = scale * g;
    g = s = scale = 0.0;
    if (i < m && i != n - 1)
    {
      for (int k = l; k < n; ++k)
        scale += std::fabs(a[i][k]);
      if (scale != 0.0)
      {
        for (int k = l; k < n; ++k)
        {
          a[i][k] /= scale;
          s += a[i][k] * a[i][k];
        }
        const double f = a[i][l];
        g = -SignOf(std::sqrt(s), f);
        const double h = f * g - s;
        a[i][l] = f - g;
        for (int k = l; k < n; ++k)
          superdiagonal[k] = a[i][k] / h;
        for (int j = l; j < m; ++j)
        {
          double sum = 0.0;
          for (int k = l; k < n; ++k)
            sum += a[j][k] * a[i][k];
          for (int k = l; k < n; ++k)
            a[j][k] += sum * superdiagonal[k];
        }
        for (int k = l; k < n; ++k)
          a[i][k] *= scale;
      }
    }
    norm = std::max(norm, std::fabs(w[i]) + std::fabs(superdiagonal[i]));
  }
  ioG = g;
  return norm;
}

// The right transformations, accumulated into v.
void AccumulateRight(int n, double** a, double** v, const double* superdiagonal, double g)
{
  int l = n;
  for (int i = n - 1; i >= 0; --i)
  {
    if (i < n - 1)
    {
      if (g != 0.0)
      {
        // Double division avoids a possible underflow.
        for (int j = l; j < n; ++j)
          v[j][i] = (a[i][j] / a[i][l]) / g;
        for (int j = l; j < n; ++j)
        {
          double sum = 0.0;
          for (int k = l; k < n; ++k)
            sum += a[i][k] * v[k][j];
          for (int k = l; k < n; ++k)
            v[k][j] += sum * v[k][i];
        }
      }
      for (int j = l; j < n; ++j)
        v[i][j] = v[j][i] = 0.0;
    }
    v[i][i] = 1.0;
    g = superdiagonal[i];
    l = i;
  }
}

// The left transformations, accumulated into a.
void AccumulateLeft(int m, int n, double** a, const double* w)
{
  for (int i = std::min(m, n) - 1; i >= 0; --i)
  {
    const int l = i + 1;
    double g = w[i];
    for (int j = l; j < n; ++j)
      a[i][j] = 0.0;
    if (g != 0.0)
    {
      g = 1.0 / g;
      for (int j = l; j < n; ++j)
      {
        double sum = 0.0;
        for (int k = l; k < m; ++k)
          sum += a[k][i] * a[k][j];
        const double factor = (sum / a[i][i]) * g;
        for (int k = i; k < m; ++k)
          a[k][j] += factor * a[k][i];
      }
      for (int j = i; j < m; ++j)
        a[j][i] *= g;
    }
    else
    {
      for (int j = i; j < m; ++j)
        a[j][i] = 0.0;
    }
    a[i][i] += 1.0;
  }
}

inline void RotateColumns(int iCount, double** ioM, int iFirst, int iSecond, double c, double s)
{
  for (int j = 0; j < iCount; ++j)
  {
    const double y = ioM[j][iFirst];
    const double z = ioM[j][iSecond];
    ioM[j][iFirst] = y * c + z * s;
    ioM[j][iSecond] = z * c - y * s;
  }
}

// Implicit shifted QR sweeps on the bidiagonal form, from the last value to the first.
void Diagonalise(int m, int n, double** a, double* w, double** v, double* rv1, double norm)
{
  const auto negligible = [norm](double iValue) { return std::fabs(iValue) + norm == norm; };
  for (int k = n - 1; k >= 0; --k)
  {
    for (int sweep = 1; sweep <= kSvdSweepLimit; ++sweep)
    {
      bool cancel = true;
      int l = k;
      for (; l >= 0; --l)
      {
        if (l == 0 || negligible(rv1[l]))
        {
          cancel = false;
          break;
        }
        if (negligible(w[l - 1]))
          break;
      }
      if (cancel)
      {
        // w[l - 1] is negligible: cancel rv1[l .. k] against it.
        const int nm = l - 1;
        double c = 0.0;
        double s = 1.0;
        for (int i = l; i <= k; ++i)
        {
          const double f = s * rv1[i];
          rv1[i] = c * rv1[i];
          if (negligible(f))
            break;
          const double g = w[i];
          const double h = DS_hypot(f, g);
          w[i] = h;
          c = g / h;
          s = -f / h;
          RotateColumns(m, a, nm, i, c, s);
        }
      }
      double z = w[k];
      if (l == k)
      {
        if (z < 0.0)
        {
          w[k] = -z;
          for (int j = 0; j < n; ++j)
            v[j][k] = -v[j][k];
        }
        break;
      }
      if (sweep == kSvdSweepLimit)
        break;
      double x = w[l];
      const int nm = k - 1;
      double y = w[nm];
      double g = rv1[nm];
      double h = rv1[k];
      double f = ((y - z) * (y + z) + (g - h) * (g + h)) / (2.0 * h * y);
      g = DS_hypot(f, 1.0);
      f = ((x - z) * (x + z) + h * ((y / (f + SignOf(g, f))) - h)) / x;
      double c = 1.0;
      double s = 1.0;
      for (int j = l; j <= nm; ++j)
      {
        const int i = j + 1;
        g = rv1[i];
        y = w[i];
        h = s * g;
        g = c * g;
        z = DS_hypot(f, h);
        rv1[j] = z;
        c = f / z;
        s = h / z;
        f = x * c + g * s;
        g = g * c - x * s;
        h = y * s;
        y *= c;
        RotateColumns(n, v, j, i, c, s);
        z = DS_hypot(f, h);
        w[j] = z;
        if (z != 0.0)
        {
          c = f / z;
          s = h / z;
        }
        f = c * g + s * y;
        x = c * y - s * g;
        RotateColumns(m, a, j, i, c, s);
      }
      rv1[l] = 0.0;
      rv1[k] = f;
      w[k] = x;
    }
  }
}
} // namespace

void DS_svd_decompose(int rows, int cols, double** a, double* w, double** v)
{
  if (rows <= 0 || cols <= 0 || !a || !w || !v)
    return;
  double* superdiagonal = nullptr;
  DS_error_block(
    [&] {
      superdiagonal = DM_allocate_array<double>(static_cast<std::size_t>(cols));
      double g = 0.0;
      const double norm = Bidiagonalise(rows, cols, a, w, superdiagonal, g);
      AccumulateRight(cols, a, v, superdiagonal, g);
      AccumulateLeft(rows, cols, a, w);
      Diagonalise(rows, cols, a, w, v, superdiagonal, norm);
    },
    [] {});
  DM_free(superdiagonal);
}

void DS_svd_back_substitute(int count, int cols, double** b, const double* w, double** v)
{
  if (count <= 0 || cols <= 0 || !b || !w || !v)
    return;
  double* moved = nullptr;
  DS_error_block(
    [&] {
      moved = DM_allocate_array<double>(static_cast<std::size_t>(cols));
      for (int r = 0; r < count; ++r)
      {
        double* vector = b[r];
        for (int j = 0; j < cols; ++j)
        {
          double sum = 0.0;
          for (int k = 0; k < cols; ++k)
            if (w[k] != 0.0)
              sum += v[j][k] / w[k] * vector[k];
          moved[j] = sum;
        }
        for (int j = 0; j < cols; ++j)
          vector[j] = moved[j];
      }
    },
    [] {});
  DM_free(moved);
}

void DS_svd_pseudo_product(int rows, int cols, int count, double** u, const double* w, double** v, double** b,
                           double** out)
{
  if (rows <= 0 || cols <= 0 || count <= 0 || !u || !w || !v || !b || !out)
    return;
  DS_error_block(
    [&] {
      DS_dense_matrix scaled;
      scaled.size(cols, count);
      for (int j = 0; j < count; ++j)
        for (int i = 0; i < cols; ++i)
        {
          double sum = 0.0;
          if (w[i] != 0.0)
          {
            for (int k = 0; k < rows; ++k)
              sum += b[j][k] * u[k][i];
            sum /= w[i];
          }
          scaled.row[j][i] = sum;
        }
      for (int j = 0; j < count; ++j)
        for (int t = 0; t < cols; ++t)
        {
          double sum = 0.0;
          for (int i = 0; i < cols; ++i)
            sum += scaled.row[j][i] * v[t][i];
          out[j][t] = sum;
        }
    },
    [] {});
}
