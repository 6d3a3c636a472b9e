#ifndef KORMarchingWavyShape_h
#define KORMarchingWavyShape_h

#include "KORMarchingOperatorMk2.h"
#include "KORMarchingQuinticReduction.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "Marching/KORMarchingTestShape.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

// The samples of domain 0 as the reduction reads them: (x, row), vectors (1, 0, ...).
inline KORMathSetOfPointsNDWithVectors KORMarchingReductionSamples(KORMarchingOperatorMk2& ioMarching)
{
  const long n = ioMarching.GetDimension();
  KORMathSetOfPointsND values(n), parameters(1);
  KORMathSetOfPointsND* valueSets[1] = {&values};
  KORMathSetOfPointsND* parameterSets[1] = {&parameters};
  ioMarching.Sample(valueSets, parameterSets);
  KORMathSetOfPointsNDWithVectors samples(n + 1);
  std::vector<double> point(static_cast<size_t>(n + 1)), unit(point.size(), 0.0);
  unit[0] = 1.0;
  for (long i = 0; i < values.GetNumberOfPoints(); ++i)
  {
    point[0] = parameters.GetPoint(i)[0];
    std::copy(values.GetPoint(i), values.GetPoint(i) + n, point.begin() + 1);
    samples.AddPointWithVector(point.data(), unit.data());
  }
  return samples;
}

// Five poles winding along a tilted, off-origin direction over [0, 1] (shape length 8), each at its
// own pace, with weights between 0.8 and 1.2 when rational: enough waves that the quintic reduction
// drops few samples and inserts midpoints.
inline void KORMarchingWavyPoles(double iW, KORMathPoint* oPoles, double* oWeights)
{
  const KORMathVector u(2.0 / 3.0, 1.0 / 3.0, -2.0 / 3.0), v(1.0 / 3.0, 2.0 / 3.0, 2.0 / 3.0), w = u ^ v;
  const KORMathPoint origin(4.0, -3.0, 7.0);
  for (int c = 0; c < 5; ++c)
  {
    const double x = 0.6 * c + 0.3 * std::sin(5.0 * iW + c) + 0.05 * std::sin(23.0 * iW);
    const double y = 0.4 * std::cos(3.0 * iW + 0.5 * c) * (1.0 + 0.1 * c) + 0.2 * c * iW * iW;
    const double z = 8.0 * iW + 0.3 * std::sin(7.0 * iW - c);
    oPoles[c] = origin + x * u + y * v + z * w;
    oWeights[c] = 1.0 + 0.2 * std::sin(4.0 * iW + 1.3 * c);
  }
}

// The reduction of the marching samples of that shape, as the quintic result runs it: the kept rows
// (marching parameter first) and their interpolation parameters.
struct KORMarchingWavyReduction
{
  KORMarchingWavyReduction(KORGeoFactory* iFactory, bool iRational, bool iBlend)
    : shape(KORMarchingWavyPoles, {5}, iRational, {KORMathInterval(0.0, 1.0)}, 8.0), points(Dimension(iRational)),
      first(Dimension(iRational)), second(Dimension(iRational))
  {
    const KORFrFGeneratingShape* shapes[1] = {&shape};
    marching.reset(static_cast<KORMarchingOperatorMk2*>(CreateMarchingOperator(iFactory, 1, shapes)));
    if (iBlend)
      marching->SetBlendMode();
    const long n = marching->GetDimension();
    const KORMathSetOfPointsNDWithVectors samples = KORMarchingReductionSamples(*marching);
    sampleCount = samples.GetNumberOfPoints();
    KORMarchingQuinticReduction reduction(n + 1, 1.0, 0.0, marching->GetDomainLength(0),
                                          marching->GetInterpolationTolerance(), 0.1, marching.get());
    status = reduction.Run(samples, parameters, points, first, second);
  }

  KORMarchingTestShape shape;
  std::unique_ptr<KORMarchingOperatorMk2> marching;
  long sampleCount = 0;
  int status = -1;
  KORMathSetOfPointsND parameters{1}, points, first, second;

  // The parameter and the values of the five poles.
  static long Dimension(bool iRational) { return 1 + 5 * (iRational ? 4 : 3); }
};

#endif
