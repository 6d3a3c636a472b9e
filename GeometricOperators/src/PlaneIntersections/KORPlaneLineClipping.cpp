#include "PlaneIntersections/KORPlaneLineClipping.h"

#include "KORMathConstants.h"
#include "KORMathLine.h"
#include "KORMathLine2D.h"
#include "KORMathPlane.h"

#include <algorithm>
#include <cmath>

namespace
{
// The state of one clipping: the interval, the last hit r inside it and the last hit s outside it.
struct ClipState
{
  double low0;
  double high0;
  double r;
  double s;
  long state = 0;
  long prior = 0;
  long hits = 0;
  bool hitLow = false;
  bool hitHigh = false;

  void Record(double iT)
  {
    r = iT;
    if (state == 2)
    {
      prior = 1;
      return;
    }
    if (prior == 0)
      prior = state;
    state = 1;
  }

  bool Clipping() const { return state == 1 || prior == 1; }
};

// The hit at parameter t (snapped to the ends) inside the running interval narrows it.
void UpdateInside(ClipState& ioClip, double iTolerance, double& t, double& ioLow, double& ioHigh)
{
  if (std::fabs(t - ioHigh) < iTolerance)
  {
    t = ioHigh;
    ioClip.hitHigh = true;
  }
  if (std::fabs(t - ioLow) < iTolerance)
  {
    t = ioLow;
    ioClip.hitLow = true;
  }
  if (ioLow <= t && t <= ioClip.r + iTolerance)
  {
    double newHigh = ioClip.r;
    bool keepHigh = false;
    if (std::fabs(t - ioClip.r) < iTolerance)
    {
      t = ioClip.r;
      if (ioClip.Clipping())
      {
        if (ioClip.hits == 0 && ioClip.prior == 0)
          ioLow = ioClip.r;
        if (ioClip.hits != 0 && ioClip.r < ioClip.s)
          newHigh = ioClip.high0;
        if (ioClip.prior == 1 && ioLow == ioClip.low0)
          keepHigh = true;
      }
    }
    if (!keepHigh)
      ioHigh = newHigh;
    ioClip.Record(t);
  }
  else if (ioClip.r <= t && t <= ioHigh)
  {
    if (ioClip.r == ioLow)
      ioClip.s = ioClip.r;
    else
      ioLow = ioClip.r;
    ioClip.Record(t);
  }
}

// With the second boundary to reach, the last outside hit extends the interval.
void ReachOutside(const ClipState& iClip, double& ioLow, double& ioHigh)
{
  if (ioLow <= iClip.s)
    ioHigh = iClip.s;
  else
    ioLow = iClip.s;
}

void UpdateOutside(ClipState& ioClip, const KORPlaneClipContext& iContext, double iTolerance, double iT, double& ioLow,
                   double& ioHigh)
{
  if (ioClip.hits > 0)
  {
    if ((ioClip.r - iT) * (ioClip.r - ioClip.s) >= 0.)
    {
      if (ioClip.state == 0)
        ioClip.state = 5;
      ioClip.prior = 0;
    }
    else
    {
      if (ioClip.state != 2)
        ioClip.state = 3;
      ioClip.prior = 0;
      if (iContext.reachSecondBoundary)
        ReachOutside(ioClip, ioLow, ioHigh);
    }
  }
  ++ioClip.hits;
  ioClip.s = iT;
  if (ioClip.Clipping() && ioHigh - ioLow < iTolerance)
  {
    if (iT > ioHigh)
    {
      ioHigh = std::min(iT, ioClip.high0);
      if (ioHigh == ioClip.high0)
        ioClip.r = ioHigh;
    }
    else if (iT < ioLow)
      ioLow = std::max(iT, ioClip.low0);
  }
}

void Finish(const ClipState& iClip, double& ioLow, double& ioHigh)
{
  if (ioHigh != iClip.high0 && iClip.r != ioHigh)
  {
    ioLow = iClip.r;
    return;
  }
  if (ioLow == iClip.low0 && iClip.r < iClip.s && (iClip.r != ioHigh || !iClip.hitLow))
    ioLow = iClip.r;
  else if (!(iClip.hitHigh && (ioLow != iClip.low0 || iClip.r == ioLow)))
    ioHigh = iClip.r;
}
} // namespace

long KORIntersectLines2D(const KORMathLine2D& iLine1, const KORMathLine2D& iLine2, double iResolution, double& oT1,
                         double& oT2)
{
  const KORMathVector2D d1 = iLine1.GetVector();
  const KORMathVector2D d2 = iLine2.GetVector();
  const double c = d1 ^ d2;
  const KORMathVector2D delta = iLine2.GetOrigin() - iLine1.GetOrigin();
  if (std::fabs(iLine1.GetLength() * iLine2.GetLength()) * iResolution * iResolution > std::fabs(c))
    return std::fabs(delta ^ iLine2.GetDirection()) < iResolution ? 2 : 0;
  oT1 = (delta ^ d2) / c;
  oT2 = (delta ^ d1) / c;
  return 1;
}

long KORClipLineToRectangle(KORPlaneClipContext& ioContext, const KORMathLine2D& iLine, const KORMathPlane& iMathPlane,
                            KORPlaneRectangle iRectangle, double& ioLow, double& ioHigh, long iMode, long iWiden)
{
  ClipState clip{ioLow, ioHigh, ioHigh, ioHigh};
  KORPlaneRectangle& box = iRectangle;
  const double r0 = ioContext.resolution;
  if (iWiden)
  {
    const KORMathDirection2D& direction = iLine.GetDirection();
    if (std::fabs(direction.GetY()) < 0.1)
    {
      box.y0 -= 1000. * r0;
      box.y1 += 1000. * r0;
    }
    if (std::fabs(direction.GetX()) < 0.1)
    {
      box.x0 -= 1000. * r0;
      box.x1 += 1000. * r0;
    }
  }
  const double ex = std::max({box.x1 - box.x0, std::fabs(box.x1), std::fabs(box.x0)});
  const double ey = std::max({box.y1 - box.y0, std::fabs(box.y1), std::fabs(box.y0)});
  ioContext.parameterTolerance = std::max(ioContext.parameterTolerance, 2. * KOREpsg * std::max(ex, ey));
  const double tolerance = ioContext.parameterTolerance;
  const double onSide = iMode == 1 ? tolerance : r0;
  const bool update = !(ioContext.reachFirstBoundary && !ioContext.isFirstPlane);

  // Sides x = x0, y = y0, x = x1, y = y1; the first and third hold x fixed.
  const KORMathPoint2D starts[4] = {{box.x0, box.y0}, {box.x0, box.y0}, {box.x1, box.y0}, {box.x0, box.y1}};
  const KORMathPoint2D ends[4] = {{box.x0, box.y1}, {box.x1, box.y0}, {box.x1, box.y1}, {box.x1, box.y1}};
  for (int side = 0; side < 4; ++side)
  {
    double t = 0.;
    double onSideParam = 0.;
    const long answer = KORIntersectLines2D(iLine, KORMathLine2D(starts[side], ends[side]), r0, t, onSideParam);
    if (answer == 2)
    {
      if (clip.state < 2)
      {
        clip.prior = clip.state;
        clip.state = 2;
      }
      continue;
    }
    if (answer == 0)
      continue;
    const KORMathPoint2D hit = iLine.EvalPoint(t);
    const bool xFixed = side % 2 == 0;
    const double along = xFixed ? hit.GetY() : hit.GetX();
    const double alongLow = xFixed ? box.y0 : box.x0;
    const double alongHigh = xFixed ? box.y1 : box.x1;
    if (along < alongLow - onSide || along > alongHigh + onSide)
      continue;
    if (iMode != 0 && ioContext.line)
      t = ioContext.line->GetParam(iMathPlane.EvalPoint(hit.GetX(), hit.GetY()));
    if (update)
      UpdateInside(clip, tolerance, t, ioLow, ioHigh);
    if (t < ioLow || t > ioHigh)
      UpdateOutside(clip, ioContext, tolerance, t, ioLow, ioHigh);
  }
  if (ioContext.reachSecondBoundary && (clip.state == 3 || clip.hits == 1))
    ReachOutside(clip, ioLow, ioHigh);
  if ((ioContext.reachFirstBoundary || ioContext.reachSecondBoundary) && clip.state == 0)
    clip.state = 4;
  if (clip.Clipping())
    Finish(clip, ioLow, ioHigh);
  return clip.state;
}
