#ifndef KORMatchSplineCurveMk2_h
#define KORMatchSplineCurveMk2_h

#include "KORMatchSplineCurve.h"
#include "KORMathNxNBandSymMatrix.h"
#include "KORMathSetOfPointsND.h"

#include <vector>

// The change of the spline minimises the integral of the squared first derivative of the change under
// the imposed values. Unknowns of one coordinate: (P, P', P'') of every sample in turn; the energy is
// a band matrix (one 6 x 6 block per arc), and imposed values are fixed unknowns of its Cholesky solve.
// Targets and constraints stay the caller's; derivative targets counted by direction only are scaled
// on copies, so the caller's data is read only. Samples inserted by the deviation control keep the
// caller's constraints on the samples they came with.
class KORMatchSplineCurveMk2 : public KORMatchSplineCurve
{
public:
  KORMatchSplineCurveMk2(KORMathSetOfPointsND* ioParameters, KORMathSetOfPointsND* ioPoints,
                         KORMathSetOfPointsND* ioFirstDerivatives, KORMathSetOfPointsND* ioSecondDerivatives);

  void Run() override;
  void SetDerivativeModes(long iStartFirst, long iEndFirst, long iStartSecond, long iEndSecond) override;
  void SetEndIndexForStartDeformation(const double* iPoint, const double* iFirst, const double* iSecond,
                                      const long* iIndex) override;
  void SetStartIndexForEndDeformation(const double* iPoint, const double* iFirst, const double* iSecond,
                                      const long* iIndex) override;
  void SetEndConstraints(const long* iFlags, const KORMathSetOfPointsND* iPoints,
                         const KORMathSetOfPointsND* iFirstDerivs, const long* iFirstModes,
                         const KORMathSetOfPointsND* iSecondDerivs, const long* iSecondModes) override;
  void SetDeviationBound(double iBound) override;
  void SetApproximationPoints(const double* iParameters, KORMathSetOfPointsND* iPoints) override;

private:
  enum End
  {
    kStart = 0,
    kEnd = 1
  };
  // Value, first and second derivative of a sample.
  enum Kind
  {
    kPoint = 0,
    kFirst = 1,
    kSecond = 2
  };

  double Parameter(long iIndex) const { return _parameters->GetPoint(iIndex)[0]; }
  const KORMathSetOfPointsND& Set(long iKind) const
  {
    return iKind == kPoint ? *_points : iKind == kFirst ? *_first : *_second;
  }
  void Resize();
  // Targets of one end, with the index that ends (starts) the deformation from the start (to the end).
  void SetDeformation(long iEnd, const double* iPoint, const double* iFirst, const double* iSecond,
                      const long* iIndex);
  void BuildEnergyMatrix();
  // Working copies of every target, read from the caller's data at each Run.
  void LoadTargets();
  const double* Target(long iEnd, long iKind) const;
  long Mode(long iEnd, long iKind) const { return _modes[iKind == kFirst ? iEnd : 2 + iEnd]; }
  bool CountsByDirection() const;
  bool PointsConstrained() const;
  long CurrentIndexOf(long iOriginal) const;
  void Fix(long iSample, long iKind, const double* iValue);
  void ApplyConstraints(long iPass);
  void Solve(long iPass);
  void ScaleTargetDerivatives();
  void UpdateSpline();
  void ComputeEndDeviation();
  double ComputeMaxDeviation();

  KORMathSetOfPointsND* _parameters;
  KORMathSetOfPointsND* _points;
  KORMathSetOfPointsND* _first;
  KORMathSetOfPointsND* _second;
  const double* _targets[2][3] = {{nullptr, nullptr, nullptr}, {nullptr, nullptr, nullptr}};
  // Start first, end first, start second, end second.
  long _modes[4] = {1, 1, 1, 1};
  bool _startDeformation = false;
  long _startDeformationEnd = 0;
  bool _endDeformation = false;
  long _endDeformationStart = 0;
  const long* _flags = nullptr;
  const KORMathSetOfPointsND* _constraintPoints = nullptr;
  const KORMathSetOfPointsND* _constraintFirst = nullptr;
  const long* _firstModes = nullptr;
  const KORMathSetOfPointsND* _constraintSecond = nullptr;
  const long* _secondModes = nullptr;
  long _count;
  long _dimension;
  // Samples the caller gave; the constraint flags and deformation indices count these.
  long _originalCount;
  double _weight = 10000.0;
  const double* _approximationParameters = nullptr;
  KORMathSetOfPointsND* _approximationPoints = nullptr;
  KORMathNxNBandSymMatrix _energy;
  // Per coordinate, 3n right-hand sides, then solutions.
  std::vector<double> _buffer;
  // 1 free unknown, 0 fixed.
  std::vector<long> _mask;
  double _bound = -1.0;
  long _referenceCount = 0;
  std::vector<KORMathSetOfPointsND> _reference;
  // The caller's index of each sample, -1 for a sample inserted here.
  std::vector<long> _origin;
  // Copies of the targets (start, end) x (point, first, second) and of the inner derivative targets.
  std::vector<double> _targetCopies[2][3];
  std::vector<double> _innerFirst;
  std::vector<double> _innerSecond;
};

#endif
