#include "KORConstantFilletTwistFunctionX.h"

#include "KORClassNameMacros.h"
#include "KORMathConstants.h"
#include "KORMathHermiteQuintic.h"
#include "KORMathInterval.h"
#include "KORMathSetOfLongs.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathVector.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

// The radii of a section and their derivatives at one parameter.
struct KORConstantFilletTwistFunctionX::Frame
{
  KORMathVector c1, c2, u, u1, u2, w, w1, w2;
};

namespace
{
KORMathVector QuinticVector(const KORMathQuinticX* iQ, double iS, int iOrder)
{
  double v[3];
  for (int j = 0; j < 3; ++j)
    v[j] = iOrder == 0 ? iQ[j].Eval(iS) : iOrder == 1 ? iQ[j].EvalFirstDeriv(iS) : iQ[j].EvalSecondDeriv(iS);
  return KORMathVector(v[0], v[1], v[2]);
}

int SignWithin(double iValue, double iTolerance) { return iValue > iTolerance ? 1 : iValue < -iTolerance ? -1 : 0; }
} // namespace

KORConstantFilletTwistFunctionX::KORConstantFilletTwistFunctionX(const double* const iCoefficients[10],
                                                                 double iRadius)
  : _radius(iRadius)
{
  for (int k = 0; k < 10; ++k)
    _quintics[k] = KORMathQuinticX(iCoefficients[k]);
}

KORImplementIsA(KORConstantFilletTwistFunctionX, KORMathFunctionX)

double KORConstantFilletTwistFunctionX::ShiftedStep() const { return std::cbrt(KOREpsilon); }

bool KORConstantFilletTwistFunctionX::Evaluate(double iS, double& oValue, double* oDerivative) const
{
  const KORMathVector a = QuinticVector(_quintics + 3, iS, 0);
  const KORMathVector b = QuinticVector(_quintics + 6, iS, 0);
  const KORMathVector c = QuinticVector(_quintics, iS, 0);
  const KORMathVector c1 = QuinticVector(_quintics, iS, 1);
  const KORMathVector u = a - c;
  const KORMathVector w = b - c;
  const KORMathVector u1 = QuinticVector(_quintics + 3, iS, 1) - c1;
  const KORMathVector w1 = QuinticVector(_quintics + 6, iS, 1) - c1;
  const KORMathVector n = u ^ w;
  const double size = n.Norm();
  if (size < (_radius + 1.0) * KOREpsg)
    return false;
  const KORMathVector nh = n / size;
  const KORMathVector dn = (u1 ^ w) + (u ^ w1);
  const KORMathVector beta = dn / size;
  const double along = c1 * nh;
  const KORMathVector g = beta - (beta * nh) * nh;
  const double sigma = along >= 0.0 ? 1.0 : -1.0;
  switch (_option)
  {
  case 0:
    oValue = along - beta * u;
    break;
  case 1:
    oValue = along - beta * w;
    break;
  default:
    oValue = along - sigma * _radius * g.Norm();
    break;
  }
  if (!oDerivative)
    return true;
  const KORMathVector c2 = QuinticVector(_quintics, iS, 2);
  const KORMathVector u2 = QuinticVector(_quintics + 3, iS, 2) - c2;
  const KORMathVector w2 = QuinticVector(_quintics + 6, iS, 2) - c2;
  const KORMathVector ddn = (u2 ^ w) + 2.0 * (u1 ^ w1) + (u ^ w2);
  const KORMathVector nh1 = beta - (nh * beta) * nh;
  const KORMathVector beta1 = (ddn * size - dn * (nh * dn)) / (size * size);
  const double alongRate = c2 * nh + c1 * nh1;
  switch (_option)
  {
  case 0:
    *oDerivative = alongRate - beta1 * u - beta * u1;
    break;
  case 1:
    *oDerivative = alongRate - beta1 * w - beta * w1;
    break;
  default:
  {
    const double gs = g.Norm();
    if (gs <= KOREpsilon)
    {
      *oDerivative = KORMathFunctionX::EvalFirstDeriv(iS);
      break;
    }
    const KORMathVector g1 = beta1 - (beta1 * nh + beta * nh1) * nh - (beta * nh) * nh1;
    *oDerivative = alongRate - sigma * _radius * (g * g1) / gs;
    break;
  }
  }
  return true;
}

double KORConstantFilletTwistFunctionX::Eval(const double& iS) const
{
  double value = 0.0;
  double s = iS;
  // Aligned radii: the value a little before (a bounded number of steps back).
  for (int k = 0; k < 8 && !Evaluate(s, value, nullptr); ++k)
    s -= ShiftedStep();
  return value;
}

double KORConstantFilletTwistFunctionX::EvalFirstDeriv(const double& iS) const
{
  double value = 0.0;
  double derivative = 0.0;
  double s = iS;
  for (int k = 0; k < 8 && !Evaluate(s, value, &derivative); ++k)
    s -= ShiftedStep();
  return derivative;
}

long KORConstantFilletTwistFunctionX::IsCurvatureInsideAtPoint(const double& iS) const
{
  const KORMathVector c = QuinticVector(_quintics, iS, 0);
  const KORMathVector c1 = QuinticVector(_quintics, iS, 1);
  const KORMathVector u = QuinticVector(_quintics + 3, iS, 0) - c;
  const KORMathVector w = QuinticVector(_quintics + 6, iS, 0) - c;
  const KORMathVector u1 = QuinticVector(_quintics + 3, iS, 1) - c1;
  const KORMathVector w1 = QuinticVector(_quintics + 6, iS, 1) - c1;
  const KORMathVector n = u ^ w;
  KORMathVector m = (u ^ w1) + (u1 ^ w);
  if (n.Norm() <= 0.0 || m.Norm() <= 0.0 || u.Norm() <= 0.0)
    return 0;
  const KORMathVector nh = n / n.Norm();
  m = m / m.Norm();
  if (nh * c1 < 0.0)
    m = -1.0 * m;
  const KORMathVector uh = u / u.Norm();
  const KORMathVector k = nh ^ uh;
  return (uh * m > std::cos(_quintics[9].Eval(iS)) && m * k > 0.0) ? 1 : 0;
}

namespace
{
struct KORTwistEvent
{
  double t;
  long code;
};

// The span functions of a track: coordinate groups C, A, B and the angle.
std::vector<std::unique_ptr<KORConstantFilletTwistFunctionX>>
TwistSpanFunctions(const KORMathSetOfPointsND& iValues, const KORMathSetOfPointsND& iFirst,
                   const KORMathSetOfPointsND& iSecond, const double* iT, double iRadius, long iA, long iB, long iC,
                   long iD)
{
  const long n = iValues.GetNumberOfPoints();
  const long coordinates[10] = {iC, iC + 1, iC + 2, iA, iA + 1, iA + 2, iB, iB + 1, iB + 2, iD};
  std::vector<std::unique_ptr<KORConstantFilletTwistFunctionX>> spans;
  for (long k = 1; k < n; ++k)
  {
    double coefficients[10][6];
    const double* pointers[10];
    for (int j = 0; j < 10; ++j)
    {
      const long i = coordinates[j];
      KORMathHermiteQuintic(iValues.GetPoint(k - 1)[i], iFirst.GetPoint(k - 1)[i], iSecond.GetPoint(k - 1)[i],
                            iValues.GetPoint(k)[i], iFirst.GetPoint(k)[i], iSecond.GetPoint(k)[i], iT[k] - iT[k - 1],
                            coefficients[j]);
      pointers[j] = coefficients[j];
    }
    spans.push_back(std::make_unique<KORConstantFilletTwistFunctionX>(pointers, iRadius));
  }
  return spans;
}

void InsertEvent(std::vector<KORTwistEvent>& ioEvents, std::size_t iSpanStart, KORTwistEvent iEvent)
{
  auto at = ioEvents.begin() + static_cast<std::ptrdiff_t>(iSpanStart);
  while (at != ioEvents.end() && at->t <= iEvent.t)
    ++at;
  ioEvents.insert(at, iEvent);
}
} // namespace

KORBoolean FindConstantFilletTwistedZones(const KORMathSetOfPointsND& iValues, const KORMathSetOfPointsND& iFirst,
                                          const KORMathSetOfPointsND& iSecond, const KORMathSetOfPointsND& iParameters,
                                          double iRadius, long iA, long iB, long iC, long iD,
                                          KORMathSetOfPointsND** ioZones, KORMathSetOfLongs** ioKinds)
{
  const long n = iValues.GetNumberOfPoints();
  if (n <= 1 || !(iRadius >= KOREpsg) || !ioZones || !ioKinds)
    return 0;
  const double* t = iParameters.GetPoints();
  const auto spans = TwistSpanFunctions(iValues, iFirst, iSecond, t, iRadius, iA, iB, iC, iD);
  std::vector<KORTwistEvent> events;
  for (long k = 1; k < n; ++k)
  {
    KORConstantFilletTwistFunctionX& span = *spans[static_cast<std::size_t>(k - 1)];
    const KORMathInterval local(0.0, t[k] - t[k - 1]);
    const std::size_t spanStart = events.size();
    const long codes[3] = {2, 1, 3};
    for (long option = 0; option < 3; ++option)
    {
      span.SetFunctionOption(option);
      KORMathSetOfPointsND zeros(1);
      span.Solve(local, zeros);
      for (long z = 0; z < zeros.GetNumberOfPoints(); ++z)
      {
        const double s = zeros.GetPoint(z)[0];
        if (option == 2 && span.IsCurvatureInsideAtPoint(s) != 1)
          continue;
        const KORTwistEvent event{t[k - 1] + s, codes[option]};
        if (option == 0)
          events.push_back(event);
        else
          InsertEvent(events, spanStart, event);
      }
    }
  }
  events.push_back({t[n - 1], 5});
  bool created = false;
  auto emit = [&](double iBegin, double iEnd, long iKind) {
    if (!*ioZones)
    {
      *ioZones = new KORMathSetOfPointsND(2);
      *ioKinds = new KORMathSetOfLongs();
      created = true;
    }
    const double zone[2] = {iBegin, iEnd};
    (*ioZones)->AddPoint(zone);
    (*ioKinds)->AddLong(iKind);
  };
  double start = t[0];
  double end = t[0];
  long code = 0;
  for (std::size_t e = 0; e < events.size(); ++e)
  {
    const KORTwistEvent& event = events[e];
    const double m = 0.5 * (end + event.t);
    long k = 1;
    while (k < n - 1 && m > t[k])
      ++k;
    KORConstantFilletTwistFunctionX& span = *spans[static_cast<std::size_t>(k - 1)];
    const double s = m - t[k - 1];
    span.SetFunctionOption(0);
    const int sign0 = SignWithin(span.Eval(s), KOREpsilon);
    span.SetFunctionOption(1);
    const int sign1 = SignWithin(span.Eval(s), KOREpsilon);
    int w = sign0 * sign1;
    if (w >= 0 && span.IsCurvatureInsideAtPoint(s))
    {
      span.SetFunctionOption(2);
      const int sign2 = SignWithin(span.Eval(s), KOREpsilon);
      w = sign0 != 0 ? sign2 * sign0 : sign2 * sign1;
    }
    if (w >= 0)
    {
      if (end > start)
        emit(start, end, code);
      start = end = event.t;
      code = event.code;
      continue;
    }
    end = event.t;
    if (code == 0)
      code = 5;
    if (code != 1 && code != 2 && event.code != 5)
      code = event.code;
    if (e + 1 == events.size())
      emit(start, end, code);
  }
  return created ? 1 : 0;
}
