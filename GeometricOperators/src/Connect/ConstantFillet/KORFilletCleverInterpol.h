#ifndef KORFilletCleverInterpol_h
#define KORFilletCleverInterpol_h

#include "KORMathCleverInterpol.h"

#include <vector>

// What the interpolations of the constant fillet tracks share: the span length chosen by Newton
// steps on the quality at the span's middle, the quality checked at inner samples of the span, and an
// inserted node splitting the length in proportion to the chords of the unknowns. A quality point is
// the data of a sample followed by the first derivatives of iRateCount values from iRateFirst; the
// subclass gives its Quality. The tolerance is a^2 b^2.
class KORFilletCleverInterpol : public KORMathCleverInterpol
{
public:
  KORFilletCleverInterpol(long iDimension, KORMathImplicitSystem* iSystem, const KORMathIntervalND* iDomain,
                          double iA, double iB, long iRateFirst, long iRateCount);

  bool ComputeDataAtInsertedPoint(const double* iX0, const double* iD0, const double* iS0, const double* iX1,
                                  const double* iD1, const double* iS1, double iLength, double* oXm, double* oDm,
                                  double* oSm, double& oLm) override;
  double BestInterpol(const double* iX0, const double* iD0, const double* iS0, const double* iX1, const double* iD1,
                      const double* iS1, double& oLength, long iCount, long iDepth) override;

protected:
  // The second derivative of the unknowns from the system's tangent a small step along the first:
  // left at 0 where the tangent there belongs to another branch.
  void UnknownsSecondDerivative(const double* iX, const double* iD, double* oS) const;

  double _wg;
  double _wc;

private:
  double MiddleQuality(const double* iX0, const double* iD0, const double* iS0, const double* iX1, const double* iD1,
                       const double* iS1, double iLength);
  double SpanQuality(const double* iX0, const double* iD0, const double* iS0, const double* iX1, const double* iD1,
                     const double* iS1, double iLength, bool iStop);
  // iMiddle: the middle quality at ioLength when known (null: computed here).
  bool RefineLength(const double* iX0, const double* iD0, const double* iS0, const double* iX1, const double* iD1,
                    const double* iS1, double& ioLength, bool iFirst, const double* iMiddle = nullptr);
  double UnknownsChord(const double* iA, const double* iB) const;

  long _rateFirst;
  long _rateCount;
  std::vector<double> _quality;
  std::vector<double> _coefficients;
  mutable std::vector<double> _moved;
};

#endif
