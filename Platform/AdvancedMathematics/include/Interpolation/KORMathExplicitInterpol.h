#ifndef KORMathExplicitInterpol_h
#define KORMathExplicitInterpol_h

#include "KORMathDiagnostic.h"
#include "KORMathSetOfLongs.h"

#include <vector>

class KORMathSetOfPointsND;
class KORMathVectorialFunctionX;

// Quintic Hermite interpolation of a vectorial function: nodes carry the function's value, first and
// second derivative. Run starts from given parameters (every one stays a node) and halves every span
// whose error, at the positions 0.1, 0.3, 0.5, 0.7 and 0.9 of it, exceeds the square of the
// tolerance (a distance). The error of a candidate span is a virtual operation: by default the
// squared distance between the quintic and the function at the same parameter. The function is
// borrowed.
class KORMathExplicitInterpol
{
public:
  KORMathExplicitInterpol(long iDimension, KORMathVectorialFunctionX* iFunction, double iTolerance);
  KORMathExplicitInterpol(const KORMathExplicitInterpol&) = delete;
  KORMathExplicitInterpol& operator=(const KORMathExplicitInterpol&) = delete;
  virtual ~KORMathExplicitInterpol() = default;

  // Indices of given parameters that must stay nodes; after Run, their indices among the nodes.
  void SetExactPoints(const KORMathSetOfLongs& iIndices) { _exactPoints = iIndices; }
  const KORMathSetOfLongs& GetExactPoints() const { return _exactPoints; }
  // For each wanted parameter in order, the index of the first sampled parameter after the previous
  // match that lies within iTolerance of it (none when there is no such parameter).
  static KORMathSetOfLongs MatchParameters(const KORMathSetOfPointsND& iWanted, const KORMathSetOfPointsND& iSampled,
                                           double iTolerance);

  // From strictly increasing parameters (dimension 1, at least two): the node parameters, values,
  // first and second derivatives (emptied first), and, when asked, the function's parameter of every
  // node (here the node parameter itself). 0 on success, 1 for sets of the wrong dimension or
  // parameters that do not increase, the function's diagnostic when it becomes non-zero.
  KORMathDiagnostic Run(const KORMathSetOfPointsND& iParameters, KORMathSetOfPointsND& oParameters,
                        KORMathSetOfPointsND& oPoints, KORMathSetOfPointsND& oFirst, KORMathSetOfPointsND& oSecond,
                        KORMathSetOfPointsND* oSourceParameters = nullptr);

  double GetTolerance() const { return _tolerance; }
  long GetDimension() const { return _dimension; }

protected:
  // The squared error of the current candidate span over [iLow, iHigh] (its length iLength in the
  // quintic's own parameter) at the fraction iX of it.
  virtual double Error(double iX, double iLow, double iHigh, double iLength);

  // The function's value, first and second derivative at a node (each of the dimension); by default
  // its Eval with the first derivative, then EvalSecondDeriv.
  virtual void EvalNode(double iT, double* oValue, double* oFirst, double* oSecond) const;

  // The current span's quintic at the position iPosition of [0, length]: its values, and first and
  // second derivatives when asked.
  void EvalQuintic(double iPosition, double* oValue, double* oFirst = nullptr, double* oSecond = nullptr) const;
  // Newton's method on the squared distance from the current span's quintic to iTarget, from
  // ioPosition: true when it converged (the position may then lie outside the span).
  bool NewtonOnQuintic(const double* iTarget, double& ioPosition) const;
  KORMathVectorialFunctionX* GetFunction() const { return _function; }

private:
  struct Node
  {
    double t;
    std::vector<double> value;
    std::vector<double> first;
    std::vector<double> second;
  };
  Node Sample(double iT) const;
  void SetSpan(const Node& iLow, const Node& iHigh);
  bool IsCloseEnough(const Node& iLow, const Node& iHigh);
  void Append(const Node& iNode);
  bool Refine(const Node& iLow, const Node& iHigh, int iDepth);

  long _dimension;
  KORMathVectorialFunctionX* _function;
  double _tolerance;
  KORMathSetOfLongs _exactPoints;
  // The current span: six coefficients per coordinate, and its length.
  std::vector<double> _coefficients;
  // Per dimension, the coefficients of the quintic's first and second derivatives, set with the span.
  std::vector<double> _derivatives;
  double _length = 0.0;
  KORMathSetOfPointsND* _parameters = nullptr;
  KORMathSetOfPointsND* _points = nullptr;
  KORMathSetOfPointsND* _first = nullptr;
  KORMathSetOfPointsND* _second = nullptr;
  KORMathSetOfPointsND* _sources = nullptr;
};

#endif
