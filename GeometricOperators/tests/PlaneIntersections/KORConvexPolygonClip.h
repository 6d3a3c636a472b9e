#ifndef KORConvexPolygonClip_h
#define KORConvexPolygonClip_h

#include "KORMathPoint2D.h"

#include <algorithm>
#include <cmath>
#include <vector>

// The polygon common to two convex polygons (each in either turning sense), by clipping the first with
// each edge of the second, with its corners only (no repeated point, none inside an edge), turning
// counter-clockwise.
inline std::vector<KORMathPoint2D> KORCommonConvexPolygon(std::vector<KORMathPoint2D> iFirst,
                                                          std::vector<KORMathPoint2D> iSecond)
{
  const auto cross = [](const KORMathPoint2D& a, const KORMathPoint2D& b, const KORMathPoint2D& p)
  { return (b.GetX() - a.GetX()) * (p.GetY() - a.GetY()) - (b.GetY() - a.GetY()) * (p.GetX() - a.GetX()); };
  for (std::vector<KORMathPoint2D>* polygon : {&iFirst, &iSecond})
  {
    if (cross((*polygon)[0], (*polygon)[1], (*polygon)[2]) < 0.)
      std::reverse(polygon->begin(), polygon->end());
  }
  std::vector<KORMathPoint2D> clipped = iFirst;
  for (std::size_t e = 0; e < iSecond.size() && !clipped.empty(); ++e)
  {
    const KORMathPoint2D& a = iSecond[e];
    const KORMathPoint2D& b = iSecond[(e + 1) % iSecond.size()];
    std::vector<KORMathPoint2D> out;
    for (std::size_t i = 0; i < clipped.size(); ++i)
    {
      const KORMathPoint2D& p = clipped[i];
      const KORMathPoint2D& q = clipped[(i + 1) % clipped.size()];
      const double sp = cross(a, b, p);
      const double sq = cross(a, b, q);
      if (sp >= 0.)
        out.push_back(p);
      if (sp * sq < 0.)
      {
        const double r = sp / (sp - sq);
        out.emplace_back(p.GetX() + r * (q.GetX() - p.GetX()), p.GetY() + r * (q.GetY() - p.GetY()));
      }
    }
    clipped = out;
  }
  std::vector<KORMathPoint2D> corners;
  for (std::size_t i = 0; i < clipped.size(); ++i)
  {
    const KORMathPoint2D& p = clipped[(i + clipped.size() - 1) % clipped.size()];
    const KORMathPoint2D& q = clipped[i];
    const KORMathPoint2D& r = clipped[(i + 1) % clipped.size()];
    if (std::fabs(cross(p, q, r)) > 1e-9)
      corners.push_back(q);
  }
  return corners;
}

// Whether iPoints are the corners of iPolygon, each once, in the polygon's order either way round.
inline bool KORFollowsPolygon(const std::vector<KORMathPoint2D>& iPoints, const std::vector<KORMathPoint2D>& iPolygon,
                              double iTolerance)
{
  if (iPoints.size() != iPolygon.size() || iPoints.empty())
    return false;
  std::vector<long> at;
  for (const KORMathPoint2D& p : iPoints)
  {
    long found = -1;
    for (std::size_t i = 0; i < iPolygon.size(); ++i)
    {
      if (std::hypot(p.GetX() - iPolygon[i].GetX(), p.GetY() - iPolygon[i].GetY()) < iTolerance)
        found = static_cast<long>(i);
    }
    if (found < 0)
      return false;
    at.push_back(found);
  }
  const long n = static_cast<long>(at.size());
  const long step = n > 1 ? (at[1] - at[0] + n) % n : 1;
  if (step != 1 && step != n - 1)
    return false;
  for (long i = 1; i < n; ++i)
  {
    if ((at[static_cast<std::size_t>(i)] - at[static_cast<std::size_t>(i - 1)] + n) % n != step)
      return false;
  }
  return true;
}

#endif
