#include "KORMathExplicitInterpol.h"

#include "KORMathHermiteQuintic.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathVectorialFunctionX.h"

#include <cmath>

namespace
{
// Halvings of one given span at most: a span that cannot reach the tolerance (a kink) stops there.
constexpr int kExplicitInterpolMaxDepth = 10;
constexpr double kExplicitInterpolChecks[5] = {0.1, 0.3, 0.5, 0.7, 0.9};
constexpr int kNewtonOnQuinticIterations = 12;
constexpr long kQuinticDerivativeCount = 9;

// The coefficients of the derivatives of c0 + c1 s + ... + c5 s^5, highest first: 5 c5 .. c1, then
// 20 c5 .. 2 c2.
void QuinticDerivatives(const double* iC, double* oD)
{
  oD[0] = 5.0 * iC[5];
  oD[1] = 4.0 * iC[4];
  oD[2] = 3.0 * iC[3];
  oD[3] = 2.0 * iC[2];
  oD[4] = iC[1];
  oD[5] = 20.0 * iC[5];
  oD[6] = 12.0 * iC[4];
  oD[7] = 6.0 * iC[3];
  oD[8] = 2.0 * iC[2];
}

// The value and the two first derivatives of the quintic, its derivatives' coefficients iD given.
void QuinticAt(const double* iC, const double* iD, double iS, double& oValue, double& oFirst, double& oSecond)
{
  oValue = ((((iC[5] * iS + iC[4]) * iS + iC[3]) * iS + iC[2]) * iS + iC[1]) * iS + iC[0];
  oFirst = (((iD[0] * iS + iD[1]) * iS + iD[2]) * iS + iD[3]) * iS + iD[4];
  oSecond = ((iD[5] * iS + iD[6]) * iS + iD[7]) * iS + iD[8];
}
} // namespace

KORMathExplicitInterpol::KORMathExplicitInterpol(long iDimension, KORMathVectorialFunctionX* iFunction,
                                                 double iTolerance)
  : _dimension(iDimension > 0 ? iDimension : 1)
  , _function(iFunction)
  , _tolerance(iTolerance)
  , _coefficients(static_cast<std::size_t>(6 * _dimension), 0.0)
  , _derivatives(static_cast<std::size_t>(kQuinticDerivativeCount * _dimension), 0.0)
{
}

double KORMathExplicitInterpol::Error(double iX, double iLow, double iHigh, double iLength)
{
  const auto dimension = static_cast<std::size_t>(_dimension);
  std::vector<double> quintic(2 * dimension);
  double* exact = quintic.data() + dimension;
  EvalQuintic(iX * iLength, quintic.data());
  _function->Eval(iLow + (iHigh - iLow) * iX, exact);
  double error = 0.0;
  for (std::size_t k = 0; k < dimension; ++k)
  {
    const double gap = quintic[k] - exact[k];
    error += gap * gap;
  }
  return error;
}

void KORMathExplicitInterpol::EvalQuintic(double iPosition, double* oValue, double* oFirst, double* oSecond) const
{
  for (long k = 0; k < _dimension; ++k)
  {
    double value = 0.0;
    double first = 0.0;
    double second = 0.0;
    QuinticAt(_coefficients.data() + 6 * k, _derivatives.data() + kQuinticDerivativeCount * k, iPosition, value, first,
              second);
    oValue[k] = value;
    if (oFirst)
      oFirst[k] = first;
    if (oSecond)
      oSecond[k] = second;
  }
}

bool KORMathExplicitInterpol::NewtonOnQuintic(const double* iTarget, double& ioPosition) const
{
  const double scale = std::fabs(_length) + 1.0;
  double s = ioPosition;
  for (int iteration = 0; iteration < kNewtonOnQuinticIterations; ++iteration)
  {
    double slope = 0.0;
    double curvature = 0.0;
    for (long k = 0; k < _dimension; ++k)
    {
      double value = 0.0;
      double first = 0.0;
      double second = 0.0;
      QuinticAt(_coefficients.data() + 6 * k, _derivatives.data() + kQuinticDerivativeCount * k, s, value, first,
                second);
      const double gap = value - iTarget[k];
      slope += gap * first;
      curvature += first * first + gap * second;
    }
    if (!(curvature > 0.0) || !std::isfinite(slope))
      return false;
    const double step = slope / curvature;
    s -= step;
    if (std::fabs(step) <= 1e-14 * scale)
    {
      ioPosition = s;
      return true;
    }
  }
  return false;
}

KORMathExplicitInterpol::Node KORMathExplicitInterpol::Sample(double iT) const
{
  const auto dimension = static_cast<std::size_t>(_dimension);
  Node node{iT, std::vector<double>(dimension), std::vector<double>(dimension), std::vector<double>(dimension)};
  EvalNode(iT, node.value.data(), node.first.data(), node.second.data());
  return node;
}

void KORMathExplicitInterpol::EvalNode(double iT, double* oValue, double* oFirst, double* oSecond) const
{
  _function->Eval(iT, oValue, oFirst);
  _function->EvalSecondDeriv(iT, oSecond);
}

void KORMathExplicitInterpol::SetSpan(const Node& iLow, const Node& iHigh)
{
  _length = iHigh.t - iLow.t;
  for (std::size_t k = 0; k < static_cast<std::size_t>(_dimension); ++k)
  {
    KORMathHermiteQuintic(iLow.value[k], iLow.first[k], iLow.second[k], iHigh.value[k], iHigh.first[k],
                          iHigh.second[k], _length, _coefficients.data() + 6 * k);
    QuinticDerivatives(_coefficients.data() + 6 * k,
                       _derivatives.data() + kQuinticDerivativeCount * static_cast<long>(k));
  }
}

bool KORMathExplicitInterpol::IsCloseEnough(const Node& iLow, const Node& iHigh)
{
  SetSpan(iLow, iHigh);
  const double limit = _tolerance * _tolerance;
  for (double x : kExplicitInterpolChecks)
    if (!(Error(x, iLow.t, iHigh.t, _length) <= limit))
      return false;
  return true;
}

void KORMathExplicitInterpol::Append(const Node& iNode)
{
  _parameters->AddPoint(&iNode.t);
  _points->AddPoint(iNode.value.data());
  _first->AddPoint(iNode.first.data());
  _second->AddPoint(iNode.second.data());
  if (_sources)
    _sources->AddPoint(&iNode.t);
}

bool KORMathExplicitInterpol::Refine(const Node& iLow, const Node& iHigh, int iDepth)
{
  if (iDepth < kExplicitInterpolMaxDepth && !IsCloseEnough(iLow, iHigh))
  {
    if (_function->GetDiagnostic() != 0)
      return false;
    const Node middle = Sample(0.5 * (iLow.t + iHigh.t));
    if (_function->GetDiagnostic() != 0)
      return false;
    return Refine(iLow, middle, iDepth + 1) && Refine(middle, iHigh, iDepth + 1);
  }
  Append(iHigh);
  return _function->GetDiagnostic() == 0;
}

KORMathDiagnostic KORMathExplicitInterpol::Run(const KORMathSetOfPointsND& iParameters,
                                               KORMathSetOfPointsND& oParameters, KORMathSetOfPointsND& oPoints,
                                               KORMathSetOfPointsND& oFirst, KORMathSetOfPointsND& oSecond,
                                               KORMathSetOfPointsND* oSourceParameters)
{
  oParameters.Reset();
  oPoints.Reset();
  oFirst.Reset();
  oSecond.Reset();
  if (oSourceParameters)
    oSourceParameters->Reset();
  const long count = iParameters.GetNumberOfPoints();
  if (!_function || _function->GetDimension() != _dimension || iParameters.GetDimension() != 1 ||
      oParameters.GetDimension() != 1 || oPoints.GetDimension() != _dimension ||
      oFirst.GetDimension() != _dimension || oSecond.GetDimension() != _dimension ||
      (oSourceParameters && oSourceParameters->GetDimension() != 1) || count < 2)
    return 1;
  for (long i = 1; i < count; ++i)
    if (!(iParameters.GetPoint(i)[0] > iParameters.GetPoint(i - 1)[0]))
      return 1;
  _parameters = &oParameters;
  _points = &oPoints;
  _first = &oFirst;
  _second = &oSecond;
  _sources = oSourceParameters;
  std::vector<long> nodeOf(static_cast<std::size_t>(count), 0);
  Node previous = Sample(iParameters.GetPoint(0)[0]);
  if (_function->GetDiagnostic() != 0)
    return _function->GetDiagnostic();
  Append(previous);
  for (long i = 1; i < count; ++i)
  {
    Node next = Sample(iParameters.GetPoint(i)[0]);
    if (_function->GetDiagnostic() != 0 || !Refine(previous, next, 0))
      return _function->GetDiagnostic() != 0 ? _function->GetDiagnostic() : 1;
    nodeOf[static_cast<std::size_t>(i)] = oParameters.GetNumberOfPoints() - 1;
    previous = std::move(next);
  }
  for (long j = 0; j < _exactPoints.GetNumberOfLongs(); ++j)
  {
    const long index = _exactPoints.GetLong(j);
    if (index >= 0 && index < count)
      _exactPoints.SetLong(j, nodeOf[static_cast<std::size_t>(index)]);
  }
  _parameters = _points = _first = _second = _sources = nullptr;
  return 0;
}

KORMathSetOfLongs KORMathExplicitInterpol::MatchParameters(const KORMathSetOfPointsND& iWanted,
                                                           const KORMathSetOfPointsND& iSampled, double iTolerance)
{
  KORMathSetOfLongs indices;
  long from = 0;
  for (long j = 0; j < iWanted.GetNumberOfPoints(); ++j)
    for (long i = from; i < iSampled.GetNumberOfPoints(); ++i)
      if (std::fabs(iSampled.GetPoint(i)[0] - iWanted.GetPoint(j)[0]) <= iTolerance)
      {
        indices.AddLong(i);
        from = i + 1;
        break;
      }
  return indices;
}
