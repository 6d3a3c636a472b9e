#ifndef KORSplineCurveTOVSets_h
#define KORSplineCurveTOVSets_h

#include <vector>

class KORMathSetOfPointsND;

// The sets from which a spline takes points, first and second derivatives, checked before use: every
// set given (input error 0x20001), as many points in each as parameters (internal error 0x20002 with
// "KORSplineCurveTOV"), the coordinates iX, iY, iZ within each set's own dimension (input error
// 0x20006).
class KORSplineCurveTOVSets
{
public:
  KORSplineCurveTOVSets(const KORMathSetOfPointsND* iParameters, const KORMathSetOfPointsND* iPoints,
                        const KORMathSetOfPointsND* iFirstDerivs, const KORMathSetOfPointsND* iSecondDerivs, long iX,
                        long iY, long iZ);

  long Count() const { return _count; }
  // The parameter values (the first coordinate of each parameter).
  std::vector<double> Parameters() const;
  // Point iPoint of the three sets into position iIndex of arrays of three blocks of iBlock values.
  void Read(long iPoint, long iBlock, long iIndex, double* oPoints, double* oFirstDerivs,
            double* oSecondDerivs) const;

private:
  const KORMathSetOfPointsND* _parameters;
  const KORMathSetOfPointsND* _sets[3];
  long _coordinates[3];
  long _count;
};

#endif
