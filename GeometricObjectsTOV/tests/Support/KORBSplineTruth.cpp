#include "KORBSplineTruth.h"

#include <cstddef>

KORBSplineTruth::KORBSplineTruth(int iDegree, const std::vector<double>& iKnots,
                                 const std::vector<int>& iMultiplicities, std::vector<std::vector<double>> iPoles)
  : _degree(iDegree), _poles(std::move(iPoles))
{
  for (std::size_t i = 0; i < iKnots.size(); ++i)
    for (int m = 0; m < iMultiplicities[i]; ++m)
      _flat.push_back(iKnots[i]);
}

KORBSplineTruth KORBSplineTruth::Nurbs(int iDegree, const std::vector<double>& iKnots,
                                       const std::vector<int>& iMultiplicities, const std::vector<KORMathPoint>& iPoles,
                                       const std::vector<double>& iWeights)
{
  std::vector<std::vector<double>> poles;
  for (std::size_t i = 0; i < iPoles.size(); ++i)
  {
    const double w = iWeights.empty() ? 1.0 : iWeights[i];
    poles.push_back({w * iPoles[i].GetX(), w * iPoles[i].GetY(), w * iPoles[i].GetZ(), w});
  }
  KORBSplineTruth truth(iDegree, iKnots, iMultiplicities, std::move(poles));
  truth._rational = true;
  return truth;
}

KORBSplineTruth KORBSplineTruth::Hermite(const KORMathPoint& iP0, const KORMathVector& iT0, const KORMathVector& iS0,
                                         const KORMathPoint& iP1, const KORMathVector& iT1, const KORMathVector& iS1,
                                         double iLength, bool iQuintic)
{
  const double h = iLength;
  std::vector<KORMathPoint> bezier;
  if (iQuintic)
    bezier = {iP0,
              iP0 + (h / 5.0) * iT0,
              iP0 + (2.0 * h / 5.0) * iT0 + (h * h / 20.0) * iS0,
              iP1 - (2.0 * h / 5.0) * iT1 + (h * h / 20.0) * iS1,
              iP1 - (h / 5.0) * iT1,
              iP1};
  else
    bezier = {iP0, iP0 + (h / 3.0) * iT0, iP1 - (h / 3.0) * iT1, iP1};
  const int degree = iQuintic ? 5 : 3;
  return Nurbs(degree, {0.0, h}, {degree + 1, degree + 1}, bezier);
}

std::vector<double> KORBSplineTruth::Value(double iT) const
{
  const int p = _degree;
  const std::size_t dimension = _poles.front().size();
  // The span [flat[k], flat[k + 1]) holding t, the last non-empty one at the end.
  std::size_t k = static_cast<std::size_t>(p);
  while (k + 1 < _flat.size() - static_cast<std::size_t>(p) - 1 && iT >= _flat[k + 1])
    ++k;
  std::vector<std::vector<double>> d(static_cast<std::size_t>(p + 1));
  for (int j = 0; j <= p; ++j)
    d[static_cast<std::size_t>(j)] = _poles[k - static_cast<std::size_t>(p) + static_cast<std::size_t>(j)];
  for (int r = 1; r <= p; ++r)
    for (int j = p; j >= r; --j)
    {
      const double left = _flat[k - static_cast<std::size_t>(p) + static_cast<std::size_t>(j)];
      const double right = _flat[k + 1 + static_cast<std::size_t>(j) - static_cast<std::size_t>(r)];
      const double alpha = (iT - left) / (right - left);
      for (std::size_t c = 0; c < dimension; ++c)
        d[static_cast<std::size_t>(j)][c] =
          (1.0 - alpha) * d[static_cast<std::size_t>(j - 1)][c] + alpha * d[static_cast<std::size_t>(j)][c];
    }
  return d[static_cast<std::size_t>(p)];
}

KORBSplineTruth KORBSplineTruth::Derivative() const
{
  KORBSplineTruth derivative;
  const int p = _degree;
  derivative._degree = p - 1;
  derivative._flat.assign(_flat.begin() + 1, _flat.end() - 1);
  const std::size_t dimension = _poles.front().size();
  for (std::size_t i = 0; i + 1 < _poles.size(); ++i)
  {
    const double span = _flat[i + static_cast<std::size_t>(p) + 1] - _flat[i + 1];
    std::vector<double> pole(dimension, 0.0);
    for (std::size_t c = 0; c < dimension && span > 0.0; ++c)
      pole[c] = p * (_poles[i + 1][c] - _poles[i][c]) / span;
    derivative._poles.push_back(pole);
  }
  return derivative;
}

KORBSplineTruth::Sample KORBSplineTruth::Eval3D(double iT) const
{
  // Homogeneous values and derivatives A(k), w(k); C(k) by the quotient rule.
  std::vector<double> h[4];
  KORBSplineTruth curve = *this;
  for (int order = 0; order < 4; ++order)
  {
    h[order] = curve._degree >= 0 && !curve._poles.empty() && curve._degree + 1 < static_cast<int>(curve._flat.size())
                 ? curve.Value(iT)
                 : std::vector<double>(4, 0.0);
    if (curve._degree > 0)
      curve = curve.Derivative();
    else
      curve._poles.assign(curve._poles.size(), std::vector<double>(4, 0.0));
  }
  const double binomial[4][4] = {{1, 0, 0, 0}, {1, 1, 0, 0}, {1, 2, 1, 0}, {1, 3, 3, 1}};
  double c[4][3] = {};
  const double w = h[0][3];
  for (int k = 0; k < 4; ++k)
    for (int axis = 0; axis < 3; ++axis)
    {
      double value = h[k][static_cast<std::size_t>(axis)];
      for (int i = 1; i <= k; ++i)
        value -= binomial[k][i] * h[i][3] * c[k - i][axis];
      c[k][axis] = value / w;
    }
  Sample sample;
  sample.point = KORMathPoint(c[0][0], c[0][1], c[0][2]);
  for (int k = 1; k < 4; ++k)
    sample.d[k - 1] = KORMathVector(c[k][0], c[k][1], c[k][2]);
  return sample;
}
