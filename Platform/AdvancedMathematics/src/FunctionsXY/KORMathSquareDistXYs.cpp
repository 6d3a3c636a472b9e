#include "KORMathSquareDistXYs.h"

#include "KORClassNameMacros.h"
#include "KORMathFunctionX.h"
#include "KORMathGridNode.h"
#include "KORMathIntervalND.h"
#include "KORMathSharedAngleX.h"

#include <array>
#include <cstddef>

// With d = C1(x) - C2(y): F = d.d, Fx = 2 d.C1', Fy = -2 d.C2', Fxx = 2 (C1'.C1' + d.C1''),
// Fxy = -2 C1'.C2', Fyy = 2 (C2'.C2' - d.C2''), Fxxx = 2 (3 C1'.C1'' + d.C1'''), Fxxy = -2 C1''.C2',
// Fxyy = -2 C1'.C2'', Fyyy = 2 (3 C2'.C2'' - d.C2''').

namespace
{
class OwningSquareDistXYs : public KORMathSquareDistXYs
{
public:
  OwningSquareDistXYs(long iDimension, const KORMathFunctionX* const* iFirst, const KORMathFunctionX* const* iSecond)
    : KORMathSquareDistXYs(iDimension, iFirst, iSecond)
  {
  }
  OwningSquareDistXYs(const OwningSquareDistXYs&) = delete;
  OwningSquareDistXYs& operator=(const OwningSquareDistXYs&) = delete;
  ~OwningSquareDistXYs() override
  {
    for (const KORMathFunctionX* f : _first)
      delete f;
    for (const KORMathFunctionX* f : _second)
      delete f;
  }
  KORMathFunctionXY* Duplicate() const override { return DeepDuplicate(); }
};

// Value and the first three derivatives of one coordinate of a curve at t, as asked.
struct CoordinateJet
{
  double c[4];
};

CoordinateJet CoordinateJetOf(const KORMathFunctionX& iCoordinate, double iT, int iOrder)
{
  CoordinateJet jet{{0.0, 0.0, 0.0, 0.0}};
  const long mask = KORMathFunctionX::OptionValue | (iOrder >= 1 ? KORMathFunctionX::OptionFirstDeriv : 0) |
                    (iOrder >= 2 ? KORMathFunctionX::OptionSecondDeriv : 0);
  double values[3] = {0.0, 0.0, 0.0};
  iCoordinate.Eval(iT, mask, &values[0], &values[1], &values[2]);
  for (int k = 0; k <= iOrder && k < 3; ++k)
    jet.c[k] = values[k];
  if (iOrder >= 3)
    jet.c[3] = iCoordinate.EvalThirdDeriv(iT);
  return jet;
}

// The dot products the value and partials read, summed coordinate by coordinate (d = C1 - C2).
struct DistanceSums
{
  // Up to the sums of the partials of order iOrder.
  void Add(const CoordinateJet& iFirst, const CoordinateJet& iSecond, int iOrder)
  {
    const double d = iFirst.c[0] - iSecond.c[0];
    dd += d * d;
    if (iOrder < 1)
      return;
    d1 += d * iFirst.c[1];
    d2 += d * iSecond.c[1];
    if (iOrder < 2)
      return;
    first11 += iFirst.c[1] * iFirst.c[1];
    dFirst2 += d * iFirst.c[2];
    first1Second1 += iFirst.c[1] * iSecond.c[1];
    second11 += iSecond.c[1] * iSecond.c[1];
    dSecond2 += d * iSecond.c[2];
  }

  void Put(long iMask, double* oF, double* oFx, double* oFy, double* oFxx, double* oFxy, double* oFyy) const
  {
    const auto put = [](double* oValue, double iValue)
    {
      if (oValue)
        *oValue = iValue;
    };
    if (iMask & KORMathFunctionXY::OptionValue)
      put(oF, dd);
    if (iMask & KORMathFunctionXY::OptionFirstDeriv)
    {
      put(oFx, 2.0 * d1);
      put(oFy, -2.0 * d2);
    }
    if (iMask & KORMathFunctionXY::OptionSecondDeriv)
    {
      put(oFxx, 2.0 * (first11 + dFirst2));
      put(oFxy, -2.0 * first1Second1);
      put(oFyy, 2.0 * (second11 - dSecond2));
    }
  }

  double dd = 0.0, d1 = 0.0, d2 = 0.0, first11 = 0.0, dFirst2 = 0.0, first1Second1 = 0.0, second11 = 0.0,
         dSecond2 = 0.0;
};

// The jets of a curve's coordinates at t, to order 2 at most, from one shared cosine and sine; false,
// with nothing set, when the curve does not share its angle or has more coordinates than the jets.
bool SharedAngleJets(const KORMathSharedAngleX& iAngle, std::size_t iCount, double iT, int iOrder,
                     CoordinateJet* oJets)
{
  constexpr std::size_t kMaxCoordinates = 3;
  if (iOrder > 2 || iCount > kMaxCoordinates)
    return false;
  double values[3][kMaxCoordinates];
  const unsigned orders = 1u | (iOrder >= 1 ? 2u : 0u) | (iOrder >= 2 ? 4u : 0u);
  if (!iAngle.Eval(iT, orders, values[0], values[1], values[2]))
    return false;
  for (std::size_t i = 0; i < iCount; ++i)
  {
    oJets[i] = CoordinateJet{{0.0, 0.0, 0.0, 0.0}};
    for (int k = 0; k <= iOrder; ++k)
      oJets[i].c[k] = values[k][i];
  }
  return true;
}

int SquareDistanceOrderOf(long iMask)
{
  return (iMask & KORMathFunctionXY::OptionSecondDeriv) ? 2 : (iMask & KORMathFunctionXY::OptionFirstDeriv) ? 1 : 0;
}

// The grids whose curve values stay on the stack (left uninitialised: each node is written before it is read).
constexpr std::size_t kGridDimension = 3;
constexpr long kGridNodes = 64;

// The coordinate jets of a curve at the nodes of one grid axis, node by node.
void GridJets(const std::vector<const KORMathFunctionX*>& iCurve, const KORMathInterval& iAxis, long iCount,
              int iOrder, CoordinateJet* oJets)
{
  for (long i = 0; i < iCount; ++i)
  {
    const double t = KORMathGridNode(iAxis, iCount, i);
    for (std::size_t k = 0; k < iCurve.size(); ++k)
      oJets[static_cast<std::size_t>(i) * kGridDimension + k] = CoordinateJetOf(*iCurve[k], t, iOrder);
  }
}
} // namespace

KORMathSquareDistXYs::KORMathSquareDistXYs(long iDimension, const KORMathFunctionX* const* iFirst,
                                           const KORMathFunctionX* const* iSecond)
{
  if (iDimension <= 0)
    return;
  _first.assign(iFirst, iFirst + iDimension);
  _second.assign(iSecond, iSecond + iDimension);
  _firstAngle = KORMathSharedAngleX(iFirst, _first.size());
  _secondAngle = KORMathSharedAngleX(iSecond, _second.size());
}

int KORMathSquareDistXYs::IsOption(long iMask) const
{
  if (iMask & ~OptionAll)
    return 0;
  for (std::size_t i = 0; i < _first.size(); ++i)
    if (!_first[i]->IsOption(iMask) || !_second[i]->IsOption(iMask))
      return 0;
  return 1;
}

KORImplementIsA(KORMathSquareDistXYs, KORMathFunctionXY)

void KORMathSquareDistXYs::Eval(const double& iX, const double& iY, long iMask, double* oF, double* oFx, double* oFy,
                                double* oFxx, double* oFxy, double* oFyy) const
{
  const int order = SquareDistanceOrderOf(iMask);
  DistanceSums sums;
  CoordinateJet first[3];
  CoordinateJet second[3];
  const bool firstShared = SharedAngleJets(_firstAngle, _first.size(), iX, order, first);
  const bool secondShared = SharedAngleJets(_secondAngle, _second.size(), iY, order, second);
  for (std::size_t i = 0; i < _first.size(); ++i)
    sums.Add(firstShared ? first[i] : CoordinateJetOf(*_first[i], iX, order),
             secondShared ? second[i] : CoordinateJetOf(*_second[i], iY, order), order);
  sums.Put(iMask, oF, oFx, oFy, oFxx, oFxy, oFyy);
}

// Each curve is evaluated once per node of its axis, not once per node of the grid.
void KORMathSquareDistXYs::Eval(const KORMathIntervalND& iBox, const long* iCounts, long iMask, double* oF,
                                double* oFx, double* oFy, double* oFxx, double* oFxy, double* oFyy) const
{
  if (!iCounts || iBox.GetDimension() < 2 || iCounts[0] <= 0 || iCounts[1] <= 0 || iCounts[0] > kGridNodes ||
      iCounts[1] > kGridNodes || _first.size() > kGridDimension)
  {
    KORMathFunctionXY::Eval(iBox, iCounts, iMask, oF, oFx, oFy, oFxx, oFxy, oFyy);
    return;
  }
  const long countX = iCounts[0];
  const long countY = iCounts[1];
  const int order = SquareDistanceOrderOf(iMask);
  std::array<CoordinateJet, kGridNodes * kGridDimension> first;
  std::array<CoordinateJet, kGridNodes * kGridDimension> second;
  GridJets(_first, iBox.GetInterval(0), countX, order, first.data());
  GridJets(_second, iBox.GetInterval(1), countY, order, second.data());
  const auto at = [](double* iArray, long iIndex) { return iArray ? iArray + iIndex : nullptr; };
  for (long i = 0; i < countX; ++i)
    for (long j = 0; j < countY; ++j)
    {
      DistanceSums sums;
      for (std::size_t k = 0; k < _first.size(); ++k)
        sums.Add(first[static_cast<std::size_t>(i) * kGridDimension + k],
                 second[static_cast<std::size_t>(j) * kGridDimension + k], order);
      const long node = i * countY + j;
      sums.Put(iMask, at(oF, node), at(oFx, node), at(oFy, node), at(oFxx, node), at(oFxy, node), at(oFyy, node));
    }
}

double KORMathSquareDistXYs::Eval(const double& iX, const double& iY) const
{
  double value = 0.0;
  Eval(iX, iY, OptionValue, &value, nullptr, nullptr, nullptr, nullptr, nullptr);
  return value;
}

double KORMathSquareDistXYs::EvalFirstDerivX(const double& iX, const double& iY) const
{
  double value = 0.0;
  Eval(iX, iY, OptionFirstDeriv, nullptr, &value, nullptr, nullptr, nullptr, nullptr);
  return value;
}

double KORMathSquareDistXYs::EvalFirstDerivY(const double& iX, const double& iY) const
{
  double value = 0.0;
  Eval(iX, iY, OptionFirstDeriv, nullptr, nullptr, &value, nullptr, nullptr, nullptr);
  return value;
}

double KORMathSquareDistXYs::EvalSecondDerivX2(const double& iX, const double& iY) const
{
  double value = 0.0;
  Eval(iX, iY, OptionSecondDeriv, nullptr, nullptr, nullptr, &value, nullptr, nullptr);
  return value;
}

double KORMathSquareDistXYs::EvalSecondDerivXY(const double& iX, const double& iY) const
{
  double value = 0.0;
  Eval(iX, iY, OptionSecondDeriv, nullptr, nullptr, nullptr, nullptr, &value, nullptr);
  return value;
}

double KORMathSquareDistXYs::EvalSecondDerivY2(const double& iX, const double& iY) const
{
  double value = 0.0;
  Eval(iX, iY, OptionSecondDeriv, nullptr, nullptr, nullptr, nullptr, nullptr, &value);
  return value;
}

double KORMathSquareDistXYs::EvalThirdDerivX3(const double& iX, const double& iY) const
{
  double first12 = 0.0, dFirst3 = 0.0;
  for (std::size_t i = 0; i < _first.size(); ++i)
  {
    const CoordinateJet first = CoordinateJetOf(*_first[i], iX, 3);
    const double d = first.c[0] - CoordinateJetOf(*_second[i], iY, 0).c[0];
    first12 += first.c[1] * first.c[2];
    dFirst3 += d * first.c[3];
  }
  return 2.0 * (3.0 * first12 + dFirst3);
}

double KORMathSquareDistXYs::EvalThirdDerivX2Y(const double& iX, const double& iY) const
{
  double sum = 0.0;
  for (std::size_t i = 0; i < _first.size(); ++i)
    sum += CoordinateJetOf(*_first[i], iX, 2).c[2] * CoordinateJetOf(*_second[i], iY, 1).c[1];
  return -2.0 * sum;
}

double KORMathSquareDistXYs::EvalThirdDerivXY2(const double& iX, const double& iY) const
{
  double sum = 0.0;
  for (std::size_t i = 0; i < _first.size(); ++i)
    sum += CoordinateJetOf(*_first[i], iX, 1).c[1] * CoordinateJetOf(*_second[i], iY, 2).c[2];
  return -2.0 * sum;
}

double KORMathSquareDistXYs::EvalThirdDerivY3(const double& iX, const double& iY) const
{
  double second12 = 0.0, dSecond3 = 0.0;
  for (std::size_t i = 0; i < _first.size(); ++i)
  {
    const CoordinateJet second = CoordinateJetOf(*_second[i], iY, 3);
    const double d = CoordinateJetOf(*_first[i], iX, 0).c[0] - second.c[0];
    second12 += second.c[1] * second.c[2];
    dSecond3 += d * second.c[3];
  }
  return 2.0 * (3.0 * second12 - dSecond3);
}

void KORMathSquareDistXYs::Eval(const KORMathInterval& iX, const KORMathInterval& iY, long iMask,
                                KORMathInterval* oF, KORMathInterval* oFx, KORMathInterval* oFy,
                                KORMathInterval* oFxx, KORMathInterval* oFxy, KORMathInterval* oFyy) const
{
  const bool value = iMask & (OptionValue | OptionIntervalValue);
  const bool first = iMask & (OptionFirstDeriv | OptionIntervalFirstDeriv);
  const bool second = iMask & (OptionSecondDeriv | OptionIntervalSecondDeriv);
  KORMathInterval f(0.0), fx(0.0), fy(0.0), fxx(0.0), fxy(0.0), fyy(0.0);
  for (std::size_t i = 0; i < _first.size(); ++i)
  {
    const KORMathInterval d = _first[i]->Eval(iX) - _second[i]->Eval(iY);
    if (value)
      f += d.Square();
    if (!first && !second)
      continue;
    const KORMathInterval c1 = _first[i]->EvalFirstDeriv(iX);
    const KORMathInterval c2 = _second[i]->EvalFirstDeriv(iY);
    if (first)
    {
      fx += 2.0 * d * c1;
      fy -= 2.0 * d * c2;
    }
    if (second)
    {
      fxx += 2.0 * (c1.Square() + d * _first[i]->EvalSecondDeriv(iX));
      fxy -= 2.0 * c1 * c2;
      fyy += 2.0 * (c2.Square() - d * _second[i]->EvalSecondDeriv(iY));
    }
  }
  const auto put = [](KORMathInterval* oValue, const KORMathInterval& iValue)
  {
    if (oValue)
      *oValue = iValue;
  };
  if (value)
    put(oF, f);
  if (first)
  {
    put(oFx, fx);
    put(oFy, fy);
  }
  if (second)
  {
    put(oFxx, fxx);
    put(oFxy, fxy);
    put(oFyy, fyy);
  }
}

KORMathInterval KORMathSquareDistXYs::Eval(const KORMathInterval& iX, const KORMathInterval& iY) const
{
  KORMathInterval value;
  Eval(iX, iY, OptionIntervalValue, &value, nullptr, nullptr, nullptr, nullptr, nullptr);
  return value;
}

KORMathInterval KORMathSquareDistXYs::EvalFirstDerivX(const KORMathInterval& iX, const KORMathInterval& iY) const
{
  KORMathInterval value;
  Eval(iX, iY, OptionIntervalFirstDeriv, nullptr, &value, nullptr, nullptr, nullptr, nullptr);
  return value;
}

KORMathInterval KORMathSquareDistXYs::EvalFirstDerivY(const KORMathInterval& iX, const KORMathInterval& iY) const
{
  KORMathInterval value;
  Eval(iX, iY, OptionIntervalFirstDeriv, nullptr, nullptr, &value, nullptr, nullptr, nullptr);
  return value;
}

KORMathInterval KORMathSquareDistXYs::EvalSecondDerivX2(const KORMathInterval& iX, const KORMathInterval& iY) const
{
  KORMathInterval value;
  Eval(iX, iY, OptionIntervalSecondDeriv, nullptr, nullptr, nullptr, &value, nullptr, nullptr);
  return value;
}

KORMathInterval KORMathSquareDistXYs::EvalSecondDerivXY(const KORMathInterval& iX, const KORMathInterval& iY) const
{
  KORMathInterval value;
  Eval(iX, iY, OptionIntervalSecondDeriv, nullptr, nullptr, nullptr, nullptr, &value, nullptr);
  return value;
}

KORMathInterval KORMathSquareDistXYs::EvalSecondDerivY2(const KORMathInterval& iX, const KORMathInterval& iY) const
{
  KORMathInterval value;
  Eval(iX, iY, OptionIntervalSecondDeriv, nullptr, nullptr, nullptr, nullptr, nullptr, &value);
  return value;
}

KORMathFunctionXY* KORMathSquareDistXYs::Duplicate() const
{
  return new KORMathSquareDistXYs(*this);
}

KORMathFunctionXY* KORMathSquareDistXYs::DeepDuplicate() const
{
  std::vector<const KORMathFunctionX*> first, second;
  for (std::size_t i = 0; i < _first.size(); ++i)
  {
    first.push_back(_first[i]->DeepDuplicate());
    second.push_back(_second[i]->DeepDuplicate());
  }
  return new OwningSquareDistXYs(GetDimension(), first.data(), second.data());
}

int KORMathSquareDistXYs::GetSize() const
{
  return static_cast<int>(sizeof(KORMathSquareDistXYs) + 2 * _first.size() * sizeof(void*));
}
