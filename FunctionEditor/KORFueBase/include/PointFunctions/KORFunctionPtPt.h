#ifndef KORFunctionPtPt_h
#define KORFunctionPtPt_h

#include "KORFunction.h"

// A piecewise-linear function through points: each point but the last starts a degree-1 polynomial
// piece running to the next point, and the last point is the end marker.
class KORFunctionPtPt : public KORFunction
{
public:
  KORFunctionPtPt();
  // Built through AddPoint with the arrays; the last argument is not used.
  KORFunctionPtPt(const double* iX, const double* iY, int iCount, int iUnused);
  KORFunctionPtPt(const KORFunctionPtPt& iSource);
  ~KORFunctionPtPt() override;

  // Merges a table of strictly increasing abscissas into the points; a new point replaces an old one
  // at the same abscissa. 0 when done, 1 when refused (unsorted, not finite, null arrays).
  virtual int AddPoint(const double* iX, const double* iY, int iCount);
  // 0 when done, 1 when refused (a point already there, not finite).
  virtual int AddPoint(double iX, double iY);
  // Deletes the point at x; nothing when there is none.
  virtual void DelPoint(double iX);
  // 1 when the y range is within the tolerance.
  virtual int IsConstant(double iTolerance);
  // The mean of the polyline over its range (the trapezoid rule is exact on it).
  virtual double GetMeanValue();

  void Dump() override;
  const char* GetClassNameW() override;

protected:
  bool EvaluatesThroughStarts() override;

private:
  // Rebuilds the pieces from sorted points with distinct abscissas.
  void Rebuild(const std::vector<double>& iX, const std::vector<double>& iY);
  // The function's own points: each piece's start and last coefficient.
  void CollectPoints(std::vector<double>& oX, std::vector<double>& oY);
};

#endif
