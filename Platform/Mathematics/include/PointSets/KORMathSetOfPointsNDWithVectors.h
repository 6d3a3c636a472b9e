#ifndef KORMathSetOfPointsNDWithVectors_h
#define KORMathSetOfPointsNDWithVectors_h

#include "KORMathSetOfPointsND.h"

// A set of points of dimension N with one vector of dimension N per point (a track with its
// tangents). A point added without a vector gets a null one.
class KORMathSetOfPointsNDWithVectors : public KORMathSetOfPointsND
{
public:
  explicit KORMathSetOfPointsNDWithVectors(long iDimension = 1, long iCapacity = 0);
  // The points of iSet, with its vectors when it has some, null vectors otherwise.
  explicit KORMathSetOfPointsNDWithVectors(const KORMathSetOfPointsND& iSet);
  KORMathSetOfPointsNDWithVectors& operator=(const KORMathSetOfPointsND& iSet);

  const char* IsA() const override;
  int IsAKindOf(const char* iName) const override;

  void Reset() override;
  void AddPoint(const double* iPoint) override;
  void InsertPoint(long iIndex, const double* iPoint) override;
  void AddPointWithVector(const double* iPoint, const double* iVector);
  void InsertPointWithVector(long iIndex, const double* iPoint, const double* iVector);

  const double* GetVector(long iIndex) const { return _vectors.data() + iIndex * GetDimension(); }
  void GetVector(long iIndex, double* oVector) const;
  const double* GetVectors() const { return _vectors.data(); }
  // The vector of the current point of the iteration (the last added when not iterating).
  const double* GetVector() const { return GetVector(CurrentIndex()); }
  void ReplaceVector(long iIndex, const double* iVector);
  void ReplaceVector(const double* iVector) { ReplaceVector(CurrentIndex(), iVector); }

  // Reverses the points and negates the vectors, as a track run the other way.
  void AutoInvert() override;
  void AddSet(const KORMathSetOfPointsND& iSet, long iFrom = 0) override;

protected:
  void SelectPoints(const std::vector<long>& iOrder) override;

private:
  std::vector<double> _vectors;
};

#endif
