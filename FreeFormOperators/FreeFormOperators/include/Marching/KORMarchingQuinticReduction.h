#ifndef KORMarchingQuinticReduction_h
#define KORMarchingQuinticReduction_h

#include "KORMathDiagnostic.h"

#include <cmath>
#include <memory>
#include <vector>

class KORMarchingOperatorMk2;
class KORMarchingPreparedQuintics;
class KORMathSetOfPointsND;
class KORMathSetOfPointsNDWithVectors;

// Reduces the samples of one marching domain to few sections that a Hermite quintic in the marching
// direction follows within tolerance. A sample point is (parameter, value row of N values). Run keeps
// as few samples as possible, walking from the first: a piece between two kept samples is accepted when
// the dropped samples (or two exact test points for short pieces) lie within the tolerance of the
// quintic and its tangents stay within the angle tolerance; two neighbouring samples that fail get an
// exact midpoint, down to max(1e-4 x the domain, 10 x the tolerance). The kept samples carry their
// interpolation parameter (the accumulated lengths of the accepted pieces), first and second
// derivatives (first value 1 and 0: the parameter's own).
class KORMarchingQuinticReduction
{
public:
  // iDimension = N + 1; the domain is [iLow, iHigh] in marching units; iTolerance a distance;
  // iAngleTolerance in degrees. Blend mode and the values per point (3 or 4) come from the operator.
  KORMarchingQuinticReduction(long iDimension, double iScale, double iLow, double iHigh, double iTolerance,
                              double iAngleTolerance, KORMarchingOperatorMk2* iMarching);
  KORMarchingQuinticReduction(const KORMarchingQuinticReduction&) = delete;
  KORMarchingQuinticReduction& operator=(const KORMarchingQuinticReduction&) = delete;
  virtual ~KORMarchingQuinticReduction();

  // The samples in increasing parameter; the four sets are emptied first (parameters of dimension 1,
  // the others of the samples' dimension). 0, or 1 for sets of the wrong dimension or no sample.
  virtual int Run(const KORMathSetOfPointsNDWithVectors& iSamples, KORMathSetOfPointsND& oParameters,
                  KORMathSetOfPointsND& oPoints, KORMathSetOfPointsND& oFirst, KORMathSetOfPointsND& oSecond);
  // Re-evaluates the point at its parameter: derivatives scaled by the mean speed of the row.
  virtual void ComputeDataAtPoint(double* ioPoint, double* oFirst, double* oSecond);
  // Tunes the piece length ioLength against the exact middle point; returns the squared error.
  virtual double BestInterpol(const double* iPa, const double* iD1a, const double* iD2a, const double* iPb,
                              const double* iD1b, const double* iD2b, double& ioLength);
  // Does nothing.
  virtual double AddPointAndInterpol();

  void DisableInsertion() { _insertion = false; }
  // The distance tolerance.
  double GetTolerance() const { return _tolerance; }

private:
  // A sample: its row (marching parameter first), derivatives and its interpolation parameter.
  struct Node
  {
    std::vector<double> point, first, second;
    double parameter;
    int status;
  };
  double Length(const double* iP, const double* iQ) const;
  // The quintics of the piece from a to b with the interpolation length, for the Error calls that follow.
  // Quintics kept at iKeep (of a Prepare just before) are not overwritten.
  void Prepare(const double* iPa, const double* iD1a, const double* iD2a, const double* iPb, const double* iD1b,
               const double* iD2b, double iLength, const double* iKeep = nullptr);
  // The worst squared distance of the row iX to the prepared quintics; their tangents there in oDerivative.
  // Past iFailAbove (not below the tolerance) it returns at once a value that fails the piece as the full one would.
  double Error(const double* iX, double* oDerivative, double iFailAbove = HUGE_VAL);
  // Error of the row iX to the piece from a to b at two lengths, their closest-point searches side by side.
  void Errors(const double* const* iEnds, const double* iX, double iLengthA, double iLengthB, double& oErrorA,
              double& oErrorB);
  // The closest parameter where the search starts, for the prepared piece at iLength.
  double SearchStart(const double* iX, double iLength) const;
  // The worst squared distance of the points from their closest parameters and squared distances there
  // (see Error).
  double Worst(const double* iQuintics, const double* iSigmas, const double* iDistances, double iLength,
               double* oDerivative, double iFailAbove) const;
  bool TangentFails(const Node& iA, const Node& iB, const double* iExact, const double* iQuintic, bool iShort);
  double ShortTest(long iA, long iB, double iLength, int iMode);
  double PieceTest(long iA, long iB, double iLength, int iMode);
  double TunedCheck(long iA, long iB, double& oLength);
  // A tuning of the same seven rows (ends with their derivatives, the middle) from the same length,
  // remembered since the walk's last step, or null.
  const double* FindTuning(const double* const* iRows, double iLength) const;
  void RememberTuning(const double* const* iRows, double iLength, double iTuned, double iError);
  void EnsureDerivatives(long iIndex);
  long Step(long iA);
  bool EvenSplit();
  void Accept(long iA, long iB, double iLength, bool iRemember);

  KORMarchingOperatorMk2* _marching;
  long _dimension;
  double _scale;
  double _low;
  double _high;
  double _tolerance;
  double _squareTolerance;
  double _angleTolerance;
  double _minimalInsertion;
  long _blendMode = 0;
  long _valuesPerPoint = 3;
  bool _insertion = true;
  double _lastLength = 0.0;
  double _blendWeight = -1.0;
  std::vector<Node> _nodes;
  // Rows of _dimension values: test points, their exact derivatives, the quintic's derivative, the middle.
  std::vector<double> _test[2], _testFirst[2], _derivative, _middle;
  // The prepared piece: 6 coefficients per coordinate of each point of the row, in groups of four points (see
  // KORMarchingQuinticLanes), in one of the kept slots; its start and lengths.
  std::unique_ptr<KORMarchingPreparedQuintics> _prepared;
  const double* _quintics = nullptr;
  double _pieceLow = 0.0;
  double _pieceSpan = 0.0;
  double _pieceLength = 0.0;
  // Work rows of Error, per point of the row: the squared distance (11 values, in groups of points like the
  // quintics), the closest parameter and the squared distance there (4 values a group).
  struct Search
  {
    std::vector<double> squares, sigmas, distances;
  } _search[2];
  // The tunings of the current step, entries of 3 + 7 x _dimension values (FindTuning).
  std::vector<double> _tunings;
  // A piece's check depends only on its nodes, which change only where _revision counts up (derivatives
  // computed, nodes inserted or dropped): a check asked again at the same revision gives the answer kept.
  struct Check
  {
    long a, b;
    unsigned long revision;
    double length, error;
  };
  static constexpr int kKeptChecks = 8;
  Check _checks[kKeptChecks] = {};
  int _checkCount = 0;
  unsigned long _revision = 0;
};

#endif
