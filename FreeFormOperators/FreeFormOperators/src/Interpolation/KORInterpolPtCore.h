#ifndef KORInterpolPtCore_h
#define KORInterpolPtCore_h

#include <memory>
#include <vector>

class KORFrFNurbsMultiForm;
class KORKnotVector;
class KORMathPoint;
class KORMathSetOfPointsND;

// What the 3D and the parameter-plane interpolations of points share: the picked coordinates and
// tangents of the points, the knot vector held (imposed or computed), and the result multiform of
// dimension 3 or 2 that every Run refills.
class KORInterpolPtCore
{
public:
  // iOperator names the operator in the errors; iDimension is 3 or 2.
  KORInterpolPtCore(const char* iOperator, long iDimension);
  ~KORInterpolPtCore();
  KORInterpolPtCore(const KORInterpolPtCore&) = delete;
  KORInterpolPtCore& operator=(const KORInterpolPtCore&) = delete;

  // Checks the points and the used indices before anything changes: a null set raises 0x20003, an
  // index outside the set's dimension 0x20008. Drops an imposed knot vector.
  void SetGlobalPoints(const KORMathSetOfPointsND* iPoints, long iIndex1, long iIndex2, long iIndex3);
  // A copy is held; a null knot vector is refused with 0x20003.
  void SetImposedKnotVector(const KORKnotVector* iKnots);
  // Points that all lie within this distance of the first one are refused (0 by default: only points
  // that coincide exactly, relative to their size).
  void SetCoincidenceTolerance(double iTolerance) { _coincidence = iTolerance; }
  // The picked coordinates, the tangents and the knot vector of the points. Fewer than two points, or
  // points that all coincide (a curve of no length), raise 0x2000d, a coordinate that is not a finite
  // number 0x20008; nothing is changed then.
  void ComputeGlobalPoints();
  // Refills the result; a failing step leaves the previous result as it was.
  void Run();

  // Null before the first Run.
  const KORFrFNurbsMultiForm* GetResult() const { return _result.get(); }
  const KORKnotVector* GetKnotVector() const { return _knots.get(); }
  bool IsImposed() const { return _imposed; }

private:
  void CheckPoints() const;
  // The poles of the cubic Hermite curve on a cubic knot vector, as a new array.
  KORMathPoint* HermitePoles(const KORKnotVector& iKnots) const;
  void StoreResult(const KORMathPoint* iPoles, const KORKnotVector& iKnots);

  const char* _operator;
  long _dimension;
  bool _imposed = false;
  long _count = 0;
  std::vector<double> _values;
  std::vector<double> _tangents;
  // Where the next points and tangents are computed before they replace the held ones.
  std::vector<double> _valuesAside;
  std::vector<double> _tangentsAside;
  std::unique_ptr<KORKnotVector> _knots;
  const KORMathSetOfPointsND* _points = nullptr;
  long _indices[3] = {0, 1, 2};
  double _coincidence = 0.0;
  std::unique_ptr<KORFrFNurbsMultiForm> _result;
};

#endif
