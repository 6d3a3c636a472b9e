#ifndef KORMap1D_h
#define KORMap1D_h

#include <cstdint>
#include <memory>
#include <vector>

class KORMathFunctionX;
class KORMathSetOfPointsND;
class KORMathTransformation1D;
class KORTOVOutput;

// Corresponding parameters of several curves: point k holds, for each of the d coordinates, the
// parameter of one place on curve 0, 1, ..., d - 1. Cubic interpolations between coordinate 0 and
// every other coordinate are built on demand and carry a parameter from one coordinate to another.
// Coordinate indices out of 0 .. d - 1 raise input error 0x20006 ("Coordinate index").
class KORMap1D
{
public:
  KORMap1D();
  explicit KORMap1D(const KORMathSetOfPointsND& iPoints);
  KORMap1D(const KORMap1D& iOther);
  KORMap1D& operator=(const KORMap1D& iOther);
  ~KORMap1D();

  // The points, without those within 1e-9 of the previous one kept.
  void Set(const KORMathSetOfPointsND& iPoints);

  int32_t GetDimension() const { return _dimension; }
  int32_t GetNumberOfPoints() const { return _count; }
  // The smaller and the larger of the first and the last value of a coordinate.
  double GetMin(long iCoordinate) const;
  double GetMax(long iCoordinate) const;
  // 1 when the last value of the coordinate is greater than its first, else -1.
  short GetOrientation(long iCoordinate) const;
  // 1 when the coordinate is not monotonic in the direction of its orientation.
  short IsTwisted(long iCoordinate) const;
  // A new function (the caller's) from coordinate i to coordinate j.
  KORMathFunctionX* GetFunction(long iFrom, long iTo) const;
  // The value of coordinate j matching t on coordinate i, clamped between the first and the last
  // value of j. Internal error 0x2000e ("KORMap1D") on an empty mapping, 0x20009 ("KORMap1D") when a
  // coordinate cannot be interpolated (not monotonic).
  double GetEquivalentPoint(double iT, long iFrom, long iTo) const;
  // A new set (the caller's) of the points.
  KORMathSetOfPointsND* GetMathSetOfPointsND() const;
  // Every value of a coordinate replaced by its image; the functions are rebuilt on the next use.
  void ApplyTransformation(const KORMathTransformation1D& iTransformation, long iCoordinate);

  friend KORTOVOutput& operator<<(KORTOVOutput& ioOutput, const KORMap1D& iMap);

private:
  using Function = std::unique_ptr<KORMathFunctionX>;

  void SetSize(int32_t iDimension, int32_t iCount);
  void ComputeFunctions() const;
  void CheckCoordinate(long iCoordinate) const;
  double Value(long iPoint, long iCoordinate) const;
  // Function 0 to i (iToCoordinate) or i to 0, for i >= 1; internal error 0x20009 when missing.
  const KORMathFunctionX& FunctionOf(long iCoordinate, bool iToCoordinate) const;

  int32_t _dimension;
  int32_t _count;
  // Coordinate j of point k at k + j * count.
  std::vector<double> _values;
  mutable std::vector<Function> _functions;
  mutable int16_t _computed;
};

#endif
