#ifndef KORSplineCurveTOVSets_h
#define KORSplineCurveTOVSets_h

#include <vector>

class KORMathSetOfPointsND;

// The sets from which a spline takes points, first and second derivatives, checked before use: every
// set given (input error 0x20001), as many points in each as parameters (internal error 0x20002 with
// the spline's class name), the coordinates taken (three for a spline of space, u and v for one of a
// parameter plane) within each set's own dimension (input error 0x20006).
class KORSplineCurveTOVSets
{
public:
  KORSplineCurveTOVSets(const KORMathSetOfPointsND* iParameters, const KORMathSetOfPointsND* iPoints,
                        const KORMathSetOfPointsND* iFirstDerivs, const KORMathSetOfPointsND* iSecondDerivs, long iX,
                        long iY, long iZ);
  KORSplineCurveTOVSets(const KORMathSetOfPointsND* iParameters, const KORMathSetOfPointsND* iPoints,
                        const KORMathSetOfPointsND* iFirstDerivs, const KORMathSetOfPointsND* iSecondDerivs,
                        std::vector<long> iCoordinates, const char* iClassName);

  long Count() const { return _count; }
  // The parameter values (the first coordinate of each parameter).
  std::vector<double> Parameters() const;
  // Point iPoint of the three sets into position iIndex of arrays of one block of iBlock values per
  // coordinate taken; no second derivative without oSecondDerivs.
  void Read(long iPoint, long iBlock, long iIndex, double* oPoints, double* oFirstDerivs,
            double* oSecondDerivs) const;

private:
  const KORMathSetOfPointsND* _parameters;
  const KORMathSetOfPointsND* _sets[3];
  std::vector<long> _coordinates;
  long _count;
};

#endif
