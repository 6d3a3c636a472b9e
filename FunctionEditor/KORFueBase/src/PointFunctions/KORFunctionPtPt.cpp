#include "KORFunctionPtPt.h"

#include "KOREndFunction.h"
#include "KORFEListTypes.h"
#include "KORPointFunctionTraces.h"
#include "KORPolynomialFunction.h"
#include "KORRawColldouble.h"

#include <cmath>
#include <cstdio>
#include <typeinfo>

namespace
{
// The ordinate a piece carries: its last coefficient (0 without coefficients).
double KORPtPtPointY(KORPrimaryFunction* iPiece)
{
  const KORRawColldouble* coefficients = iPiece->ReadCoefficients();
  return coefficients && coefficients->Size() > 0 ? (*coefficients)[coefficients->Size()] : 0.0;
}

KORRawColldouble* KORPtPtLine(double iSlope, double iY) { return new KORRawColldouble{iSlope, iY}; }

bool KORPtPtFinite(double iX, double iY) { return std::isfinite(iX) && std::isfinite(iY); }
} // namespace

KORFunctionPtPt::KORFunctionPtPt() = default;

KORFunctionPtPt::KORFunctionPtPt(const double* iX, const double* iY, int iCount, int) { AddPoint(iX, iY, iCount); }

KORFunctionPtPt::KORFunctionPtPt(const KORFunctionPtPt& iSource) : KORFunction(iSource) {}

KORFunctionPtPt::~KORFunctionPtPt() = default;

bool KORFunctionPtPt::EvaluatesThroughStarts() { return typeid(*this) == typeid(KORFunctionPtPt); }

void KORFunctionPtPt::CollectPoints(std::vector<double>& oX, std::vector<double>& oY)
{
  oX.clear();
  oY.clear();
  for (KORPrimaryFunction* piece : *_pieces)
  {
    oX.push_back(piece->GetIntervalStart());
    oY.push_back(KORPtPtPointY(piece));
  }
}

int KORFunctionPtPt::AddPoint(const double* iX, const double* iY, int iCount)
{
  if (iCount == 0)
    return 0;
  if (iCount < 0 || !iX || !iY)
    return 1;
  bool refused = false;
  for (int i = 0; i < iCount; ++i)
  {
    if (!KORPtPtFinite(iX[i], iY[i]))
      refused = true;
    else if (i + 1 < iCount && !(iX[i] < iX[i + 1]))
    {
      KORPtPtDebugWrite(std::to_string(i) + " points not well sort\n");
      refused = true;
    }
  }
  if (refused)
    return 1;

  std::vector<double> oldX;
  std::vector<double> oldY;
  CollectPoints(oldX, oldY);
  // Merged by abscissa; a new point takes the place of an old one at the same abscissa.
  std::vector<double> x;
  std::vector<double> y;
  x.reserve(oldX.size() + static_cast<size_t>(iCount));
  y.reserve(x.capacity());
  size_t o = 0;
  int k = 0;
  while (o < oldX.size() || k < iCount)
  {
    if (k < iCount && (o >= oldX.size() || iX[k] <= oldX[o]))
    {
      if (o < oldX.size() && iX[k] == oldX[o])
        ++o;
      x.push_back(iX[k]);
      y.push_back(iY[k]);
      ++k;
    }
    else
    {
      x.push_back(oldX[o]);
      y.push_back(oldY[o]);
      ++o;
    }
  }
  DeleteAllPieces();
  Rebuild(x, y);
  return 0;
}

void KORFunctionPtPt::Rebuild(const std::vector<double>& iX, const std::vector<double>& iY)
{
  const size_t n = iX.size();
  if (n == 0)
    return;
  if (n == 1)
  {
    new KOREndFunction(this, iX[0], new KORRawColldouble{iY[0]});
    return;
  }
  auto piece = [&](size_t iK) {
    const double slope = (iY[iK + 1] - iY[iK]) / (iX[iK + 1] - iX[iK]);
    return new KORPolynomialFunction(nullptr, iX[iK], KORPtPtLine(slope, iY[iK]));
  };
  // The points are sorted and distinct: each piece goes straight to its rank, with no search. The end
  // marker comes first, the inner pieces silently before it, and the first piece last, announcing the
  // whole table.
  TakeIn(new KOREndFunction(nullptr, iX[n - 1], new KORRawColldouble{iY[n - 1]}), 1, 1);
  for (size_t k = 1; k + 1 < n; ++k)
    TakeIn(piece(k), static_cast<int>(k), 1);
  TakeIn(piece(0), 1, 0);
}

int KORFunctionPtPt::AddPoint(double iX, double iY)
{
  if (!KORPtPtFinite(iX, iY))
    return 1;
  const int count = _pieces->Size();
  if (count == 0)
  {
    new KOREndFunction(this, iX, new KORRawColldouble{iY});
    return 0;
  }
  KORPrimaryFunction* marker = (*_pieces)[count];
  double x = iX;
  double y = iY;
  KORPrimaryFunction* previous = nullptr;
  KORPrimaryFunction* next = nullptr;
  if (iX <= GetFunctionEnd())
  {
    KORPrimaryFunction* covering = GetPrimaryFunction(iX);
    if (covering && covering->GetIntervalStart() == iX)
      return 1;
    previous = covering;
    next = covering ? GetPrimaryFunctionAfter(covering) : (*_pieces)[1];
  }
  else
  {
    // The old end stays as an ordinary point; the marker moves on to the new one.
    x = marker->GetIntervalStart();
    y = KORPtPtPointY(marker);
    previous = GetPrimaryFunctionBefore(marker);
    next = marker;
    marker->SetCoefficients(new KORRawColldouble{iY}, 1);
    marker->SetIntervalStart(iX, 0);
  }
  const double slope = (KORPtPtPointY(next) - y) / (next->GetIntervalStart() - x);
  new KORPolynomialFunction(this, x, KORPtPtLine(slope, y));
  if (previous)
  {
    const double previousY = KORPtPtPointY(previous);
    previous->SetCoefficients(KORPtPtLine((y - previousY) / (x - previous->GetIntervalStart()), previousY), 0);
  }
  return 0;
}

void KORFunctionPtPt::DelPoint(double iX)
{
  KORPrimaryFunction* covering = std::isfinite(iX) ? GetPrimaryFunction(iX) : nullptr;
  if (!covering)
    return;
  const int count = _pieces->Size();
  KORPrimaryFunction* marker = (*_pieces)[count];
  if (covering != marker)
  {
    if (covering->GetIntervalStart() != iX)
      return;
    KORPrimaryFunction* previous = GetPrimaryFunctionBefore(covering);
    if (!previous && count == 2)
    {
      // Deleting the only piece would take the end marker with it: the end point stays alone.
      const double endX = marker->GetIntervalStart();
      const double endY = KORPtPtPointY(marker);
      DelPrimaryFunction(covering);
      new KOREndFunction(this, endX, new KORRawColldouble{endY});
      return;
    }
    DelPrimaryFunction(covering);
    if (!previous)
      return;
    KORPrimaryFunction* next = GetPrimaryFunctionAfter(previous);
    const double previousY = KORPtPtPointY(previous);
    const double slope = (KORPtPtPointY(next) - previousY) / (next->GetIntervalStart() - previous->GetIntervalStart());
    previous->SetCoefficients(KORPtPtLine(slope, previousY), 0);
    return;
  }
  KORPrimaryFunction* before = GetPrimaryFunctionBefore(marker);
  if (!before)
  {
    DelPrimaryFunction(marker);
    return;
  }
  const double beforeX = before->GetIntervalStart();
  const double beforeY = KORPtPtPointY(before);
  if (count == 2)
  {
    DelPrimaryFunction(before);
    new KOREndFunction(this, beforeX, new KORRawColldouble{beforeY});
    return;
  }
  // The piece goes first: the marker may not move onto a start that is still taken.
  DelPrimaryFunction(before);
  marker->SetCoefficients(new KORRawColldouble{beforeY}, 1);
  marker->SetIntervalStart(beforeX, 0);
}

int KORFunctionPtPt::IsConstant(double iTolerance) { return GetYMax() - GetYMin() <= iTolerance ? 1 : 0; }

double KORFunctionPtPt::GetMeanValue()
{
  const int count = _pieces->Size();
  if (count == 0)
    return 0.0;
  if (count == 1)
    return KORPtPtPointY((*_pieces)[1]);
  double sum = 0.0;
  for (int i = 1; i < count; ++i)
  {
    KORPrimaryFunction* piece = (*_pieces)[i];
    const double start = piece->GetIntervalStart();
    const double end = (*_pieces)[i + 1]->GetIntervalStart();
    sum += (end - start) * (piece->Evaluate(start, 0) + piece->Evaluate(end, 0)) / 2.0;
  }
  return sum / (GetFunctionEnd() - GetFunctionStart());
}

void KORFunctionPtPt::Dump()
{
  if (!KORPtPtRunOn())
    return;
  std::string text = std::string(GetClassNameW()) + " : Number of points = " + std::to_string(_pieces->Size()) + "\n";
  int i = 0;
  for (KORPrimaryFunction* piece : *_pieces)
  {
    text += "    Point[ " + std::to_string(i++) + " ] = ( " + KORPtPtNumber(piece->GetIntervalStart()) + " , " +
            KORPtPtNumber(KORPtPtPointY(piece)) + " )\n";
  }
  if (!_graphicFunction)
    text += "  No GraphicFunction defined\n";
  text += "YMin = " + KORPtPtNumber(GetYMin()) + ", YMax = " + KORPtPtNumber(GetYMax()) + "\n";
  KORPtPtRunWrite(text);
}

const char* KORFunctionPtPt::GetClassNameW() { return "KORFunctionPtPt"; }
