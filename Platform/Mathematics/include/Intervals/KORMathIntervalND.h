#ifndef KORMathIntervalND_h
#define KORMathIntervalND_h

#include "KORMathInterval.h"

#include <cstddef>
#include <vector>

// A box of n dimensions, one interval per axis (axes numbered from 0): the domain of the n-variable
// solvers, marching and minimisers.
class KORMathIntervalND
{
public:
  // Every axis [0, 0].
  explicit KORMathIntervalND(long iDimension = 0);
  // Axis i is [iMins[i], iMaxs[i]].
  KORMathIntervalND(long iDimension, const double* iMins, const double* iMaxs);

  bool operator==(const KORMathIntervalND& iOther) const = default;

  long GetDimension() const { return static_cast<long>(_axes.size()); }
  double GetMin(long iAxis) const { return _axes[static_cast<std::size_t>(iAxis)].GetLow(); }
  double GetMax(long iAxis) const { return _axes[static_cast<std::size_t>(iAxis)].GetHigh(); }
  void SetMin(long iAxis, double iMin) { _axes[static_cast<std::size_t>(iAxis)].SetLow(iMin); }
  void SetMax(long iAxis, double iMax) { _axes[static_cast<std::size_t>(iAxis)].SetHigh(iMax); }
  const KORMathInterval& GetInterval(long iAxis) const { return _axes[static_cast<std::size_t>(iAxis)]; }
  void SetInterval(long iAxis, const KORMathInterval& iInterval) { _axes[static_cast<std::size_t>(iAxis)] = iInterval; }

  // The domain width: the largest width of the axes.
  double Width() const;
  void GetMiddle(double* oMiddle) const;
  bool ContainsPoint(const double* iPoint, double iTolerance = 0.0) const;
  bool IsContaining(const double* iPoint, double iTolerance) const { return ContainsPoint(iPoint, iTolerance); }
  // The point of the box nearest to iPoint (each coordinate clamped to its axis).
  void GetNearestPoint(const double* iPoint, double* oNearest) const;
  // Grows the box to hold the point.
  void ExtendToPoint(const double* iPoint);

  // Whether the segment from iPrevious (inside) to iNext leaves the box. When it does, oFraction is
  // the position of the exit along the segment (0 at iPrevious, 1 at iNext) and oBound the face
  // crossed: 2 x axis for the axis minimum, 2 x axis + 1 for its maximum. When it does not, oFraction
  // is 1 and oBound -1.
  bool Intersection(const double* iPrevious, const double* iNext, double& oFraction, long& oBound) const;

private:
  std::vector<KORMathInterval> _axes;
};

#endif
