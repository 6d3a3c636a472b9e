#ifndef KORMathSetOfPointsND_h
#define KORMathSetOfPointsND_h

#include <vector>

class KORMathPoint;
class KORMathVector;

// An ordered set of points of dimension N (tracks, samples, parameter lists), stored point-major:
// coordinate c of point i at i * N + c. Indices are 0-based. Subclasses carry data per point
// (vectors) or per set (end tangents) and keep it in step with every insertion and removal.
class KORMathSetOfPointsND
{
public:
  explicit KORMathSetOfPointsND(long iDimension = 1, long iCapacity = 0);
  // The points of iCoordinates, point-major (a whole number of points): the set AddPoint makes of them,
  // without a copy.
  KORMathSetOfPointsND(long iDimension, std::vector<double>&& iCoordinates);
  KORMathSetOfPointsND(const KORMathSetOfPointsND&) = default;
  KORMathSetOfPointsND& operator=(const KORMathSetOfPointsND&) = default;
  KORMathSetOfPointsND(KORMathSetOfPointsND&&) = default;
  KORMathSetOfPointsND& operator=(KORMathSetOfPointsND&&) = default;
  virtual ~KORMathSetOfPointsND() = default;

  virtual const char* IsA() const;
  virtual int IsAKindOf(const char* iName) const;

  long GetDimension() const { return _dimension; }
  long GetNumberOfPoints() const { return static_cast<long>(_coords.size()) / _dimension; }
  void Reserve(long iCapacity);
  // Empties the set (dimension kept; periodicity cleared).
  virtual void Reset();

  virtual void AddPoint(const double* iPoint);
  virtual void InsertPoint(long iIndex, const double* iPoint);
  void RemovePoint(long iIndex);
  // Removes the points of the given indices (any order, duplicates ignored).
  void RemovePoints(long iCount, const long* iIndices);
  const double* GetPoint(long iIndex) const { return _coords.data() + iIndex * _dimension; }
  void GetPoint(long iIndex, double* oPoint) const;
  const double* GetPoints() const { return _coords.data(); }
  double* GetPoints() { return _coords.data(); }
  void SetPoint(long iIndex, const double* iPoint);
  void ReplacePoint(long iIndex, const double* iPoint) { SetPoint(iIndex, iPoint); }
  // Replaces the current point of the iteration (the last added one when not iterating).
  void ReplacePoint(const double* iPoint) { SetPoint(CurrentIndex(), iPoint); }

  bool IsPeriodic() const { return _periodic; }
  void SetPeriodic(bool iPeriodic = true) { _periodic = iPeriodic; }

  // Iteration: Beginning, then each Next (false past the end) makes the next point current.
  void Beginning() { _cursor = -1; }
  bool Next();
  const double* GetPoint() const { return GetPoint(CurrentIndex()); }
  long GetCurrentIndex() const { return CurrentIndex(); }

  // Reverses the order of the points.
  virtual void AutoInvert();
  // Appends the points of iSet from index iFrom on (AddSet(s, 1) skips a shared first point).
  virtual void AddSet(const KORMathSetOfPointsND& iSet, long iFrom = 0);
  // Appends iPoint unless a point of the set lies within iTolerance; returns 1 when appended.
  int AddNewPoint(const double* iPoint, double iTolerance);
  // Merges points closer than iTolerance, keeping the first of each cluster in set order (flag 0)
  // or after a stable sort on the first coordinate (flag 1).
  void RemoveMultiplePoints(double iTolerance, long iFlag = 0);
  // Drops each point within iTolerance of the last kept one; the first and last points stay.
  void Simplify(double iTolerance, long iFlag = 0);

  // Index of the point nearest iPoint (the first on a tie), -1 for an empty set.
  long DistanceMin(const double* iPoint, double* oDistance = nullptr) const;
  // The polyline segment [oFirst, oFirst + 1] nearest iPoint (oSecond = oFirst + 1); both -1 with
  // fewer than two points.
  void GetClosestPoints(const double* iPoint, long& oFirst, long& oSecond) const;
  // True when iPoint lies within iTolerance of the polyline; oSegment gets the segment's first index
  // (that of the point itself for a single point).
  bool IsContaining(const double* iPoint, double iTolerance, long* oSegment = nullptr) const;
  bool IsContaining(const double* iPoint, double iTolerance, long& oSegment) const
  {
    return IsContaining(iPoint, iTolerance, &oSegment);
  }

  // Collinearity of the points formed by the selected coordinates (all points the same counts).
  // iTolerance <= 0 asks for the library's relative tolerance.
  bool IsLinear(const long* iIndices, long iCount, double iTolerance) const;
  bool IsLinear(long iCount, const long* iIndices, double iTolerance = 0.) const;
  bool IsLinear(long iFirst, long iLast, double iTolerance) const;
  // The three coordinates from iOffset on.
  bool IsLinear(long iOffset, double iTolerance) const;
  // All coordinates.
  bool IsLinear(double iTolerance) const;
  // Whether the points formed by three selected coordinates lie on one circle (within iTolerance, or
  // the library's relative tolerance when it is <= 0); its radius, centre and an orthonormal pair of
  // its plane, from the first point towards the second.
  bool FindCircle(const long iIndices[3], double& oRadius, KORMathPoint& oCenter, KORMathVector& oFirst,
                  KORMathVector& oSecond, double iTolerance = 0.) const;
  // 1 when coordinate iCoordinate strictly increases along the set, 2 when it strictly decreases,
  // 0 otherwise.
  long IsMonotonousAlong(long iCoordinate) const;

  // Cumulative chord lengths from 0, one per point, strictly increasing (a zero chord counts as a
  // tiny fraction of the total length; all points equal give 0, 1, 2 ...).
  void InitializeParameters(double* oParameters) const;
  // Tangents of the C2 cubic spline through the points at the given strictly increasing parameters,
  // coordinate-major: coordinate c of point k at c * count + k. Ends are not-a-knot (natural with
  // two points); a periodic set (last point repeating the first) is closed with C2 continuity.
  // Returns 0, or 1 (tangents zero) when the parameters do not increase.
  virtual int ComputeTangents(const double* iParameters, double* oTangents) const;

protected:
  // Rebuilds the set from the points of the given indices, in that order (subset or permutation).
  virtual void SelectPoints(const std::vector<long>& iOrder);
  void CheckDimension(long iDimension) const;
  // First and last tangents imposed on the spline, null when free.
  virtual const double* GetImposedFirstTangent() const { return nullptr; }
  virtual const double* GetImposedLastTangent() const { return nullptr; }
  long CurrentIndex() const;
  double SquareDistance(const double* iA, const double* iB) const;

private:
  bool IsLinearOn(const std::vector<long>& iCoordinates, double iTolerance) const;

  long _dimension;
  std::vector<double> _coords;
  bool _periodic = false;
  long _cursor = -1;
};

// Foot of iPoint on the segment [iA, iB] of dimension iDimension, clamped to the segment; returns
// its position in [0, 1] along the segment and writes the foot into oFoot when given.
double KORProjectPointOnSegmentND(long iDimension, const double* iPoint, const double* iA, const double* iB,
                                  double* oFoot = nullptr);
double KORSquareDistanceND(long iDimension, const double* iA, const double* iB);

#endif
