#ifndef KORTrackSpan_h
#define KORTrackSpan_h

#include "KORMathHermiteQuintic.h"
#include "KORMathSetOfPointsND.h"

// The four sample sets of a track as the pieces keep them: values X_k, first and second derivatives
// with respect to the track parameter, and the parameters t_k (one value each, increasing).
struct KORTrackSamples
{
  const KORMathSetOfPointsND& values;
  const KORMathSetOfPointsND& first;
  const KORMathSetOfPointsND& second;
  const KORMathSetOfPointsND& parameters;

  long Count() const { return parameters.GetNumberOfPoints(); }
  double Parameter(long iSample) const { return parameters.GetPoint(iSample)[0]; }
  // The length of span k, from sample k - 1 to sample k.
  double SpanLength(long iSpan) const { return Parameter(iSpan) - Parameter(iSpan - 1); }
  // The six coefficients of the quintic Hermite of one coordinate on span k, in the local variable
  // s in [0, SpanLength(k)].
  void SpanQuintic(long iSpan, long iCoordinate, double* oCoefficients) const
  {
    const long i = iSpan - 1;
    KORMathHermiteQuintic(values.GetPoint(i)[iCoordinate], first.GetPoint(i)[iCoordinate],
                          second.GetPoint(i)[iCoordinate], values.GetPoint(iSpan)[iCoordinate],
                          first.GetPoint(iSpan)[iCoordinate], second.GetPoint(iSpan)[iCoordinate], SpanLength(iSpan),
                          oCoefficients);
  }
};

#endif
