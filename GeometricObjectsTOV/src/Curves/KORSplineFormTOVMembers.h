#ifndef KORSplineFormTOVMembers_h
#define KORSplineFormTOVMembers_h

// The members of KORSplineFormTOV, for the splines that instantiate it.

#include "Curves/KORCurveServices.h"
#include "Curves/KORSplineArcs.h"
#include "KORMathPolynomX.h"
#include "KORSplineFormTOV.h"
#include "KORTOVRecordValues.h"
#include "KORTOVStream.h"

#include <memory>
#include <vector>

template <class Base, class Data, int N>
struct KORSplineFormTOV<Base, Data, N>::ArcCoefficients : KORSplineArcs::Coefficients
{
};

template <class Base, class Data, int N>
void KORSplineFormTOV<Base, Data, N>::GetStartLimit(KORCrvParam& oParam) const
{
  oParam = KORCrvParam(
    KORSplineArcs::StartOf(_data.knots, _data.start, this->GetNumberOfComponent() - this->GetIndexOffset()),
    &this->_reference);
}

template <class Base, class Data, int N>
void KORSplineFormTOV<Base, Data, N>::GetEndLimit(KORCrvParam& oParam) const
{
  oParam = KORCrvParam(KORSplineArcs::EndOf(_data.knots, _data.end, this->GetIndexOffset()), &this->_reference);
}

template <class Base, class Data, int N>
void KORSplineFormTOV<Base, Data, N>::GetLimits(KORCrvLimits& oLimits) const
{
  KORCrvParam start;
  KORCrvParam end;
  GetStartLimit(start);
  GetEndLimit(end);
  oLimits = KORCrvLimits(start, end, KORVerifyOrder);
}

template <class Base, class Data, int N>
void KORSplineFormTOV<Base, Data, N>::GetInternalMaxLimits(long iArc, KORCrvLimits& oLimits) const
{
  this->CheckArcNumberBetween(iArc + this->GetIndexOffset(), 1, _data.pointCount - 1);
  double low = 0.0;
  double high = 0.0;
  _data.knots.GetInternalExtremities(iArc, low, high);
  oLimits = KORCrvLimits(KORParamData{0.0, iArc}, KORParamData{high, iArc}, &this->_reference, KORNoVerification);
}

template <class Base, class Data, int N>
void KORSplineFormTOV<Base, Data, N>::ComputeCoefficients(long iArc, ArcCoefficients& oArc) const
{
  const long j = iArc + this->GetIndexOffset();
  this->CheckArcNumberBetween(j, 1, _data.pointCount - 1);
  const double* knots = nullptr;
  _data.knots.GetKnots(knots);
  KORSplineArcs::Compute(_data.points.data(), _data.tangents.data(),
                         _data.IsQuintic() ? _data.secondDerivatives.data() : nullptr, _data.pointCount, knots, j, N,
                         iArc, oArc);
}

template <class Base, class Data, int N>
void KORSplineFormTOV<Base, Data, N>::NewArcPolynomials(long iArc, const KORMathFunctionX* oFunctions[N]) const
{
  ArcCoefficients arc;
  ComputeCoefficients(iArc, arc);
  std::unique_ptr<KORMathPolynomX> functions[N];
  for (int c = 0; c < N; ++c)
    functions[c] = std::make_unique<KORMathPolynomX>(arc.degree, arc.values[c]);
  for (int c = 0; c < N; ++c)
    oFunctions[c] = functions[c].release();
}

template <class Base, class Data, int N>
void KORSplineFormTOV<Base, Data, N>::CoefficientValues(long iArc, double iT, ArcCoefficients& ioArc,
                                                        double oValues[N][4]) const
{
  if (!ioArc.known || ioArc.arc != iArc)
    ComputeCoefficients(iArc, ioArc);
  for (int c = 0; c < N; ++c)
    KORSplineArcs::PolynomialValues(ioArc.values[c], ioArc.degree, iT, oValues[c]);
}

template <class Base, class Data, int N>
void KORSplineFormTOV<Base, Data, N>::StreamArrays(KORTOVStream& ioStream) const
{
  for (double value : _data.points)
    ioStream.WriteDouble(value);
  for (double value : _data.tangents)
    ioStream.WriteDouble(value);
  ioStream.WriteShort(static_cast<short>(_data.IsQuintic() ? 1 : 0));
  for (double value : _data.secondDerivatives)
    ioStream.WriteDouble(value);
}

template <class Base, class Data, int N>
void KORSplineFormTOV<Base, Data, N>::UnStreamArrays(KORTOVStream& ioStream, Data& ioData)
{
  const long n = ioData.pointCount;
  ioData.points = KORTOVRecordValues::ReadWithinModel(ioStream, N * n);
  ioData.tangents = KORTOVRecordValues::ReadWithinModel(ioStream, N * n);
  short quintic = 0;
  ioStream.ReadShort(quintic);
  KORTOVRecordValues::Require(quintic == 0 || quintic == 1);
  if (quintic)
    ioData.secondDerivatives = KORTOVRecordValues::ReadWithinModel(ioStream, N * n);
}

template <class Base, class Data, int N>
template <class Sets>
bool KORSplineFormTOV<Base, Data, N>::KeepsCubicForm(const Sets& iSets, long iCount, bool iBefore) const
{
  if (_data.IsQuintic())
    return false;
  const long n = _data.pointCount;
  const double* knots = nullptr;
  _data.knots.GetKnots(knots);
  const double* points = _data.points.data();
  const double* tangents = _data.tangents.data();
  if (KORSplineArcs::CubicSecondsGap(points, tangents, nullptr, n, knots, N) <= KORSplineArcs::kSecondsTolerance)
    return false;

  std::vector<double> added[3];
  for (std::vector<double>& values : added)
    values.resize(static_cast<std::size_t>(N * iCount));
  for (long i = 0; i < iCount; ++i)
    iSets.Read(i, iCount, i, added[0].data(), added[1].data(), added[2].data());
  double start[3] = {};
  double end[3] = {};
  KORSplineArcs::CubicEndSeconds(points, tangents, n, knots, iBefore ? 1 : n - 1, N, start, end);
  const long junction = iBefore ? iCount - 1 : 0;
  const long own = iBefore ? 0 : n - 1;
  for (int c = 0; c < N; ++c)
  {
    const std::size_t at = static_cast<std::size_t>(c * iCount + junction);
    added[0][at] = points[c * n + own];
    added[1][at] = tangents[c * n + own];
    added[2][at] = iBefore ? start[c] : end[c];
  }
  const std::vector<double> parameters = iSets.Parameters();
  return KORSplineArcs::CubicSecondsGap(added[0].data(), added[1].data(), added[2].data(), iCount, parameters.data(),
                                        N) <= KORSplineArcs::kSecondsTolerance;
}

template <class Base, class Data, int N>
template <class Sets>
void KORSplineFormTOV<Base, Data, N>::AppendPoints(const Sets& iSets, long iCount, bool iBefore,
                                                   const KORKnotVector& iExtended, short& ioOffset)
{
  const long n = _data.pointCount;
  const long total = iCount + n - 1;
  const long newFirst = iBefore ? 0 : n - 1;
  const long oldFirst = iBefore ? iCount - 1 : 0;
  const bool quintic = _data.IsQuintic();
  std::vector<double> arrays[3] = {
    KORSplineArcs::Grown(_data.points, n, total, oldFirst, N),
    KORSplineArcs::Grown(_data.tangents, n, total, oldFirst, N),
    quintic ? KORSplineArcs::Grown(_data.secondDerivatives, n, total, oldFirst, N) : std::vector<double>()};
  // The junction keeps the spline's own values.
  for (long i = 0; i < iCount; ++i)
    if (newFirst + i < oldFirst || newFirst + i >= oldFirst + n)
      iSets.Read(i, total, newFirst + i, arrays[0].data(), arrays[1].data(), quintic ? arrays[2].data() : nullptr);

  _data.knots = iExtended;
  _data.points.swap(arrays[0]);
  _data.tangents.swap(arrays[1]);
  _data.secondDerivatives.swap(arrays[2]);
  _data.pointCount = static_cast<short>(total);
  if (iBefore)
    ioOffset = static_cast<short>(ioOffset + iCount - 1);
  this->UpdateDataForExtrapol(n - 1, iBefore ? iCount - 1 : 0);
}

#endif
