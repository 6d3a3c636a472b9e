#ifndef KORMathCleverInterpol_h
#define KORMathCleverInterpol_h

#include "KORMathIntervalND.h"
#include "KORMathMxNFullMatrix.h"

#include <vector>

class KORMathImplicitSystem;
class KORMathSetOfLongs;
class KORMathSetOfPointsND;
class KORMathSetOfPointsNDWithVectors;

// Interpolation of a marched track of an implicit system by quintic Hermite spans (C2): the nodes
// carry the data (its first components are the system's unknowns, a subclass may add more), its first
// and second derivatives in a parameter that grows by the span length L from node to node. Run keeps
// every track point as a node and inserts nodes on the curve (the Hermite midpoint brought back onto
// F = 0 inside the box) in each span whose quality exceeds the tolerance, halving the span at most
// 12 times and never below 1e-9 x the track length: then the span stays as it is.
//
// Without a subclass: ComputeDataAtPoint takes the second derivative from the system (the derivative
// of the unit tangent along the curve), Quality is the squared distance of a sample to the curve (one
// Newton projection), BestInterpol takes the chord length. The two numbers of the constructor are
// the tolerance of the quality at span midpoints, in squared lengths (1e-10 when 0), and a second one
// checked at the quarter points of each span (0: none).
class KORMathCleverInterpol
{
public:
  KORMathCleverInterpol(long iDimension, KORMathImplicitSystem* iSystem, const KORMathIntervalND* iBox,
                        double iTolerance, double iQuarterTolerance);
  KORMathCleverInterpol(const KORMathCleverInterpol&) = delete;
  KORMathCleverInterpol& operator=(const KORMathCleverInterpol&) = delete;
  virtual ~KORMathCleverInterpol();

  // Fills the parameters (dimension 1, strictly increasing from 0), the node data and its two
  // derivatives (the data's dimension), all four of equal counts. Points of the track closer than
  // 1e-12 x its length to the previous one are merged with it. 0, or 1 for an empty track or one of
  // another dimension than the system.
  virtual int Run(const KORMathSetOfPointsNDWithVectors& iTrack, KORMathSetOfPointsND& oParameters,
                  KORMathSetOfPointsND& oPoints, KORMathSetOfPointsND& oFirst, KORMathSetOfPointsND& oSecond);
  // The node inserted in the span (x0, x1) of length L: oXm and its derivatives, oLm the length of its
  // first half. False when no point can be found (the span then stays whole).
  virtual bool ComputeDataAtInsertedPoint(const double* iX0, const double* iD0, const double* iS0, const double* iX1,
                                          const double* iD1, const double* iS1, double iLength, double* oXm,
                                          double* oDm, double* oSm, double& oLm);
  // On entry the unknowns and their first derivative are set; fills the other components, their
  // first derivatives and every second derivative.
  virtual void ComputeDataAtPoint(double* ioX, double* ioD, double* oS);
  // Chooses the span length oLength and returns the quality of the span's Hermite midpoint.
  // iCount is the data dimension, iDepth the number of halvings that led to the span.
  virtual double BestInterpol(const double* iX0, const double* iD0, const double* iS0, const double* iX1,
                              const double* iD1, const double* iS1, double& oLength, long iCount, long iDepth);
  // The error of an interpolated sample: its squared distance to the curve.
  virtual double Quality(const double* iX);
  // Checks the span (iFirst, iLast: a node each, data then first then second derivatives) and inserts
  // nodes into the result as needed, then its last node. Returns the number of nodes inserted.
  virtual long AddPointAndInterpol(const double* iFirst, const double* iLast, long iDepth);
  // The quintic of the span at the local parameter iAt in [0, L], into oX (the data's dimension).
  virtual void Interpol(const double* iX0, const double* iD0, const double* iS0, const double* iX1,
                        const double* iD1, const double* iS1, double iLength, double iAt, double* oX) const;
  // Whether the result holds: equal counts and strictly increasing parameters.
  virtual bool Verif() const;

  // Whether Run keeps every point of iTrack (its first iDimension coordinates) as a node of its own:
  // none lies within the merging distance of the one before.
  static bool KeepsEveryPoint(const KORMathSetOfPointsND& iTrack, long iDimension);

  void DisableInsertion() { _insertion = false; }
  // The indices of track points that must stay nodes; Run replaces them by their node indices.
  void SetExactPoints(KORMathSetOfLongs& ioIndices) { _exactPoints = &ioIndices; }
  void SetTolerance(double iTolerance) { _tolerance = iTolerance; }
  double GetTolerance() const { return _tolerance; }

  long GetDimension() const { return _dimension; }
  // The result of the last Run.
  long GetNumberOfNodes() const { return static_cast<long>(_parameters.size()); }
  const double* GetParameters() const { return _parameters.data(); }
  const double* GetNodePoint(long iNode) const { return _points.data() + iNode * _dimension; }
  const double* GetNodeFirst(long iNode) const { return _first.data() + iNode * _dimension; }
  const double* GetNodeSecond(long iNode) const { return _second.data() + iNode * _dimension; }

protected:
  KORMathImplicitSystem* _system;
  KORMathIntervalND _box;
  double _tolerance;
  double _quarterTolerance;

private:
  void AppendNode(const double* iNode, double iLength);
  double SpanQuality(const double* iFirst, const double* iLast, double& oLength, long iDepth);

  long _dimension;
  bool _insertion = true;
  KORMathSetOfLongs* _exactPoints = nullptr;
  double _minimalSpan = 0.0;
  std::vector<double> _parameters, _points, _first, _second;
  // One node record per depth of halving, and the work of the projections.
  std::vector<double> _records, _sample, _work;
  KORMathMxNFullMatrix _jacobian, _jacobianPlus, _jacobianMinus;
  std::vector<long> _pivots;
};

#endif
