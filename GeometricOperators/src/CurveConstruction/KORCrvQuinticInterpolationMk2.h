#ifndef KORCrvQuinticInterpolationMk2_h
#define KORCrvQuinticInterpolationMk2_h

#include "KORMathNxNBandMatrix.h"
#include "KORMathSetOfPointsND.h"
#include "KORQuinticInterpolation.h"
#include "KORUnsetAllocator.h"

#include <memory>
#include <vector>

class KORKnotVector;
class KORMathPoint;

// The unknowns of one coordinate are (D0, S0, D1, S1, ...), the first and second derivatives at the
// points. Each point gives two rows: the fourth and the third derivatives of its two arcs agree (are
// zero at the ends). Without imposed values the square rows are solved as they are; with them, the
// free unknowns are the least-squares solution of the weighted rows, found by rotations on the band
// (never the normal equations) for all coordinates at once.
class KORCrvQuinticInterpolationMk2 : public KORQuinticInterpolation
{
public:
  KORCrvQuinticInterpolationMk2(const KORMathSetOfPointsND* iPoints, const double* iParameters,
                                KORMathSetOfPointsND* ioFirstDerivatives, KORMathSetOfPointsND* ioSecondDerivatives,
                                const long* iConstraints);
  ~KORCrvQuinticInterpolationMk2() override;

  void Run() override;
  void SetExactDerivatives(long iExact) override { _exactDerivatives = iExact; }
  void SetExactFirstDerivatives(const long* iExact) override { _exactFirst = iExact; }
  void SetExactSecondDerivatives(const long* iExact) override { _exactSecond = iExact; }
  KORNurbsCurve* GetNurbsCurve(KORGeoFactory* iFactory) override;
  KORPNurbs* GetPNurbs(KORGeoFactory* iFactory, KORSurface* iSurface) override;
  KORSplineCurve* GetSplineCurve(KORGeoFactory* iFactory) override;
  KORPSpline* GetPSpline(KORGeoFactory* iFactory, KORSurface* iSurface) override;
  KORMathNurbsMultiForm* GetMultiForm(long iFormDimension) override;
  KORMathSetOfPointsND* GetTangents() override;
  KORMathSetOfPointsND* GetSecondDerivatives() override;

protected:
  void ComputeParameters();
  void ComputeGeneralSystem();
  void RescaleData();
  // Solves the system without imposed values on a copy of the right-hand sides into the two sets.
  void FreeSolve(KORMathSetOfPointsND& oFirst, KORMathSetOfPointsND& oSecond);
  void ConstraintSolve();

private:
  const double* Point(long iIndex) const { return _coordinates + iIndex * _dimension; }
  long Flag(long iIndex) const { return _constraints ? _constraints[iIndex] : 0; }
  bool AnyImposed() const;
  bool IsExact(const long* iPerPoint, long iIndex) const;
  void FillSets(const std::vector<double>& iSolutions, KORMathSetOfPointsND& oFirst,
                KORMathSetOfPointsND& oSecond) const;
  // Makes oSet the points of iCoordinates (point-major), as many as there are points.
  void Store(std::vector<double>&& iCoordinates, KORMathSetOfPointsND& oSet) const;
  // Results read the solved state.
  void CheckSolved(const char* iMethod) const;
  KORMathSetOfPointsND ParameterSet() const;
  // Degree 5 on the parameters: C2 at the points when a derivative was imposed, else C3.
  KORKnotVector MakeKnotVector() const;
  // The poles of the NURBS form, as many as the knot vector has.
  std::unique_ptr<KORMathPoint[]> MakePoles(const KORKnotVector& iKnotVector) const;

  const KORMathSetOfPointsND* _points;
  const double* _coordinates;
  long _count;
  long _freeUnknowns = 0;
  long _dimension;
  KORMathSetOfPointsND* _first;
  KORMathSetOfPointsND* _second;
  std::unique_ptr<KORMathSetOfPointsND> _ownedFirst;
  std::unique_ptr<KORMathSetOfPointsND> _ownedSecond;
  const long* _constraints;
  std::vector<double> _ownParameters;
  const double* _parameters;
  long _exactDerivatives;
  const long* _exactFirst = nullptr;
  const long* _exactSecond = nullptr;
  // The weighted rows (2 per point) and their right-hand sides, one column of 2n values per coordinate.
  KORMathNxNBandMatrix _rows;
  std::vector<double, KORUnsetAllocator<double>> _rowRightHandSides;
  bool _solved = false;
};

#endif
