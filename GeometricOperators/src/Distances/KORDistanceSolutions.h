#ifndef KORDistanceSolutions_h
#define KORDistanceSolutions_h

#include "KORDistanceType.h"
#include "KORGeoOpeThrow.h"
#include "KORMathConstants.h"

#include <vector>

// The search that a distance type asks: minimum or maximum, absolute or local. A value outside the
// four types is kept and leaves the search as it was.
struct KORDistanceSearch
{
  int type = KORAbsoluteMinDist;
  bool minimum = true;
  bool absolute = true;

  void Set(int iType)
  {
    type = iType;
    if (iType < KORAbsoluteMinDist || iType > KORLocalMaxDist)
      return;
    minimum = iType == KORAbsoluteMinDist || iType == KORLocalMinDist;
    absolute = iType == KORAbsoluteMinDist || iType == KORAbsoluteMaxDist;
  }

  // The reference a first solution must beat: twice the model size squared for a minimum, 0 for a maximum.
  double Reference(double iModelSize) const { return minimum ? 4.0 * iModelSize * iModelSize : 0.0; }
  // Whether a squared distance is at least as good as iReference for this search.
  bool Reaches(double iSqrDistance, double iReference) const
  {
    return minimum ? iSqrDistance <= iReference : iSqrDistance >= iReference;
  }
};

// The solutions of an extremal distance search between two geometries: a parameter on each and the
// squared distance, with the iteration of the results and the smallest squared distance recorded.
template <class First, class Second>
class KORDistanceSolutions
{
public:
  struct Solution
  {
    First first;
    Second second;
    double sqrDistance;
  };

  void Clear()
  {
    _solutions.clear();
    _index = -1;
    _smallest = KORMathInfinite;
  }
  void Reserve(long iCount) { _solutions.reserve(static_cast<std::size_t>(iCount)); }
  void ResetSmallest() { _smallest = KORMathInfinite; }

  // An absolute search keeps one solution: the better one for the search.
  void Keep(const KORDistanceSearch& iSearch, const First& iFirst, const Second& iSecond, double iSqrDistance)
  {
    if (!_solutions.empty() && !iSearch.Reaches(iSqrDistance, _solutions.front().sqrDistance))
      return;
    _solutions.assign(1, Solution{iFirst, iSecond, iSqrDistance});
    _smallest = iSqrDistance;
  }

  // A local search keeps every solution; one that iSame finds already recorded replaces it only when
  // nearer.
  template <class Same>
  void Merge(const First& iFirst, const Second& iSecond, double iSqrDistance, Same&& iSame)
  {
    for (Solution& solution : _solutions)
      if (iSame(solution, iFirst, iSecond))
      {
        if (iSqrDistance < solution.sqrDistance)
          solution = Solution{iFirst, iSecond, iSqrDistance};
        Lower(iSqrDistance);
        return;
      }
    Append(iFirst, iSecond, iSqrDistance);
  }

  void Append(const First& iFirst, const Second& iSecond, double iSqrDistance)
  {
    _solutions.push_back(Solution{iFirst, iSecond, iSqrDistance});
    Lower(iSqrDistance);
  }

  void Beginning() { _index = -1; }
  bool Next() { return ++_index < Count(); }
  long Count() const { return static_cast<long>(_solutions.size()); }
  double Smallest() const { return _smallest; }
  const Solution& At(long iIndex) const { return _solutions[static_cast<std::size_t>(iIndex)]; }

  // The current solution; 0x20005 ("NextPoint", iMethod) outside the solutions.
  const Solution& Current(const char* iMethod) const
  {
    if (_index < 0 || _index >= Count())
      KORGeoOpeThrowInputError(0x20005, "NextPoint", iMethod);
    return At(_index);
  }

private:
  void Lower(double iSqrDistance)
  {
    if (iSqrDistance < _smallest)
      _smallest = iSqrDistance;
  }

  std::vector<Solution> _solutions;
  long _index = -1;
  double _smallest = KORMathInfinite;
};

#endif
