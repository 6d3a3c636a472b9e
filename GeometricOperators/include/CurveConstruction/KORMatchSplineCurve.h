#ifndef KORMatchSplineCurve_h
#define KORMatchSplineCurve_h

class KORMathSetOfPointsND;

// Deforms a quintic Hermite spline, given by its parameters, points, first and second derivatives,
// in place so that it meets imposed values while changing as little as possible.
class KORMatchSplineCurve
{
public:
  virtual ~KORMatchSplineCurve() = default;

  virtual void Run() = 0;
  // 1: a target derivative is imposed as given; 0: only its direction counts.
  virtual void SetDerivativeModes(long iStartFirst, long iEndFirst, long iStartSecond, long iEndSecond) = 0;
  virtual void SetEndIndexForStartDeformation(const double* iPoint, const double* iFirst, const double* iSecond,
                                              const long* iIndex) = 0;
  virtual void SetStartIndexForEndDeformation(const double* iPoint, const double* iFirst, const double* iSecond,
                                              const long* iIndex) = 0;
  // One flag per sample (bit 1 point, bit 2 first derivative, bit 4 second derivative) with the values
  // imposed; null flags impose nothing.
  virtual void SetEndConstraints(const long* iFlags, const KORMathSetOfPointsND* iPoints,
                                 const KORMathSetOfPointsND* iFirstDerivs, const long* iFirstModes,
                                 const KORMathSetOfPointsND* iSecondDerivs, const long* iSecondModes) = 0;
  virtual void SetDeviationBound(double iBound) = 0;
  virtual void SetApproximationPoints(const double* iParameters, KORMathSetOfPointsND* iPoints) = 0;
};

#endif
