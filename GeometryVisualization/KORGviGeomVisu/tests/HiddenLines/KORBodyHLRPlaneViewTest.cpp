#include "KOR3DViewpoint.h"
#include "KORBRepBody.h"
#include "KORBRepEdge.h"
#include "KORBRepMakers.h"
#include "KORBRepVertex.h"
#include "KORBodyHLRPlaneView.h"
#include "KORDictionary.h"
#include "KORHLRComputer.h"
#include "KORHLROutput.h"
#include "KORIHLRPlaneView.h"
#include "KORImplementationKORVA.h"
#include "KORMathLine.h"
#include "KORMathTransformation.h"
#include "KOROlvModel.h"
#include "KOROlvModelBuilder.h"
#include "KORVABinding.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace
{
struct HLRViewBodyRelease
{
  void operator()(KORBRepBody* iBody) const
  {
    if (iBody)
      iBody->Release();
  }
};
using HLRViewBody = std::unique_ptr<KORBRepBody, HLRViewBodyRelease>;

// A placement as the host keeps it (16 floats by columns), and the transformation the view builds of it.
struct HLRViewFrame
{
  const char* name;
  std::array<float, 16> placement;
  KORMathTransformation move;
  KORMathTransformation back;

  explicit HLRViewFrame(const char* iName, const KORMathTransformation& iMove) : name(iName), placement{}
  {
    double c[12];
    iMove.GetCoef(c);
    for (int column = 0; column < 4; ++column)
      for (int row = 0; row < 3; ++row)
        placement[static_cast<size_t>(4 * column + row)] = static_cast<float>(c[3 * column + row]);
    placement[15] = 1.f;
    move = KORMathTransformation(placement.data());
    move.Inverse(back);
  }
  std::array<float, 3> World(double iX, double iY, double iZ) const
  {
    const KORMathPoint p = move * KORMathPoint(iX, iY, iZ);
    return {static_cast<float>(p.GetX()), static_cast<float>(p.GetY()), static_cast<float>(p.GetZ())};
  }
};

std::vector<HLRViewFrame> HLRViewFrames()
{
  const KORMathTransformation tilt(40. * std::numbers::pi / 180.,
                                   KORMathLine(KORMathPoint(0., 0., 0.), KORMathVector(1., 2., 3.)));
  return {HLRViewFrame("world", KORMathTransformation()),
          HLRViewFrame("tilted", KORMathTransformation(KORMathVector(5., -7., 11.)) * tilt)};
}

// The parts of the local segment [iStart, iEnd] that representation iRep's polylines cover, as merged
// parameter intervals in [0, 1]; pieces shorter than 1e-6 are dropped.
using HLRSpans = std::vector<std::pair<double, double>>;

HLRSpans HLRCovered(const KORHLROutput& iOutput, int iRep, const HLRViewFrame& iFrame, const KORMathPoint& iStart,
                    const KORMathPoint& iEnd)
{
  const KORMathVector along = iEnd - iStart;
  const double length = along.Norm();
  HLRSpans spans;
  for (const KORHLROutput::Polyline& polyline : iOutput.GetPolylines())
  {
    if (polyline.representation != iRep || polyline.points.size() != 6)
      continue;
    const std::vector<float>& p = polyline.points;
    const KORMathPoint a = iFrame.back * KORMathPoint(p[0], p[1], p[2]);
    const KORMathPoint b = iFrame.back * KORMathPoint(p[3], p[4], p[5]);
    const double ta = ((a - iStart) * along) / (length * length), tb = ((b - iStart) * along) / (length * length);
    if ((a - (iStart + ta * along)).Norm() > 1e-5 || (b - (iStart + tb * along)).Norm() > 1e-5)
      continue;
    if (std::fabs(tb - ta) * length > 1e-6)
      spans.emplace_back(std::min(ta, tb), std::max(ta, tb));
  }
  std::sort(spans.begin(), spans.end());
  HLRSpans merged;
  for (const auto& span : spans)
    if (!merged.empty() && span.first <= merged.back().second + 1e-6)
      merged.back().second = std::max(merged.back().second, span.second);
    else
      merged.push_back(span);
  return merged;
}

double HLROutputLength(const KORHLROutput& iOutput, int iRep)
{
  double length = 0.;
  for (const KORHLROutput::Polyline& polyline : iOutput.GetPolylines())
    if (polyline.representation == iRep)
    {
      const std::vector<float>& p = polyline.points;
      for (size_t k = 3; k + 2 < p.size(); k += 3)
        length += std::hypot(p[k] - p[k - 3], p[k + 1] - p[k - 2], p[k + 2] - p[k - 1]);
    }
  return length;
}

void HLRExpectSpans(const HLRSpans& iActual, const HLRSpans& iExpected, double iLength)
{
  ASSERT_EQ(iActual.size(), iExpected.size());
  for (size_t k = 0; k < iActual.size(); ++k)
  {
    EXPECT_NEAR(iActual[k].first * iLength, iExpected[k].first * iLength, 1e-5) << "span " << k;
    EXPECT_NEAR(iActual[k].second * iLength, iExpected[k].second * iLength, 1e-5) << "span " << k;
  }
}
} // namespace

// A box of sides 1, 2, 3 seen along (1, 1, 1), placed in the world and in a tilted, moved frame (the
// eye moves with it), in parallel and central projection, as segments and as curves: the three edges
// at the corner away from the eye are hidden, the nine others visible whole, nothing else is drawn.
// A second computation on the same view reuses the computer and gives the same lines.
TEST(KORBodyHLRPlaneViewTest, BoxSeenAlongItsDiagonalShowsNineEdgesWhole)
{
  const double a = 1., b = 2., c = 3.;
  for (const HLRViewFrame& frame : HLRViewFrames())
    for (KOR3DViewpoint::Projection projection : {KOR3DViewpoint::Parallel, KOR3DViewpoint::Conic})
      for (int form : {0, 1})
    {
      SCOPED_TRACE(testing::Message() << frame.name << " projection " << projection << " curve form " << form);
      KORBRepFactory factory;
      HLRViewBody box(KORBRepMakers::MakeBox(factory, KORMathPoint(0., 0., 0.), a, b, c));
      KORBodyHLRPlaneView view;
      view.SetCurveForm(form);
      KORHLROutput output;
      view.SetOutput(&output);
      view.AddRepresentation(box.get(), frame.placement.data());
      KOR3DViewpoint viewpoint(frame.World(a / 2. + 20., b / 2. + 20., c / 2. + 20.),
                               frame.World(a / 2., b / 2., c / 2.), projection);
      view.SetViewPoint(&viewpoint);
      for (int run = 0; run < 2; ++run)
      {
        SCOPED_TRACE(testing::Message() << "computation " << run);
        output.Clear();
        view.ComputeHLR();
        ASSERT_NE(view.GetComputer(), nullptr);
        EXPECT_EQ(view.GetComputer()->GetProjection(), projection == KOR3DViewpoint::Conic ? 1 : 0);
        EXPECT_EQ(view.GetBodyIdentifiers(), std::vector<long>{1});
        EXPECT_EQ(output.GetRepresentationCount(), 1);
        EXPECT_TRUE(output.GetFailures().empty());
        double visible = 0.;
        int hidden = 0;
        for (const KORBRepEdge* edge : box->GetEdges())
        {
          const KORMathPoint p0 = edge->GetBRepVertex(1)->GetPoint(), p1 = edge->GetBRepVertex(-1)->GetPoint();
          const bool far = p0.DistanceTo(KORMathPoint(0., 0., 0.)) < 1e-12 || p1.DistanceTo(KORMathPoint(0., 0., 0.)) < 1e-12;
          hidden += far;
          visible += far ? 0. : p0.DistanceTo(p1);
          HLRExpectSpans(HLRCovered(output, 0, frame, p0, p1), far ? HLRSpans{} : HLRSpans{{0., 1.}}, p0.DistanceTo(p1));
        }
        EXPECT_EQ(hidden, 3);
        EXPECT_NEAR(HLROutputLength(output, 0), visible, 1e-4);
      }
    }
}

// A small box behind a large one, both placed by the same frame, seen in parallel along (0.1, 0.2, -1)
// of the frame. The large box [1, 3] x [0, 5] x [0, 1] projects (along the view onto z = 0) over
// x in [1, 3.1] wherever its outline spans the small box's edges; a point of height z moves by 0.1 z
// in x, so the small box [0, 4] x [1, 2] x [-3, -2]'s edges along x are cut at x = 1 - 0.1 z and
// 3.1 - 0.1 z. Its edge y = 2, z = -3 lies behind its own top face. Segments and curves alike.
TEST(KORBodyHLRPlaneViewTest, BoxBehindAnotherIsCutWhereTheFrontOutlineCrossesIt)
{
  struct Case
  {
    double y, z;
    HLRSpans visible; // along x in [0, 4], as fractions
  };
  const std::vector<Case> cases = {
    {1., -2., {{0., 1.2 / 4.}, {3.3 / 4., 1.}}},
    {2., -2., {{0., 1.2 / 4.}, {3.3 / 4., 1.}}},
    {1., -3., {{0., 1.3 / 4.}, {3.4 / 4., 1.}}},
    {2., -3., {}},
  };
  for (const HLRViewFrame& frame : HLRViewFrames())
    for (int form : {0, 1})
  {
    SCOPED_TRACE(testing::Message() << frame.name << " curve form " << form);
    KORBRepFactory factory;
    HLRViewBody front(KORBRepMakers::MakeBox(factory, KORMathPoint(1., 0., 0.), 2., 5., 1.));
    HLRViewBody back(KORBRepMakers::MakeBox(factory, KORMathPoint(0., 1., -3.), 4., 1., 1.));
    KORBodyHLRPlaneView view;
    view.SetCurveForm(form);
    KORHLROutput output;
    view.SetOutput(&output);
    view.AddRepresentation(front.get(), frame.placement.data());
    const int behind = view.AddRepresentation(back.get(), frame.placement.data());
    KOR3DViewpoint viewpoint(frame.World(2. - 5., 2.5 - 10., -1. + 50.), frame.World(2., 2.5, -1.));
    view.SetViewPoint(&viewpoint);
    view.ComputeHLR();
    EXPECT_TRUE(output.GetFailures().empty());
    for (const Case& row : cases)
    {
      SCOPED_TRACE(testing::Message() << "edge y " << row.y << " z " << row.z);
      HLRExpectSpans(HLRCovered(output, behind, frame, KORMathPoint(0., row.y, row.z), KORMathPoint(4., row.y, row.z)),
                     row.visible, 4.);
    }
  }
}

// A cylinder of radius 1.5 and height 2 on the frame's z axis, seen from above and aside, in the
// curve form. A point of its base circle at angle p is seen when its ray to the eye leaves the
// cylinder: for an eye at (E cos s, E sin s, z), cos(p - s) >= r / E (central); looking from there
// at the base centre, cos(p - s) >= 0 (parallel). So the base circle is
// drawn on [s - t, s + t] with t = acos(r / E) or pi / 2, the top circle whole, the seam (at angle 0)
// when it lies inside that range; every point drawn lies on its circle.
TEST(KORBodyHLRPlaneViewTest, CylinderCirclesAreCutAtTheSilhouette)
{
  const double r = 1.5, h = 2., pi = std::numbers::pi;
  struct Eye
  {
    double x, y, z;
  };
  for (const HLRViewFrame& frame : HLRViewFrames())
    for (KOR3DViewpoint::Projection projection : {KOR3DViewpoint::Parallel, KOR3DViewpoint::Conic})
      for (const Eye& eye : {Eye{-3., 5., 6.}, Eye{4., -1., 5.}})
      {
        SCOPED_TRACE(testing::Message() << frame.name << " projection " << projection << " eye " << eye.x << " "
                                        << eye.y << " " << eye.z);
        KORBRepFactory factory;
        HLRViewBody cylinder(KORBRepMakers::MakeCylinder(factory, KORMathPoint(0., 0., 0.), r, h));
        KORBodyHLRPlaneView view;
        view.SetCurveForm(1);
        KORHLROutput output;
        view.SetOutput(&output);
        view.AddRepresentation(cylinder.get(), frame.placement.data());
        KOR3DViewpoint viewpoint(frame.World(eye.x, eye.y, eye.z), frame.World(0., 0., 0.), projection);
        view.SetViewPoint(&viewpoint);
        view.ComputeHLR();
        ASSERT_TRUE(output.GetFailures().empty());
        const double toward = std::atan2(eye.y, eye.x);
        const double half = projection == KOR3DViewpoint::Conic ? std::acos(r / std::hypot(eye.x, eye.y)) : pi / 2.;

        // Each circle's drawn arcs as (start angle, turn), and whether the seam was drawn.
        std::vector<std::pair<double, double>> arcs[2];
        double seam = 0.;
        for (const KORHLROutput::Polyline& polyline : output.GetPolylines())
        {
          ASSERT_EQ(polyline.representation, 0);
          const std::vector<float>& p = polyline.points;
          std::vector<KORMathPoint> local;
          for (size_t k = 0; k + 2 < p.size(); k += 3)
            local.push_back(frame.back * KORMathPoint(p[k], p[k + 1], p[k + 2]));
          ASSERT_GE(local.size(), 2u);
          if (local.size() == 2 && std::fabs(local[0].GetZ() - local[1].GetZ()) > 1e-5)
          {
            for (const KORMathPoint& point : local)
            {
              EXPECT_NEAR(point.GetX(), r, 1e-5);
              EXPECT_NEAR(point.GetY(), 0., 1e-5);
            }
            seam += local.front().DistanceTo(local.back());
            continue;
          }
          const int top = local.front().GetZ() > h / 2. ? 1 : 0;
          double turn = 0.;
          for (size_t k = 0; k < local.size(); ++k)
          {
            EXPECT_NEAR(local[k].GetZ(), top * h, 1e-5);
            EXPECT_NEAR(std::hypot(local[k].GetX(), local[k].GetY()), r, 1e-5);
            if (k > 0)
              turn += std::remainder(std::atan2(local[k].GetY(), local[k].GetX()) -
                                       std::atan2(local[k - 1].GetY(), local[k - 1].GetX()),
                                     2. * pi);
          }
          const double start = std::atan2(local.front().GetY(), local.front().GetX());
          arcs[top].push_back(turn >= 0. ? std::make_pair(start, turn) : std::make_pair(start + turn, -turn));
        }
        // The ends of arcs that no other arc continues, as angles in [0, 2 pi).
        const auto open = [&](const std::vector<std::pair<double, double>>& iArcs, std::vector<double>& oStarts,
                              std::vector<double>& oEnds, double& oTurn) {
          const auto same = [&](double u, double v) { return std::fabs(std::remainder(u - v, 2. * pi)) < 1e-5; };
          const auto wrap = [&](double u) { return u - 2. * pi * std::floor(u / (2. * pi)); };
          oTurn = 0.;
          for (const auto& arc : iArcs)
          {
            const double start = arc.first;
            oTurn += arc.second;
            const double end = start + arc.second;
            const auto endsAt = [&](const auto& o) { return same(o.first + o.second, start); };
            if (std::none_of(iArcs.begin(), iArcs.end(), endsAt))
              oStarts.push_back(wrap(start));
            if (std::none_of(iArcs.begin(), iArcs.end(), [&](const auto& o) { return same(o.first, end); }))
              oEnds.push_back(wrap(end));
          }
        };
        std::vector<double> starts, ends;
        double turn = 0.;
        open(arcs[0], starts, ends, turn);
        EXPECT_NEAR(turn, 2. * half, 1e-5);
        ASSERT_EQ(starts.size(), 1u);
        ASSERT_EQ(ends.size(), 1u);
        EXPECT_NEAR(std::remainder(starts[0] - (toward - half), 2. * pi), 0., 1e-5);
        EXPECT_NEAR(std::remainder(ends[0] - (toward + half), 2. * pi), 0., 1e-5);
        starts.clear();
        ends.clear();
        open(arcs[1], starts, ends, turn);
        EXPECT_NEAR(turn, 2. * pi, 1e-5);
        EXPECT_TRUE(starts.empty() && ends.empty());
        EXPECT_NEAR(seam, std::cos(toward) > std::cos(half) ? h : 0., 1e-5);
      }
}

// Objects the computer cannot take (an edge, a legacy solid, a body placed by no-numbers) are each
// reported once, with no line; a representation of no object is skipped silently; the box after
// them is output whole, as segments and as curves. A view of nothing outputs nothing.
TEST(KORBodyHLRPlaneViewTest, InputErrorsAreReportedPerRepresentationAndTheNextIsOutput)
{
  KOROlvModelBuilder builder;
  const int solid = builder.Solid({builder.Box({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 1})}, {});
  KORBaseUnknown* legacy = KOROlvModel::Instance().GetBoundObject(solid);
  ASSERT_NE(legacy, nullptr);
  KORBRepFactory factory;
  HLRViewBody box(KORBRepMakers::MakeBox(factory, KORMathPoint(0., 0., 0.), 1., 2., 3.));
  for (int form : {0, 1})
  {
    SCOPED_TRACE(testing::Message() << "curve form " << form);
    KORBodyHLRPlaneView view;
    view.SetCurveForm(form);
    KORHLROutput output;
    view.SetOutput(&output);
    std::array<float, 16> unplaced{1.f, 0.f, 0.f, 0.f, 0.f, 1.f, 0.f, 0.f, 0.f, 0.f, 1.f, 0.f, NAN, 0.f, 0.f, 1.f};
    view.AddRepresentation(box->GetEdges()[0]);
    view.AddRepresentation(nullptr);
    view.AddRepresentation(legacy);
    view.AddRepresentation(box.get(), unplaced.data());
    const int good = view.AddRepresentation(box.get());
    KOR3DViewpoint viewpoint({20.5f, 21.f, 21.5f}, {0.5f, 1.f, 1.5f});
    view.SetViewPoint(&viewpoint);
    view.ComputeHLR();
    EXPECT_EQ(output.GetRepresentationCount(), 5);
    EXPECT_EQ(output.GetFailures(), (std::vector<int>{0, 2, 3}));
    ASSERT_FALSE(output.GetPolylines().empty());
    for (const KORHLROutput::Polyline& polyline : output.GetPolylines())
    {
      EXPECT_EQ(polyline.representation, good);
      EXPECT_TRUE(std::all_of(polyline.points.begin(), polyline.points.end(), [](float v) { return std::isfinite(v); }));
    }
    EXPECT_NEAR(HLROutputLength(output, good), 2. * (1. + 2. + 3.) + 1. + 2. + 3., 1e-4);
  }
  KORBodyHLRPlaneView empty;
  KORHLROutput output;
  empty.SetOutput(&output);
  empty.ComputeHLR();
  EXPECT_EQ(output.GetRepresentationCount(), 0);
  EXPECT_TRUE(output.GetPolylines().empty());
  EXPECT_TRUE(output.GetFailures().empty());
}

// B-rep bodies and the legacy element types that may carry solids hand out body views; other legacy
// elements and cells do not.
TEST(KORBodyHLRPlaneViewTest, BodiesAndLegacySolidTypesServeThePlaneView)
{
  KORBRepFactory factory;
  HLRViewBody box(KORBRepMakers::MakeBox(factory, KORMathPoint(0., 0., 0.), 1., 1., 1.));
  const KORDictionary& dictionary = KORDictionary::Instance();
  for (const char* lateType : {"KORMKBody", "KOR_5_1", "KOR_5_2", "KOR_6_1", "KOR_7_1", "KOR_17_1", "KOR_17_2",
                               "KOR_18_1", "KOR_18_2", "KOR_63_2", "KOR_63_3", "KOR_63_4", "KOR_63_5", "KOR_64_1",
                               "KOR__253_52", "KORKORSOLCR_254_0", "KORKORSOLCR_254_1", "KOR_1_1", "KORMKFace"})
  {
    SCOPED_TRACE(lateType);
    const bool served = std::string(lateType) != "KOR_1_1" && std::string(lateType) != "KORMKFace";
    KORIHLRPlaneView* planeView = nullptr;
    const HRESULT answer =
      dictionary.QueryLateType(lateType, box.get(), IID_KORIHLRPlaneView, reinterpret_cast<void**>(&planeView));
    ASSERT_EQ(SUCCEEDED(answer) && planeView, served);
    if (!served)
      continue;
    std::unique_ptr<KORHLRPlaneView> view(planeView->CreateHLRPlaneView());
    planeView->Release();
    EXPECT_NE(dynamic_cast<KORBodyHLRPlaneView*>(view.get()), nullptr);
  }

  KOROlvModelBuilder builder;
  const int solid = builder.Solid({builder.Box({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 1})}, {});
  const int point = builder.Point({1, 2, 3});
  EXPECT_EQ(KORVABindInterface(point, IID_KORIHLRPlaneView, 1), nullptr);
  auto* fromSolid = static_cast<KORIHLRPlaneView*>(KORVABindInterface(solid, IID_KORIHLRPlaneView, 1));
  ASSERT_NE(fromSolid, nullptr);
  std::unique_ptr<KORHLRPlaneView> view(fromSolid->CreateHLRPlaneView());
  fromSolid->Release();
  EXPECT_NE(dynamic_cast<KORBodyHLRPlaneView*>(view.get()), nullptr);
}
