#include "KORPrimaryFunctionPtPt.h"

#include "KORFunction.h"
#include "KORPointFunctionTraces.h"
#include "KORPrimaryFunctionPtPtRep.h"
#include "KORPrimaryFunctionPtPtStartRep.h"

#include <algorithm>
#include <cmath>

KORPrimaryFunctionPtPt::KORPrimaryFunctionPtPt(KORFunction* iOwner, double iStart, const double* iX,
                                               const double* iY, int iCount)
  : KORPrimaryFunction(nullptr, iStart, static_cast<KORRawColldouble*>(nullptr)),
    _referenceStart(iStart)
{
  if (iX && iY && iCount > 0)
  {
    _x.resize(static_cast<size_t>(iCount));
    _y.assign(iY, iY + iCount);
    for (int i = 0; i < iCount; ++i)
      _x[i] = iX[i] - iStart;
  }
  if (iOwner)
    iOwner->AddPrimaryFunction(this, 0);
}

KORPrimaryFunctionPtPt::KORPrimaryFunctionPtPt(double iStart, std::vector<double> iX, std::vector<double> iY)
  : KORPrimaryFunction(nullptr, iStart, static_cast<KORRawColldouble*>(nullptr)),
    _x(std::move(iX)), _y(std::move(iY)), _referenceStart(iStart)
{
}

KORPrimaryFunctionPtPt::~KORPrimaryFunctionPtPt() = default;

KORPrimaryFunction* KORPrimaryFunctionPtPt::GetCopy(KORFunction*)
{
  KORPtPtRunWrite("Not Yet Implemented");
  return nullptr;
}

double KORPrimaryFunctionPtPt::Evaluate(double iX, int)
{
  const size_t n = _x.size();
  if (n == 0)
    return 0.0;
  if (n == 1)
    return _y[0];
  const double u = iX - _referenceStart;
  // Not a number is outside the table too.
  if (!(u >= _x.front() && u <= _x.back()))
    return 0.0;
  // The first abscissa not below u: equal gives its ordinate, else the line from the one before.
  const size_t k = static_cast<size_t>(std::lower_bound(_x.begin(), _x.end(), u) - _x.begin());
  if (k >= n)
    return 0.0;
  if (_x[k] == u || k == 0)
    return _y[k];
  const double t = (u - _x[k - 1]) / (_x[k] - _x[k - 1]);
  return _y[k - 1] + t * (_y[k] - _y[k - 1]);
}

KORPrimaryFunction* KORPrimaryFunctionPtPt::GetDerivative()
{
  const size_t n = _x.size();
  if (n < 2)
    return nullptr;
  std::vector<double> slopes(n);
  if (n == 2)
  {
    if (_x[1] == _x[0])
      return nullptr;
    slopes[0] = slopes[1] = (_y[1] - _y[0]) / (_x[1] - _x[0]);
  }
  else
  {
    for (size_t i = 1; i + 1 < n; ++i)
    {
      if (_x[i + 1] == _x[i - 1])
        return nullptr;
      slopes[i] = (_y[i + 1] - _y[i - 1]) / (_x[i + 1] - _x[i - 1]);
    }
    slopes[0] = slopes[1];
    slopes[n - 1] = slopes[n - 2];
  }
  return new KORPrimaryFunctionPtPt(_referenceStart, _x, std::move(slopes));
}

KORPrimaryFunction* KORPrimaryFunctionPtPt::GetIntegrative()
{
  std::vector<double> sums(_x.size(), 0.0);
  for (size_t i = 1; i < _x.size(); ++i)
    sums[i] = sums[i - 1] + (_x[i] - _x[i - 1]) * (_y[i - 1] + _y[i]) / 2.0;
  return new KORPrimaryFunctionPtPt(_referenceStart, _x, std::move(sums));
}

KORPrimaryFunctionRep* KORPrimaryFunctionPtPt::GetRep()
{
  if (!_rep)
    new KORPrimaryFunctionPtPtRep(this);
  return _rep;
}

KORPrimaryFunctionStartRep* KORPrimaryFunctionPtPt::GetStartRep()
{
  if (!_startRep)
    new KORPrimaryFunctionPtPtStartRep(this);
  return _startRep;
}

double KORPrimaryFunctionPtPt::GetIntervalEnd() { return _function ? _function->GetFunctionEnd() : _referenceStart; }

double KORPrimaryFunctionPtPt::GetYMin() { return _y.empty() ? 0.0 : *std::min_element(_y.begin(), _y.end()); }

double KORPrimaryFunctionPtPt::GetYMax() { return _y.empty() ? 1.0 : *std::max_element(_y.begin(), _y.end()); }

KORUnicodeString KORPrimaryFunctionPtPt::GetName() { return KORUnicodeString("Point by Point Function"); }

const char* KORPrimaryFunctionPtPt::GetClassId() { return "KORPrimaryFunctionPtPt"; }

int KORPrimaryFunctionPtPt::GetNbPoints() { return static_cast<int>(_x.size()); }

const double* KORPrimaryFunctionPtPt::GetX() { return _x.empty() ? nullptr : _x.data(); }

const double* KORPrimaryFunctionPtPt::GetY() { return _y.empty() ? nullptr : _y.data(); }
