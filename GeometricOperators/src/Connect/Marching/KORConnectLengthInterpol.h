#ifndef KORConnectLengthInterpol_h
#define KORConnectLengthInterpol_h

#include "KORMathCleverInterpol.h"

#include <vector>

// The interpolation of the sweep-segment, parallel and corner tracks: a span's length is the chord of
// its track unknowns, moved by up to two Newton steps on the quality of the span's Hermite midpoint
// (each kept only between half and twice the length before it); a span is rated by the worst quality
// of the samples inside it, and 10 x the tolerance when its quintic turns back in the first
// iTurnBackCount unknowns. A subclass gives the data at a point and the quality of a sample, in the
// unit of the tolerance.
class KORConnectLengthInterpol : public KORMathCleverInterpol
{
public:
  KORConnectLengthInterpol(long iDimension, KORMathImplicitSystem* iSystem, const KORMathIntervalND* iDomain,
                           double iTolerance, long iTurnBackCount);

  double BestInterpol(const double* iX0, const double* iD0, const double* iS0, const double* iX1, const double* iD1,
                      const double* iS1, double& oLength, long iCount, long iDepth) override;
  // The base's node, then its first half split in proportion to the chords and moved by a Newton step
  // on the two halves' midpoint qualities.
  bool ComputeDataAtInsertedPoint(const double* iX0, const double* iD0, const double* iS0, const double* iX1,
                                  const double* iD1, const double* iS1, double iLength, double* oXm, double* oDm,
                                  double* oSm, double& oLm) override;

  // The worst quality of the samples at i L / iCount inside the span, 10 x the tolerance for a quintic
  // that turns back; without iAll the first quality above the tolerance.
  double SpanError(const double* iX0, const double* iD0, const double* iS0, const double* iX1, const double* iD1,
                   const double* iS1, double iLength, long iCount, bool iAll);
  // The quality of the Hermite midpoint of a span of length iLength.
  double MidpointQuality(const double* iX0, const double* iD0, const double* iS0, const double* iX1,
                         const double* iD1, const double* iS1, double iLength);

private:
  // One Newton step on a length from three qualities h apart; false when the second difference is too
  // small.
  bool NewtonStep(double iLength, double iMinus, double iAt, double iPlus, double& oLength) const;

  long _turnBackCount;
  std::vector<double> _coefficients;
  std::vector<double> _sampleValues;
};

#endif
