#ifndef KORMathSetOfPointsNDTwoTangents_h
#define KORMathSetOfPointsNDTwoTangents_h

#include "KORMathSetOfPointsND.h"

// A set of points of dimension N with an optional tangent at each end; ComputeTangents clamps the
// spline to the tangents present.
class KORMathSetOfPointsNDTwoTangents : public KORMathSetOfPointsND
{
public:
  explicit KORMathSetOfPointsNDTwoTangents(long iDimension = 1, long iCapacity = 0);
  // The points of iSet, with its end tangents when it has some.
  explicit KORMathSetOfPointsNDTwoTangents(const KORMathSetOfPointsND& iSet);
  KORMathSetOfPointsNDTwoTangents& operator=(const KORMathSetOfPointsND& iSet);

  const char* IsA() const override;
  int IsAKindOf(const char* iName) const override;

  // Empties the points; the tangents are removed too.
  void Reset() override;

  void SetFirstTangent(const double* iTangent);
  void SetLastTangent(const double* iTangent);
  void RemoveFirstTangent() { _first.clear(); }
  void RemoveLastTangent() { _last.clear(); }
  // The tangent, or null when absent.
  const double* GetFirstTangent() const { return GetImposedFirstTangent(); }
  const double* GetLastTangent() const { return GetImposedLastTangent(); }

  // Reverses the points; the end tangents swap and turn round.
  void AutoInvert() override;

protected:
  const double* GetImposedFirstTangent() const override { return _first.empty() ? nullptr : _first.data(); }
  const double* GetImposedLastTangent() const override { return _last.empty() ? nullptr : _last.data(); }

private:
  std::vector<double> _first;
  std::vector<double> _last;
};

#endif
