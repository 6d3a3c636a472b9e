#include "KORMmPadBody.h"

#include "KORBRepMakers.h"
#include "KORMathAxis.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"
#include "KORMmPartContainer.h"
#include "KORMmSketch.h"

#include <algorithm>
#include <cmath>

namespace
{
// Relative tolerance on the sketch's sizes: the profile comes from doubles typed or computed by callers.
constexpr double KORMmPadTolerance = 1e-9;

struct KORMmPadPlane
{
  KORMathPoint origin;
  KORMathVector first;
  KORMathVector second;
  KORMathPoint At(double iU, double iV) const { return origin + iU * first + iV * second; }
};

struct KORMmPadSegment
{
  double start[2];
  double end[2];
};

bool KORMmPadSame(const double* iA, const double* iB, double iTolerance)
{
  return std::hypot(iA[0] - iB[0], iA[1] - iB[1]) <= iTolerance;
}

// The rectangle that four segments close, as a corner and its two sides (in the sketch); false when
// they do not close one.
bool KORMmPadRectangle(const KORMmPadSegment* iSegments, double oCorner[2], double oFirst[2], double oSecond[2])
{
  double size = 0;
  for (int i = 0; i < 4; ++i)
    size = std::max(size, std::hypot(iSegments[i].end[0] - iSegments[i].start[0], iSegments[i].end[1] - iSegments[i].start[1]));
  const double tolerance = KORMmPadTolerance * size;
  // Chain the segments from the first one, each taken in whichever sense continues the loop.
  double points[5][2] = {{iSegments[0].start[0], iSegments[0].start[1]}, {iSegments[0].end[0], iSegments[0].end[1]}};
  bool used[4] = {true, false, false, false};
  for (int step = 2; step <= 4; ++step)
  {
    bool found = false;
    for (int i = 1; i < 4 && !found; ++i)
    {
      if (used[i])
        continue;
      const double* next = nullptr;
      if (KORMmPadSame(iSegments[i].start, points[step - 1], tolerance))
        next = iSegments[i].end;
      else if (KORMmPadSame(iSegments[i].end, points[step - 1], tolerance))
        next = iSegments[i].start;
      if (!next)
        continue;
      points[step][0] = next[0];
      points[step][1] = next[1];
      used[i] = found = true;
    }
    if (!found)
      return false;
  }
  if (!KORMmPadSame(points[4], points[0], tolerance))
    return false;
  const double a[2] = {points[1][0] - points[0][0], points[1][1] - points[0][1]};
  const double b[2] = {points[3][0] - points[0][0], points[3][1] - points[0][1]};
  const double c[2] = {points[2][0] - points[1][0], points[2][1] - points[1][1]};
  const double la = std::hypot(a[0], a[1]), lb = std::hypot(b[0], b[1]);
  // Sides of a rectangle: perpendicular, and the opposite ones equal.
  if (!(la > tolerance) || !(lb > tolerance) || std::fabs(a[0] * b[0] + a[1] * b[1]) > KORMmPadTolerance * la * lb ||
      std::hypot(c[0] - b[0], c[1] - b[1]) > tolerance)
    return false;
  oCorner[0] = points[0][0];
  oCorner[1] = points[0][1];
  for (int i = 0; i < 2; ++i)
  {
    oFirst[i] = a[i];
    oSecond[i] = b[i];
  }
  return true;
}

KORMathVector KORMmPadVector(const double* iVector) { return KORMathVector(iVector[0], iVector[1], iVector[2]); }
} // namespace

KORBRepBody* KORMmMakePadBody(KORBRepFactory& iFactory, const KORMmSketch& iSketch, double iFirstLength,
                              double iSecondLength, const double iDirection[3], KORTOVJournalList* iJournal)
{
  const double height = iFirstLength + iSecondLength;
  if (!std::isfinite(height) || !(height > 0))
    return nullptr;
  const KORMmPadPlane plane{KORMathPoint(iSketch.GetOrigin()[0], iSketch.GetOrigin()[1], iSketch.GetOrigin()[2]),
                            KORMmPadVector(iSketch.GetFirstDirection()), KORMmPadVector(iSketch.GetSecondDirection())};
  KORMathVector normal = plane.first ^ plane.second;
  if (std::fabs(plane.first * plane.second) > KORMmPadTolerance || !(normal.Normalize() > 0))
    return nullptr;
  const KORMathVector direction = KORMmPadVector(iDirection);
  // Only a straight extrusion gives a box or cylinder.
  if (std::fabs(std::fabs(direction * normal) - 1) > KORMmPadTolerance)
    return nullptr;

  KORMmPadSegment segments[4];
  int lines = 0, circles = 0;
  double circle[3] = {0, 0, 0};
  for (int i = 1; i <= iSketch.GetElementCount(); ++i)
  {
    KORISpecObject* element = iSketch.GetElement(i);
    const KORUnicodeString type = element->GetType();
    if (type == KORUnicodeString("Line2D") && lines < 4)
    {
      for (int k = 0; k < 2; ++k)
      {
        segments[lines].start[k] = KORMmPartContainer::GetDoubleArgument(element, 1 + k);
        segments[lines].end[k] = KORMmPartContainer::GetDoubleArgument(element, 3 + k);
      }
      ++lines;
    }
    else if (type == KORUnicodeString("Circle2D") && circles == 0)
    {
      for (int k = 0; k < 3; ++k)
        circle[k] = KORMmPartContainer::GetDoubleArgument(element, 1 + k);
      ++circles;
    }
    else
      return nullptr;
  }
  // The base sits iSecondLength behind the sketch.
  const KORMathVector back = -iSecondLength * direction;
  if (circles == 1 && lines == 0)
  {
    const KORMathPoint centre = plane.At(circle[0], circle[1]) + back;
    const KORMathVector first = plane.first;
    return KORBRepMakers::MakeCylinder(iFactory, KORMathAxis(centre, first, direction ^ first, direction), circle[2], height,
                                     iJournal);
  }
  double corner[2], side1[2], side2[2];
  if (lines != 4 || circles != 0 || !KORMmPadRectangle(segments, corner, side1, side2))
    return nullptr;
  KORMathVector first = side1[0] * plane.first + side1[1] * plane.second;
  KORMathVector second = side2[0] * plane.first + side2[1] * plane.second;
  if ((first ^ second) * direction < 0)
    std::swap(first, second);
  const double dx = first.Normalize(), dy = second.Normalize();
  return KORBRepMakers::MakeBox(iFactory, KORMathAxis(plane.At(corner[0], corner[1]) + back, first, second, direction), dx,
                                dy, height, iJournal);
}
