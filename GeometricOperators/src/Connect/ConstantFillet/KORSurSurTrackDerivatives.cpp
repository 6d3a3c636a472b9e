#include "KORSurSurTrackDerivatives.h"

#include "KORFilletSurSurSection.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathSetOfPointsNDWithVectors.h"

#include <algorithm>
#include <cmath>

KORSurSurTrackDerivatives::KORSurSurTrackDerivatives(const KORFilletSupportEquation& iSupport1,
                                                     const KORFilletSupportEquation& iSupport2, long iOrientation1,
                                                     long iOrientation2, double iRadius)
  : _supports{&iSupport1, &iSupport2}, _orientations{iOrientation1, iOrientation2}, _radius(iRadius)
{
}

void KORSurSurTrackDerivatives::EvalContactsAndCentre(double* ioSample, double* ioDerivative) const
{
  const double angle = ioSample[13];
  const double rate = ioDerivative[13];
  EvalSection(ioSample, ioDerivative);
  ioSample[13] = angle;
  ioDerivative[13] = rate;
}

void KORSurSurTrackDerivatives::EvalSection(double* ioSample, double* ioDerivative) const
{
  // The sign of opening of a closed section is not known from one sample: it opens forwards.
  int sign = 1;
  KORFilletSurSurSection(*_supports[0], *_supports[1], _orientations[0], _radius)
    .Fill(ioSample, ioDerivative, nullptr, sign);
}

void KORSurSurTrackDerivatives::FillTrack(const KORMathSetOfPointsNDWithVectors& iTrack,
                                          KORMathSetOfPointsND& oParameters, KORMathSetOfPointsND& oSamples,
                                          KORMathSetOfPointsND& oFirst, KORMathSetOfPointsND& oSecond) const
{
  const long dimension = iTrack.GetDimension();
  const long n = iTrack.GetNumberOfPoints();
  if ((dimension != 4 && dimension != 5) || n < 1)
    return;
  const long size = dimension + 10;
  oParameters = KORMathSetOfPointsND(1, n);
  oSamples = oFirst = oSecond = KORMathSetOfPointsND(size, n);
  double chord = 0.0;
  for (long j = 0; j < dimension; ++j)
  {
    const double gap = iTrack.GetPoint(n - 1)[j] - iTrack.GetPoint(0)[j];
    chord += gap * gap;
  }
  double h = std::sqrt(chord) / n;
  if (!(h > 0.0))
  {
    // A track that comes back to its start: the steps of its polyline.
    double length = 0.0;
    for (long k = 1; k < n; ++k)
    {
      double step = 0.0;
      for (long j = 0; j < dimension; ++j)
        step += std::pow(iTrack.GetPoint(k)[j] - iTrack.GetPoint(k - 1)[j], 2);
      length += std::sqrt(step);
    }
    h = length > 0.0 ? length / n : 1.0;
  }
  const double zeros[15] = {};
  for (long k = 0; k < n; ++k)
  {
    const double t = k * h;
    double sample[14] = {};
    double derivative[14] = {};
    std::copy(iTrack.GetPoint(k), iTrack.GetPoint(k) + 4, sample);
    std::copy(iTrack.GetVector(k), iTrack.GetVector(k) + 4, derivative);
    EvalSection(sample, derivative);
    double value[15];
    double first[15];
    std::copy(sample, sample + 4, value);
    std::copy(derivative, derivative + 4, first);
    const long shift = dimension - 4;
    if (shift)
    {
      value[4] = iTrack.GetPoint(k)[4];
      first[4] = iTrack.GetVector(k)[4];
    }
    std::copy(sample + 4, sample + 14, value + 4 + shift);
    std::copy(derivative + 4, derivative + 14, first + 4 + shift);
    oParameters.AddPoint(&t);
    oSamples.AddPoint(value);
    oFirst.AddPoint(first);
    oSecond.AddPoint(zeros);
  }
}
