#include "KORPositionPtVol.h"

#include "../Support/KOROperatorTestSupport.h"
#include "Frame/KOROperatorMaker.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORInclusionPtCrv.h"
#include "KORIntersectionCrvSur.h"
#include "KORMathBox.h"
#include "KORMathDirection.h"
#include "KORPCurve.h"
#include "KORPLine.h"
#include "KORPoint.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace
{
KORMathPoint PointOf(const KORPoint* iPoint)
{
  KORMathPoint point;
  iPoint->GetMathPoint(point);
  return point;
}

// The parameter of a p-curve's point on its support.
void ParamOf(const KORPCurve* iPCurve, const KORCrvParam& iParam, double& oU, double& oV)
{
  KORSurParam param;
  iPCurve->GetSurface()->GetParam(iPCurve->EvalPoint(iParam), param);
  param.GetParams(oU, oV);
}

// The point lies on a straight p-curve arc within the tolerance.
class OnStraightArc : public KORInclusionPtCrv
{
public:
  OnStraightArc(KORGeoFactory* iFactory, const KORMathPoint& iPoint, KORCurve* iCurve, double iTolerance)
    : KORInclusionPtCrv(iFactory), _point(iPoint), _curve(iCurve), _tolerance(iTolerance)
  {
  }
  void SetLimits(const KORCrvLimits& iLimits) override { _limits = iLimits; }
  int Run() override
  {
    KORCrvParam low, high;
    _limits.GetExtremities(low, high);
    _found = KORTestDistanceToSegment(_point, _curve->EvalPoint(low), _curve->EvalPoint(high)) <= _tolerance;
    return 0;
  }
  long GetNumberOfPoints() const override { return _found ? 1 : 0; }
  void BeginningPoint() override {}
  bool NextPoint() override { return std::exchange(_found, false); }
  KORPointOnEdgeCurve* GetPointOnEdgeCurve() override { return nullptr; }
  KORPointOnCurve* GetPointOnCurve() override { return nullptr; }
  void GetCrvParam(KORCrvParam&) const override {}
  double GetDistance() const override { return 0.0; }
  KORPointPositionOnCurve GetPointPositionOnCurve() const override { return 5; }
  double GetTolerance() const override { return _tolerance; }

private:
  KORMathPoint _point;
  KORCurve* _curve;
  double _tolerance;
  KORCrvLimits _limits;
  bool _found = false;
};

// Operators of later families for planar faces bounded by straight p-curves, the rays' crossings with the
// faces' supports coming from the library; counts what was asked.
class PlanarFacesMaker : public KOROperatorMaker
{
public:
  mutable int asked = 0;

  KORInclusionPtCrv* CreateInclusion(KORGeoFactory* iFactory, KORPoint* iPoint, KORCurve* iCurve,
                                     double iTolerance) const override
  {
    ++asked;
    return new OnStraightArc(iFactory, PointOf(iPoint), iCurve, iTolerance);
  }
  // Even-odd rule on the polygon of the arcs' starts, 0 on an edge.
  long PositionInLoop(KORGeoFactory*, const KORSurParam& iParam, long iCount, const KORPCurve* const* iPCurves,
                      const KORCrvParam* iStarts, const KORCrvParam*, double) const override
  {
    ++asked;
    double u, v;
    iParam.GetParams(u, v);
    std::vector<double> us(iCount), vs(iCount);
    for (long k = 0; k < iCount; ++k)
      ParamOf(iPCurves[k], iStarts[k], us[k], vs[k]);
    bool inside = false;
    for (long k = 0; k < iCount; ++k)
    {
      const long n = (k + 1) % iCount;
      const double cross = (us[n] - us[k]) * (v - vs[k]) - (vs[n] - vs[k]) * (u - us[k]);
      const bool within = std::min(us[k], us[n]) - 1e-12 <= u && u <= std::max(us[k], us[n]) + 1e-12 &&
                          std::min(vs[k], vs[n]) - 1e-12 <= v && v <= std::max(vs[k], vs[n]) + 1e-12;
      if (std::fabs(cross) < 1e-12 && within)
        return 0;
      if ((vs[k] > v) != (vs[n] > v) && u < us[k] + (v - vs[k]) * (us[n] - us[k]) / (vs[n] - vs[k]))
        inside = !inside;
    }
    return inside ? 1 : -1;
  }
};

// A volume bounded by planar polygons, in the flat arrays the position takes.
struct PolyhedronFaces
{
  std::vector<long> counts;
  std::vector<const KORPCurve*> pcurves;
  std::vector<KORCrvParam> starts;
  std::vector<KORCrvParam> ends;
  std::vector<KORMathBox> boxes;

  void AddFace(KORGeoFactory* iFactory, const std::vector<KORMathPoint>& iVertices)
  {
    KORSurface* plane = iFactory->CreatePlane(KORMathPlane(iVertices[0], iVertices[1], iVertices[2]));
    KORMathBox box;
    for (std::size_t k = 0; k < iVertices.size(); ++k)
    {
      KORSurParam a, b;
      plane->GetParam(iVertices[k], a);
      plane->GetParam(iVertices[(k + 1) % iVertices.size()], b);
      KORPCurve* edge = iFactory->CreatePLine(a, b, plane);
      pcurves.push_back(edge);
      starts.push_back(edge->GetStartLimit());
      ends.push_back(edge->GetEndLimit());
      box.AddInside(iVertices[k]);
    }
    counts.push_back(static_cast<long>(iVertices.size()));
    boxes.push_back(box);
  }

  long PositionOf(KORGeoFactory* iFactory, const KORMathPoint& iPoint, double iTolerance,
                  const KOROperatorMaker& iMaker) const
  {
    KORPositionPtVol position(iFactory, static_cast<long>(counts.size()), counts.data(), pcurves.data(), starts.data(),
                              ends.data(), boxes.data(), iPoint, iTolerance, &iMaker);
    position.Run();
    return position.GetPosition();
  }
};

PolyhedronFaces UnitCube(KORGeoFactory* iFactory)
{
  auto p = [](double x, double y, double z) { return KORMathPoint(x, y, z); };
  PolyhedronFaces cube;
  cube.AddFace(iFactory, {p(0, 0, 0), p(0, 1, 0), p(1, 1, 0), p(1, 0, 0)});
  cube.AddFace(iFactory, {p(0, 0, 1), p(1, 0, 1), p(1, 1, 1), p(0, 1, 1)});
  cube.AddFace(iFactory, {p(0, 0, 0), p(1, 0, 0), p(1, 0, 1), p(0, 0, 1)});
  cube.AddFace(iFactory, {p(0, 1, 0), p(0, 1, 1), p(1, 1, 1), p(1, 1, 0)});
  cube.AddFace(iFactory, {p(0, 0, 0), p(0, 0, 1), p(0, 1, 1), p(0, 1, 0)});
  cube.AddFace(iFactory, {p(1, 0, 0), p(1, 1, 0), p(1, 1, 1), p(1, 0, 1)});
  return cube;
}

// The corner tetrahedron of the unit cube: its box is the cube, most of which lies outside it.
PolyhedronFaces CornerTetrahedron(KORGeoFactory* iFactory)
{
  const KORMathPoint o(0, 0, 0), x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
  PolyhedronFaces tetrahedron;
  tetrahedron.AddFace(iFactory, {o, y, x});
  tetrahedron.AddFace(iFactory, {o, x, z});
  tetrahedron.AddFace(iFactory, {o, z, y});
  tetrahedron.AddFace(iFactory, {x, y, z});
  return tetrahedron;
}
} // namespace

// The same volumes with the test's operators, and with the library's throughout.
class KORPositionPtVolMakers : public ::testing::TestWithParam<bool>
{
};

TEST_P(KORPositionPtVolMakers, InsideOnAndOutsideOfClosedVolumes)
{
  const PlanarFacesMaker testMaker;
  const KOROperatorMaker& maker = GetParam() ? KOROperatorMaker::Standard() : testMaker;
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const double tolerance = 1e-3;
  const PolyhedronFaces cube = UnitCube(factory);
  const PolyhedronFaces tetrahedron = CornerTetrahedron(factory);
  struct PositionCase
  {
    std::string name;
    const PolyhedronFaces* volume;
    KORMathPoint point;
    long position;
  } cases[] = {
    {"cube centre", &cube, KORMathPoint(0.5, 0.5, 0.5), 1},
    {"cube, near a face inside", &cube, KORMathPoint(0.3, 0.98, 0.6), 1},
    {"on a face", &cube, KORMathPoint(0.25, 0.5, 1.0 + 0.5 * tolerance), 0},
    {"within the tolerance of an edge only", &cube, KORMathPoint(1.0 + 0.6 * tolerance, 0.5, 1.0 + 0.6 * tolerance), 0},
    {"beyond the tolerance of a face", &cube, KORMathPoint(0.5, 0.5, 1.0 + 2 * tolerance), -1},
    {"tetrahedron inside", &tetrahedron, KORMathPoint(0.1, 0.2, 0.15), 1},
    {"tetrahedron, inside its box only", &tetrahedron, KORMathPoint(0.6, 0.6, 0.6), -1},
    {"tetrahedron, on its slanted face", &tetrahedron, KORMathPoint(0.2, 0.3, 0.5), 0},
  };
  for (const PositionCase& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.volume->PositionOf(factory, c.point, tolerance, maker), c.position);
  }
}

INSTANTIATE_TEST_SUITE_P(KORPositionPtVolTest, KORPositionPtVolMakers, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& iInfo) { return iInfo.param ? "Library" : "TestOperators"; });

TEST(KORPositionPtVolTest, OutsideTheBoxesNoOperatorIsAsked)
{
  KOROperatorTestContainer container;
  const PolyhedronFaces cube = UnitCube(container.Factory());
  const PlanarFacesMaker maker;
  EXPECT_EQ(cube.PositionOf(container.Factory(), KORMathPoint(3, 0.5, 0.5), 1e-3, maker), -1);
  EXPECT_EQ(maker.asked, 0);
  const PolyhedronFaces none;
  EXPECT_EQ(none.PositionOf(container.Factory(), KORMathPoint(0, 0, 0), 1e-3, maker), -1);
}
