#include "KORStylingFilletSectionEval.h"

#include "KORKnotVector.h"
#include "KORMathNxNFullSymMatrix.h"
#include "KORMathPolynomX.h"
#include "KORTOVOutput.h"

#include <cmath>
#include <cstring>

namespace
{
constexpr long StylingMaxIterations = 5;
constexpr double StylingStopDistance = 0.3;
constexpr double StylingFirstDistance = 100000.0;
constexpr std::array<double, 21> StylingZeroPolygon{};

// Rows of the least-squares system: coordinate c of point i.
constexpr long Row(long iCoordinate, long iPoint) { return 7 * iCoordinate + iPoint; }

// The degree-6 Bernstein basis and its first two derivatives at t = 0.5, computed once.
struct StylingMiddleBasis
{
  std::array<double, 7> value{};
  std::array<double, 7> first{};
  std::array<double, 7> second{};

  StylingMiddleBasis()
  {
    const KORKnotVector bezier(6);
    const KORMathPolynomX* const* basis = bezier.GetPolynomialBasisForOneArc(1);
    const double middle = 0.5;
    for (std::size_t i = 0; i < 7; ++i)
      basis[i]->Eval(middle, 0x7, &value[i], &first[i], &second[i]);
  }
};

const StylingMiddleBasis& MiddleBasis()
{
  static const StylingMiddleBasis basis;
  return basis;
}

double Coefficient(const KORMathNxNFullSymMatrix* iMatrix, long iRow, long iColumn)
{
  return iMatrix ? iMatrix->GetCoef(iRow, iColumn) : 0.0;
}

double Component(const KORMathVector& iVector, long iCoordinate)
{
  return iCoordinate == 0 ? iVector.GetX() : (iCoordinate == 1 ? iVector.GetY() : iVector.GetZ());
}
} // namespace

KORStylingFilletSectionEval::KORStylingFilletSectionEval(const KORMathVector* iTN, const KORMathVector& iStart,
                                                         const KORMathVector& iEnd, double iK0, double iK1,
                                                         const double* iLegData, const KORMathNxNFullSymMatrix* iM1,
                                                         const KORMathNxNFullSymMatrix* iM2,
                                                         const KORMathNxNFullSymMatrix* iM3)
  : _t0(iTN[0]), _t1(iTN[1]), _n0(iTN[2]), _n1(iTN[3]), _start(iStart), _end(iEnd), _k0(iK0), _k1(iK1),
    _m1(iM1), _m2(iM2), _m3(iM3), _work(StylingZeroPolygon.data(), 1.0)
{
  if (iLegData)
    std::copy(iLegData, iLegData + 4, _legData.begin());
  InitBasis();
}

const char* KORStylingFilletSectionEval::IsA() const
{
  return "KORStylingFilletSectionEval";
}

int KORStylingFilletSectionEval::IsAKindOf(const char* iClassName) const
{
  if (iClassName && std::strcmp(iClassName, IsA()) == 0)
    return 1;
  return KORMathFunctionX::IsAKindOf(iClassName);
}

KORMathFunctionX* KORStylingFilletSectionEval::Duplicate() const
{
  return new KORStylingFilletSectionEval(*this);
}

void KORStylingFilletSectionEval::SetRefShape(const double* iCoords21)
{
  std::copy(iCoords21, iCoords21 + 21, _reference.begin());
  _result = _reference;
  _work = KORStylingFilletShape(iCoords21, _rmin);
}

void KORStylingFilletSectionEval::SetRmin(double iRmin)
{
  _rmin = iRmin;
}

void KORStylingFilletSectionEval::ConstrucAllMatrice(const double* iWeights4)
{
  for (long i = 0; i < 7; ++i)
    for (long j = 0; j < 7; ++j)
      _energy[static_cast<std::size_t>(7 * i + j)] = iWeights4[0] * Coefficient(_m1, i, j) +
                                                     iWeights4[1] * Coefficient(_m2, i, j) +
                                                     iWeights4[2] * Coefficient(_m3, i, j);
  const StylingMiddleBasis& basis = MiddleBasis();
  _b = basis.value;
  _db = basis.first;
  _d2b = basis.second;
  // s (q2 - 2 q3 + q4)^2: keeps the middle of the section smooth.
  const double s = 10000.0 * iWeights4[3];
  const long second[3] = {2, 3, 4};
  const double factor[3] = {1.0, -2.0, 1.0};
  for (long a = 0; a < 3; ++a)
    for (long b = 0; b < 3; ++b)
      _energy[static_cast<std::size_t>(7 * second[a] + second[b])] += s * factor[a] * factor[b];
}

void KORStylingFilletSectionEval::InitBasis()
{
  _basis.fill(0.0);
  for (long c = 0; c < 3; ++c)
  {
    B(Row(c, 2), 0) = Component(_t0, c);
    B(Row(c, 4), 1) = Component(_t1, c);
    B(Row(c, 1), 3) = Component(_t0, c);
    B(Row(c, 5), 4) = Component(_t1, c);
  }
  B(Row(0, 3), 2) = 1.0;
}

void KORStylingFilletSectionEval::UpdateBasis(double iG0, double iG1) const
{
  for (long c = 0; c < 3; ++c)
  {
    B(Row(c, 2), 3) = iG0 * Component(_n0, c);
    B(Row(c, 4), 4) = iG1 * Component(_n1, c);
  }
  const auto ratio = [this](long iPoint) { return _d2b[static_cast<std::size_t>(iPoint)] / _d2b[3]; };
  const auto dy3 = [this](long iPoint) { return _dy3[static_cast<std::size_t>(iPoint)]; };
  const long y3 = Row(1, 3);
  B(y3, 0) = dy3(2) * _t0.GetX() - ratio(2) * _t0.GetY();
  B(y3, 1) = dy3(4) * _t1.GetX() - ratio(4) * _t1.GetY();
  B(y3, 3) = dy3(2) * B(Row(0, 2), 3) + dy3(1) * B(Row(0, 1), 3) - ratio(2) * B(Row(1, 2), 3) -
             ratio(1) * B(Row(1, 1), 3);
  B(y3, 4) = dy3(4) * B(Row(0, 4), 4) + dy3(5) * B(Row(0, 5), 4) - ratio(4) * B(Row(1, 4), 4) -
             ratio(5) * B(Row(1, 5), 4);
}

bool KORStylingFilletSectionEval::Step(double* ioCoords21) const
{
  // x in the 7c + i order, and H B with H = diag(E, E, E).
  std::array<double, 21> x{};
  for (long c = 0; c < 3; ++c)
    for (long i = 0; i < 7; ++i)
      x[static_cast<std::size_t>(Row(c, i))] = ioCoords21[3 * i + c];
  std::array<double, 105> hb{};
  for (long c = 0; c < 3; ++c)
    for (long i = 0; i < 7; ++i)
      for (long k = 0; k < 5; ++k)
      {
        double sum = 0.0;
        for (long j = 0; j < 7; ++j)
          sum += _energy[static_cast<std::size_t>(7 * i + j)] * B(Row(c, j), k);
        hb[static_cast<std::size_t>(5 * Row(c, i) + k)] = sum;
      }
  KORMathNxNFullSymMatrix normal(5);
  std::array<double, 5> rhs{};
  for (long a = 0; a < 5; ++a)
  {
    for (long r = 0; r < 21; ++r)
      rhs[static_cast<std::size_t>(a)] -= hb[static_cast<std::size_t>(5 * r + a)] * x[static_cast<std::size_t>(r)];
    for (long b = a; b < 5; ++b)
    {
      double sum = 0.0;
      for (long r = 0; r < 21; ++r)
        sum += B(r, a) * hb[static_cast<std::size_t>(5 * r + b)];
      normal.SetCoef(a, b, sum);
    }
  }
  std::array<double, 5> delta{};
  if (normal.Solve(rhs.data(), delta.data()) != 0)
    return false;
  for (double d : delta)
    if (!std::isfinite(d))
      return false;
  for (long c = 0; c < 3; ++c)
    for (long i = 0; i < 7; ++i)
      for (long k = 0; k < 5; ++k)
        ioCoords21[3 * i + c] += B(Row(c, i), k) * delta[static_cast<std::size_t>(k)];
  return true;
}

void KORStylingFilletSectionEval::AppliqueContrainte(double* ioCoords21, double* oOut) const
{
  double xPrime = 0.0;
  double others = 0.0;
  for (long i = 0; i < 7; ++i)
  {
    xPrime += _db[static_cast<std::size_t>(i)] * ioCoords21[3 * i];
    if (i != 3)
      others += _d2b[static_cast<std::size_t>(i)] * ioCoords21[3 * i + 1];
  }
  const double y3 = (-xPrime * xPrime / _rmin - others) / _d2b[3];
  oOut[0] = y3;
  oOut[1] = std::fabs(y3 - ioCoords21[10]);
  ioCoords21[10] = y3;
  _dy3.fill(0.0);
  for (long i : {1L, 2L, 4L, 5L})
    _dy3[static_cast<std::size_t>(i)] = -2.0 * xPrime * _db[static_cast<std::size_t>(i)] / (_rmin * _d2b[3]);
}

void KORStylingFilletSectionEval::AppliqueG2Contrainte(double* ioCoords21, double& oG0, double& oG1) const
{
  _work.AppliqueG2Contraintes(ioCoords21, oG0, oG1);
  _work.GetShape(ioCoords21);
}

double KORStylingFilletSectionEval::Eval(const double&) const
{
  KORTOVOutput& out = KORTOVOutput::_std_out;
  // Every evaluation starts from the reference, whatever the previous one left in the working shape.
  _result = _reference;
  _work = KORStylingFilletShape(_reference.data(), _rmin);
  double previous = StylingFirstDistance;
  double distance = 0.0;
  for (long iteration = 1; iteration <= StylingMaxIterations; ++iteration)
  {
    double values[2] = {0.0, 0.0};
    double g0 = 0.0;
    double g1 = 0.0;
    AppliqueContrainte(_result.data(), values);
    AppliqueG2Contrainte(_result.data(), g0, g1);
    UpdateBasis(g0, g1);
    if (!Step(_result.data()))
      break;
    AppliqueG2Contrainte(_result.data(), g0, g1);
    AppliqueContrainte(_result.data(), values);
    const double change = values[1];
    if (previous < change)
    {
      out << " ==== Divergeance  et Dist " << iteration << "  " << change << "\n";
      distance = 0.0;
    }
    else
      distance = change;
    out << " ==== iteration  et Dist " << iteration << "  " << distance << "\n";
    previous = distance;
    if (distance <= StylingStopDistance)
      break;
  }
  return distance;
}

double KORStylingFilletSectionEval::EvalShape(double iUnused, double* oCoords21)
{
  const double distance = Eval(iUnused);
  std::copy(_result.begin(), _result.end(), oCoords21);
  return distance;
}
