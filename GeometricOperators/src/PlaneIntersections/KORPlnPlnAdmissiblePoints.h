#ifndef KORPlnPlnAdmissiblePoints_h
#define KORPlnPlnAdmissiblePoints_h

#include "KORMathPlaneForm.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"

#include <array>
#include <vector>

// A limited plane as the plane/plane intersection reads it: its closed form, its rectangle of
// parameters, the length in space of one unit of its u, and its unit normal.
struct KORPlnPlnRectangle
{
  KORMathPlaneForm form;
  double uMin;
  double vMin;
  double uMax;
  double vMax;
  double scale;
  KORMathPoint origin;
  KORMathVector normal;
};

// A point of both planes: (ua, va) on the first, (ub, vb) on the second.
using KORPlnPlnPoint = std::array<double, 4>;

// The points where two limited planes meet: corners of one lying in the other, crossings of their edges
// and crossings of one's edges with the other's plane, merged within the tolerance and sorted along
// their convex hull. The table grows as needed; its room is kept from one run to the next.
class KORPlnPlnAdmissiblePoints
{
public:
  KORPlnPlnAdmissiblePoints();

  void Reset() { _points.clear(); }
  // The planes and tolerance that Store and the sort read.
  void SetPlanes(const KORPlnPlnRectangle& iFirst, const KORPlnPlnRectangle& iSecond, double iTolerance);
  // Collects and sorts the points; false when one rectangle lies wholly beyond the tolerance on one
  // side of the other's plane.
  bool Compute(const KORPlnPlnRectangle& iFirst, const KORPlnPlnRectangle& iSecond, double iTolerance);

  // Adds a point unless one stored is the same; of two points nearer than the tolerance, the one whose
  // images on the two planes are closer stays.
  void Store(const KORPlnPlnPoint& iPoint);
  // Drops the points inside an edge and orders the others along the hull, on the first plane.
  void SortToGetConvexHull();

  long Count() const { return static_cast<long>(_points.size()); }
  const KORPlnPlnPoint& operator[](long iIndex) const { return _points[static_cast<std::size_t>(iIndex)]; }
  const std::vector<KORPlnPlnPoint>& Points() const { return _points; }

  // Whether a point and one of the table are within the tolerance on either plane.
  bool IsNear(const KORPlnPlnPoint& iA, const KORPlnPlnPoint& iB) const;

private:
  bool AreAligned(const KORPlnPlnPoint& iA, const KORPlnPlnPoint& iI, const KORPlnPlnPoint& iJ) const;
  double SquareDistanceOn(int iPlane, const KORPlnPlnPoint& iA, const KORPlnPlnPoint& iB) const;
  double ImageGap(const KORPlnPlnPoint& iPoint) const;
  void RemoveAligned();
  void FollowHull();
  void AddCorners(int iPlane, const KORMathPoint (&iCorners)[4], const KORPlnPlnPoint (&iParams)[4]);
  void AddEdgeCrossings(const KORMathPoint (&iCorners)[2][4], const KORPlnPlnPoint (&iParams)[2][4]);
  void AddPlaneCrossings(int iPlane, const KORMathPoint (&iCorners)[4], const KORPlnPlnPoint (&iParams)[4],
                         const double (&iDistances)[4]);
  bool IncludeIn(int iPlane, const KORMathPoint& iPoint, double& oU, double& oV) const;

  const KORPlnPlnRectangle* _rectangles[2] = {nullptr, nullptr};
  double _tolerance = 0.;
  std::vector<KORPlnPlnPoint> _points;
  std::vector<char> _marks;
};

#endif
