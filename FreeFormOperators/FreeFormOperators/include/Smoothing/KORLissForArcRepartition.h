#ifndef KORLissForArcRepartition_h
#define KORLissForArcRepartition_h

#include "KORMathInterval.h"

#include <memory>
#include <vector>

class KORFrFNurbsMultiForm;
class KORGeoFactory;
class KORKnotVector;

// The starting multiform of one point set of the smoothing: a quintic interpolation of the points at
// the smoothing degree, moved onto N arcs whose inner knots share the integrated curvature evenly and
// whose neighbouring lengths differ by a ratio of about 1.5 at most, soft-continuity points kept as
// knots. Run is called again for every arc count tried.
class KORLissForArcRepartition
{
public:
  // n points of dimension d (2 or 3, else 0x20008); the tolerance is not used.
  KORLissForArcRepartition(KORGeoFactory* iFactory, long& iCount, long& iDimension, double& iTolerance);
  KORLissForArcRepartition(const KORLissForArcRepartition& iOther);
  KORLissForArcRepartition& operator=(const KORLissForArcRepartition& iOther);
  ~KORLissForArcRepartition();

  // Break i is iParams[iRanks[i] - 1] (ranks from 1, else 0x20008); the continuities are not used here.
  void SetSoftContinuity(long& iCount, long* iRanks, double* iParams, long* iContinuities);
  // Three doubles per point, the first d read. ioParams is read when iParamsGiven, else written with
  // the interpolation's knots; oEndSpeeds receives |C'| at both ends. iSkip omits the curvature stage,
  // after which Run is refused.
  void SetIntrinsecData(double* iPoints, double* ioParams, double* oEndSpeeds, long& iDegree, long& iParamsGiven,
                        long& iSkip);
  // At least one arc, else 0x20008.
  void SetSegments(long& iArcCount);
  void SetEcart(double* iDeviations);
  void Run();

  // New copies, owned by the caller; null before the data were set.
  KORFrFNurbsMultiForm* GetMultiForm() const;
  // A form on the knot vector of the last Run holding the result's end poles, its inner poles left
  // unset (at the first pole), owned by the caller: the least squares replace every pole but the ends,
  // which the move onto new knots keeps, so the move waits until GetMultiForm needs the inner poles.
  // Null when the result was moved already.
  KORFrFNurbsMultiForm* GetEndPolesForm() const;
  KORFrFNurbsMultiForm* GetInterpolForm() const;
  bool IsCurvatureDegenerate() const { return _degenerate != 0; }

protected:
  // Cubic piece iIndex / 4 as the integral of the parabola (a, b, c), from 0 at iX0 for the first piece
  // and from the previous cubic's value at iX0 after it; constant term first.
  void Integrate(double* iX0, double* iParabola, double* ioCubics, long& iIndex);
  // The inner knots at the levels (j + 1) step of the cumulative curvature integral.
  void CutIsoCurvat(double* iCubics, double* iCumulative, int iLastPiece, KORMathInterval* iIntervals,
                    double& iStep);
  // Knots iFrom..iTo from iValues, the others kept; builds the repartition vector on first use.
  void SetNewKVValues(double* iValues, long& iFrom, long& iTo);
  // The knots of the last curvature cut (or the uniform ones), before the spacing is evened out.
  const std::vector<double>& GetIsoCurvatureKnots() const { return _knots; }

private:
  // Speeds and curvatures of the interpolation (ioMeasured) at the parameters, as far as the curvature
  // pieces read them, and the speed at the last one.
  void MeasureCurvatures(KORFrFNurbsMultiForm& ioMeasured, double* iParams);
  void BuildCurvaturePieces();
  // The result, or the interpolation while the result has not moved.
  const KORFrFNurbsMultiForm* Current() const;
  // Whether the move of the result onto a knot vector keeps its end poles exactly: a polynomial,
  // non-periodic result.
  bool KeepsEndPolesOnMove() const;
  // Moves the result onto the knot vectors of the runs not yet applied, in order.
  void ApplyPendingKnots() const;
  void EvenOutSpacing();
  // Evens out the arcs between two fixed knots of the repartition, from knot iFirst over iArcs arcs.
  void EvenOutInterval(long iFirst, long iArcs, double& ioRatio);

  long _degenerate = 0;
  KORGeoFactory* _factory = nullptr;
  long _dimension = 3;
  long _arcCount = 1;
  long _breakCount = 0;
  long _pointCount = 0;
  // Mutable: the moves onto the knot vectors of the last runs are applied when a copy is asked for.
  mutable std::unique_ptr<KORFrFNurbsMultiForm> _result;
  mutable std::vector<std::unique_ptr<KORKnotVector>> _pendingKnots;
  std::vector<double> _knots;
  std::unique_ptr<KORFrFNurbsMultiForm> _interpolation;
  std::unique_ptr<KORKnotVector> _repartition;
  std::vector<double> _speeds;
  std::vector<double> _curvatures;
  long _degree = 5;
  std::vector<double> _cumulative;
  std::vector<KORMathInterval> _intervals;
  long _lastPiece = -1;
  std::vector<double> _cubics;
  std::vector<double> _deviations;
  std::vector<double> _breaks;
  std::vector<long> _knotMultiplicities;
  std::vector<double> _knotValues;
  std::vector<double> _params;
  bool _skipped = true;
};

#endif
