#include "Support/KORBSplineTruth.h"
#include "KORFreePCurveTestFixture.h"

#include "KORCloneManager.h"
#include "KORCurveBaseTOV.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORMathTransformation.h"
#include "KORMathTransformation1D.h"
#include "KORMathTransformation2D.h"
#include "KORPSpline.h"
#include "KORPSplineTOV.h"
#include "KORTransfoManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
// Points of a spline with their parameters and derivatives.
struct PSplineNodes
{
  std::vector<double> parameters = {0.0, 1.0, 2.5};
  std::vector<double> u = {0.0, 2.0, 3.0};
  std::vector<double> v = {1.0, 0.5, 2.0};
  std::vector<double> du = {1.0, 1.5, -0.5};
  std::vector<double> dv = {0.0, 1.0, 2.0};
  std::vector<double> d2u = {0.5, -1.0, 2.0};
  std::vector<double> d2v = {1.0, 0.0, -3.0};

  std::size_t Count() const { return parameters.size(); }
  // The Hermite arc from node i to node i + 1, in the arc's local parameter.
  KORBSplineTruth Arc(std::size_t i, bool iQuintic) const
  {
    return KORBSplineTruth::Hermite(KORMathPoint(u[i], v[i], 0), KORMathVector(du[i], dv[i], 0),
                                    KORMathVector(d2u[i], d2v[i], 0), KORMathPoint(u[i + 1], v[i + 1], 0),
                                    KORMathVector(du[i + 1], dv[i + 1], 0), KORMathVector(d2u[i + 1], d2v[i + 1], 0),
                                    parameters[i + 1] - parameters[i], iQuintic);
  }
};

class KORPSplineTOVTest : public KORFreePCurveTest
{
protected:
  // The cubic form: points and tangents of dimension 2.
  KORPSpline* Cubic(const PSplineNodes& iNodes, KORSurface* iSupport)
  {
    KORMathSetOfPointsNDWithVectors set(2);
    for (std::size_t i = 0; i < iNodes.Count(); ++i)
    {
      const double point[2] = {iNodes.u[i], iNodes.v[i]};
      const double tangent[2] = {iNodes.du[i], iNodes.dv[i]};
      set.AddPointWithVector(point, tangent);
    }
    return Factory()->CreatePSpline(&set, iNodes.parameters.data(), iSupport);
  }
  // The quintic form: sets of dimension 3, u at coordinate 2 and v at coordinate 0.
  struct Sets
  {
    KORMathSetOfPointsND parameters{1};
    KORMathSetOfPointsND points{3};
    KORMathSetOfPointsND tangents{3};
    KORMathSetOfPointsND seconds{3};
  };
  static Sets SetsOf(const PSplineNodes& iNodes)
  {
    Sets sets;
    for (std::size_t i = 0; i < iNodes.Count(); ++i)
    {
      sets.parameters.AddPoint(&iNodes.parameters[i]);
      const double point[3] = {iNodes.v[i], 9.0, iNodes.u[i]};
      const double tangent[3] = {iNodes.dv[i], 9.0, iNodes.du[i]};
      const double second[3] = {iNodes.d2v[i], 9.0, iNodes.d2u[i]};
      sets.points.AddPoint(point);
      sets.tangents.AddPoint(tangent);
      sets.seconds.AddPoint(second);
    }
    return sets;
  }
  KORPSpline* Quintic(const PSplineNodes& iNodes, KORSurface* iSupport)
  {
    const Sets sets = SetsOf(iNodes);
    return Factory()->CreatePSpline(&sets.parameters, &sets.points, &sets.tangents, &sets.seconds, 2, 0, iSupport);
  }
  static KORPSplineTOV* Impl(const KORBaseUnknown* iCurve) { return KORImplOf<KORPSplineTOV>(iCurve); }

  // Every arc against its Hermite truth, on the arc itself at its ends.
  static void ExpectArcs(const KORPCurve* iCurve, const PSplineNodes& iNodes, bool iQuintic, int iSamples = 6)
  {
    KORCrvLimits max;
    iCurve->GetMaxLimits(max);
    const long firstArc = max.GetLowArcNumber();
    for (std::size_t i = 0; i + 1 < iNodes.Count(); ++i)
    {
      const KORBSplineTruth truth = iNodes.Arc(i, iQuintic);
      const double h = iNodes.parameters[i + 1] - iNodes.parameters[i];
      for (int s = 0; s <= iSamples; ++s)
      {
        const double local = h * s / iSamples;
        const KORBSplineTruth::Sample expected = truth.Eval3D(local);
        const KORCrvParam param(KORParamData{local, firstArc + static_cast<long>(i)}, iCurve->GetParamReference());
        const UVSample actual = UVAt(iCurve, param);
        ExpectNearUV(actual, expected.point.GetX(), expected.point.GetY(), 1e-12);
        for (int order = 0; order < 3; ++order)
          ExpectNear2D(actual.d[order], expected.d[order].GetX(), expected.d[order].GetY(),
                       1e-10 * (expected.d[order].Norm() + 1.0));
      }
    }
  }
};
} // namespace

TEST_F(KORPSplineTOVTest, EachArcIsTheHermitePolynomialOfItsEnds)
{
  const KORMathPoint origin(1.0, 2.0, 3.0);
  const KORMathVector u(1.0, 1.0, 0.0);
  const KORMathVector v(0.0, 1.0, 2.0);
  KORPCurveTestPlane* plane = Plane(origin, u, v);
  const PSplineNodes nodes;
  for (bool quintic : {false, true})
  {
    KORPSpline* curve = quintic ? Quintic(nodes, plane->Itf()) : Cubic(nodes, plane->Itf());
    ASSERT_NE(curve, nullptr);
    EXPECT_EQ(curve->GetDegree(), quintic ? 5 : 3);
    EXPECT_EQ(curve->GetNumberOfComponent(), 2);
    ExpectArcs(curve, nodes, quintic);
    // The same values through the cached equations of the base.
    KORPSplineTOV* impl = Impl(curve);
    {
      KORCurveBaseTOV::EquationLock lock(*impl);
      const KORMathFunctionX* functions[2] = {};
      impl->GetEquationUV(1, functions[0], functions[1]);
      impl->GetEquationUV(2, functions[0], functions[1]);
      ASSERT_TRUE(impl->IsPEquationComputed(2));
      ExpectArcs(curve, nodes, quintic);
    }
    // In space: the plane's affine image of (u, v).
    for (double t : {0.0, 0.7, 1.0, 2.5})
    {
      const UVSample uv = UVAt(curve, t);
      const KORCurveSample xyz = KOREvalAt(curve, t);
      KORExpectNearPoint(xyz.point, origin + uv.u * u + uv.v * v, 1e-12);
      KORExpectNearVector(xyz.d1, uv.d[0].GetX() * u + uv.d[0].GetY() * v, 1e-11);
    }
  }
}

TEST_F(KORPSplineTOVTest, ALimitOnAnInnerPointBelongsToTheArcInside)
{
  KORPCurveTestPlane* plane = PlaneXY();
  KORPSpline* curve = Cubic(PSplineNodes(), plane->Itf());
  KORPSplineTOV* impl = Impl(curve);
  const KORCrvParamReference* reference = curve->GetParamReference();
  impl->SetLimits(KORCrvLimits(1.0, 2.5, reference));
  KORCrvParam start;
  curve->GetStartLimit(start);
  EXPECT_EQ(start.GetArcNumber(), 2);
  EXPECT_EQ(start.GetLocalParam(), 0.0);
  impl->SetLimits(KORCrvLimits(0.0, 1.0, reference));
  KORCrvParam end;
  curve->GetEndLimit(end);
  EXPECT_EQ(end.GetArcNumber(), 1);
  EXPECT_EQ(end.GetLocalParam(), 1.0);
  // The maximal limits, and refused arcs.
  KORCrvLimits max;
  curve->GetMaxLimits(max);
  EXPECT_EQ(max.GetLowParam(), 0.0);
  EXPECT_EQ(max.GetHighParam(), 2.5);
  const KORRaised raised = KORRaisedBy([&] {
    impl->SetLimits(KORCrvLimits(KORParamData{0.0, 1}, KORParamData{0.5, 3}, reference, KORNoVerification));
  });
  EXPECT_EQ(raised.id, 0x20006u);
  EXPECT_EQ(raised.text, "Arc Number");
  EXPECT_EQ(KORRaisedBy([&] { curve->GetInternalMaxLimits(0); }).id, 0x20006u);
  curve->GetEndLimit(end);
  EXPECT_EQ(end.GetParam(), 1.0);
}

TEST_F(KORPSplineTOVTest, SecondDerivativesMakeTheSplineQuintic)
{
  KORPCurveTestPlane* plane = PlaneXY();
  PSplineNodes nodes;
  KORPSpline* curve = Cubic(nodes, plane->Itf());
  // A cubic answers the second derivative of its curve: at the first point, that of the first arc.
  KORMathVector2D second;
  curve->GetOneSecondDerivative(1, second);
  const KORBSplineTruth::Sample start = nodes.Arc(0, false).Eval3D(0.0);
  ExpectNear2D(second, start.d[1].GetX(), start.d[1].GetY(), 1e-12);
  EXPECT_NE(DumpOf(curve).find("Interpolation Degree           = 3"), std::string::npos);

  // Made quintic with the cubic's second derivatives, then one of them changed.
  std::vector<KORMathVector2D> cubicSeconds(3);
  for (long rank = 1; rank <= 3; ++rank)
    curve->GetOneSecondDerivative(rank, cubicSeconds[static_cast<std::size_t>(rank - 1)]);
  KORMathVector2D changed;
  changed.SetCoord(4.0, -2.0);
  curve->SetOneSecondDerivative(2, changed);
  EXPECT_EQ(curve->GetDegree(), 5);
  EXPECT_NE(DumpOf(curve).find("Interpolation Degree           = 5"), std::string::npos);
  for (std::size_t i = 0; i < 3; ++i)
  {
    nodes.d2u[i] = cubicSeconds[i].GetX();
    nodes.d2v[i] = cubicSeconds[i].GetY();
  }
  nodes.d2u[1] = 4.0;
  nodes.d2v[1] = -2.0;
  ExpectArcs(curve, nodes, true);
  curve->GetOneSecondDerivative(2, second);
  ExpectNear2D(second, 4.0, -2.0, 0.0);

  // The other accessors.
  KORSurParam point;
  point.SetParam(7.0, 8.0, plane->GetParamReference());
  curve->SetOnePoint(3, point);
  KORMathVector2D tangent;
  tangent.SetCoord(0.0, -1.0);
  curve->SetOneTangent(1, tangent);
  curve->SetOneParameter(3, 3.0);
  nodes.u[2] = 7.0;
  nodes.v[2] = 8.0;
  nodes.du[0] = 0.0;
  nodes.dv[0] = -1.0;
  nodes.parameters[2] = 3.0;
  ExpectArcs(curve, nodes, true);
  EXPECT_EQ(curve->GetOneParameter(3), 3.0);
  // Parameters stay increasing.
  EXPECT_NE(KORRaisedBy([&] { curve->SetOneParameter(2, 5.0); }).id, 0u);
  EXPECT_EQ(curve->GetOneParameter(2), 1.0);
  EXPECT_EQ(KORRaisedBy([&] { curve->GetOnePoint(4, point); }).id, 0x20006u);
}

TEST_F(KORPSplineTOVTest, PointsAreInsertedOnlyBetweenTheirNeighbours)
{
  KORPCurveTestPlane* plane = PlaneXY();
  PSplineNodes nodes;
  const double point[3] = {5.0, 9.0, 1.0};
  const double first[3] = {0.0, 9.0, 1.0};
  const double second[3] = {1.0, 9.0, 0.0};
  // u at coordinate 2, v at coordinate 0.
  KORPSpline* cubic = Cubic(nodes, plane->Itf());
  EXPECT_EQ(cubic->AddOnePoint(1, 0.5, point, first, second, 2, 0), 0);
  KORPSpline* curve = Quintic(nodes, plane->Itf());
  const struct
  {
    long index;
    double parameter;
  } refused[] = {{1, 1.0}, {1, 1.5}, {0, 0.0}, {3, 2.0}, {2, 0.5}};
  for (const auto& r : refused)
    EXPECT_EQ(curve->AddOnePoint(r.index, r.parameter, point, first, second, 2, 0), 0) << r.index;
  EXPECT_EQ(curve->GetNumberOfPoints(), 3);
  ExpectArcs(curve, nodes, true, 3);

  EXPECT_EQ(curve->AddOnePoint(1, 0.5, point, first, second, 2, 0), 1);
  EXPECT_EQ(curve->AddOnePoint(4, 3.0, point, first, second, 2, 0), 1);
  for (std::vector<double>* values : {&nodes.parameters, &nodes.u, &nodes.v, &nodes.du, &nodes.dv, &nodes.d2u,
                                      &nodes.d2v})
    values->insert(values->begin() + 1, 0.0);
  const double inserted[7] = {0.5, 1.0, 5.0, 1.0, 0.0, 0.0, 1.0};
  const double appended[7] = {3.0, 1.0, 5.0, 1.0, 0.0, 0.0, 1.0};
  std::vector<double>* columns[7] = {&nodes.parameters, &nodes.u, &nodes.v, &nodes.du, &nodes.dv, &nodes.d2u,
                                     &nodes.d2v};
  for (int c = 0; c < 7; ++c)
  {
    (*columns[c])[1] = inserted[c];
    columns[c]->push_back(appended[c]);
  }
  EXPECT_EQ(curve->GetNumberOfPoints(), 5);
  ExpectArcs(curve, nodes, true);
  double low = 0.0;
  double high = 0.0;
  GlobalLimits(curve, low, high);
  EXPECT_EQ(high, 3.0);
}

TEST_F(KORPSplineTOVTest, ExtrapolationAddsArcsBeforeOrAfter)
{
  KORPCurveTestPlane* plane = PlaneXY();
  PSplineNodes nodes;
  KORPSpline* curve = Cubic(nodes, plane->Itf());
  std::vector<KORMathVector2D> cubicSeconds(3);
  for (long rank = 1; rank <= 3; ++rank)
    curve->GetOneSecondDerivative(rank, cubicSeconds[static_cast<std::size_t>(rank - 1)]);
  // Three new nodes before the start, the last at the first parameter: its values are not taken.
  PSplineNodes before;
  before.parameters = {-2.0, -1.0, 0.0};
  before.u = {-3.0, -1.0, 99.0};
  before.v = {0.0, 2.0, 99.0};
  const Sets sets = SetsOf(before);
  Impl(curve)->Extrapol(&sets.parameters, &sets.points, &sets.tangents, &sets.seconds, 2, 0);
  EXPECT_EQ(curve->GetDegree(), 5);
  EXPECT_EQ(curve->GetNumberOfComponent(), 4);
  KORCrvLimits max;
  curve->GetMaxLimits(max);
  EXPECT_EQ(max.GetStartParam().GetArcNumber(), -1);
  EXPECT_EQ(max.GetLowParam(), -2.0);
  PSplineNodes all;
  for (std::vector<double> PSplineNodes::*column : {&PSplineNodes::parameters, &PSplineNodes::u, &PSplineNodes::v,
                                                    &PSplineNodes::du, &PSplineNodes::dv, &PSplineNodes::d2u,
                                                    &PSplineNodes::d2v})
  {
    all.*column = before.*column;
    (all.*column).pop_back();
    (all.*column).insert((all.*column).end(), (nodes.*column).begin(), (nodes.*column).end());
  }
  for (std::size_t i = 0; i < 3; ++i)
  {
    all.d2u[i + 2] = cubicSeconds[i].GetX();
    all.d2v[i + 2] = cubicSeconds[i].GetY();
  }
  ExpectArcs(curve, all, true, 3);

  // PSplineNodes that touch neither end are refused, the spline unchanged.
  before.parameters = {5.0, 6.0, 7.0};
  const Sets far = SetsOf(before);
  const KORRaised raised =
    KORRaisedBy([&] { Impl(curve)->Extrapol(&far.parameters, &far.points, &far.tangents, &far.seconds, 2, 0); });
  EXPECT_EQ(raised.id, 0x20008u);
  EXPECT_EQ(raised.text, "KORPSpline::Extrapol");
  EXPECT_EQ(curve->GetNumberOfPoints(), 5);
}

TEST_F(KORPSplineTOVTest, CreationChecksItsSets)
{
  KORPCurveTestPlane* plane = PlaneXY();
  const long count = ObjectCount();
  PSplineNodes one;
  for (std::vector<double>* values : {&one.parameters, &one.u, &one.v, &one.du, &one.dv, &one.d2u, &one.d2v})
    values->resize(1);
  const Sets sets = SetsOf(PSplineNodes());
  KORMathSetOfPointsND wideParameters(2);
  for (double t : {0.0, 1.0, 2.5})
  {
    const double value[2] = {t, 0.0};
    wideParameters.AddPoint(value);
  }
  KORMathSetOfPointsND shorter(3);
  shorter.AddPoint(sets.points.GetPoint(0));
  const struct
  {
    const char* name;
    std::function<void()> create;
    unsigned int id;
    const char* text;
  } cases[] = {
    {"no support", [&] { Cubic(PSplineNodes(), nullptr); }, 0x20001u, "Surface pointer"},
    {"no support, quintic", [&] { Quintic(PSplineNodes(), nullptr); }, 0x20001u, "Surface pointer"},
    {"one point", [&] { Cubic(one, plane->Itf()); }, 0x20002u, "KORPSplineTOV"},
    {"one parameter", [&] { Quintic(one, plane->Itf()); }, 0x20002u, "KORPSpline"},
    {"parameters of dimension 2",
     [&] {
       Factory()->CreatePSpline(&wideParameters, &sets.points, &sets.tangents, &sets.seconds, 2, 0, plane->Itf());
     },
     0x20002u, "KORPSpline"},
    {"sets of differing counts",
     [&] { Factory()->CreatePSpline(&sets.parameters, &sets.points, &shorter, &sets.seconds, 2, 0, plane->Itf()); },
     0x20002u, "KORPSpline"},
    {"coordinate outside the sets",
     [&] {
       Factory()->CreatePSpline(&sets.parameters, &sets.points, &sets.tangents, &sets.seconds, 3, 0, plane->Itf());
     },
     0x20006u, "Coordinate index"},
  };
  for (const auto& c : cases)
  {
    const KORRaised raised = KORRaisedBy(c.create);
    EXPECT_EQ(raised.id, c.id) << c.name;
    EXPECT_EQ(raised.text, c.text) << c.name;
  }
  EXPECT_EQ(ObjectCount(), count);
}

TEST_F(KORPSplineTOVTest, TransformedMovedAndClonedSplines)
{
  KORPCurveTestPlane* plane = PlaneXY();
  PSplineNodes nodes;
  KORPSpline* curve = Quintic(nodes, plane->Itf());
  ExpectBoxHoldsSamples(curve, 100);
  // (u, v) -> (2 - v, u + 1): points move, tangents and second derivatives turn.
  KORMathTransformation2D turn;
  const double coefficients[6] = {0.0, 1.0, -1.0, 0.0, 2.0, 1.0};
  turn.SetCoef(coefficients);
  KORMathTransformation1D parameter;
  parameter.SetCoef(3.0, 3.0);
  Impl(curve)->ApplyTransformation2D(turn, &parameter);
  double mapping[2] = {};
  parameter.GetCoef(mapping);
  EXPECT_EQ(mapping[0], 1.0);
  EXPECT_EQ(mapping[1], 0.0);
  PSplineNodes turned = nodes;
  for (std::size_t i = 0; i < nodes.Count(); ++i)
  {
    turned.u[i] = 2.0 - nodes.v[i];
    turned.v[i] = nodes.u[i] + 1.0;
    turned.du[i] = -nodes.dv[i];
    turned.dv[i] = nodes.du[i];
    turned.d2u[i] = -nodes.d2v[i];
    turned.d2v[i] = nodes.d2u[i];
  }
  ExpectArcs(curve, turned, true);

  KORCloneManager cloner(Factory(), KORCloneManager::KORCloneShareInvariant);
  cloner.Add(curve, nullptr);
  cloner.Run();
  auto* copy = dynamic_cast<KORPSpline*>(cloner.ReadImage(curve));
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(copy, curve);

  KORMathTransformation shift(KORMathVector(1.0, -2.0, 0.0));
  KORMathPoint before[3];
  for (int i = 0; i < 3; ++i)
    before[i] = KOREvalAt(curve, 0.25 + i).point;
  KORTransfoManager manager(shift, Factory(), KORTransfoManager::KORTransfoShareInvariant);
  manager.Add(curve, nullptr);
  manager.Run();
  auto* image = dynamic_cast<KORPCurve*>(manager.ReadImage(curve));
  ASSERT_NE(image, nullptr);
  for (int i = 0; i < 3; ++i)
    KORExpectNearPoint(KOREvalAt(image, 0.25 + i).point, shift.Apply(before[i]), 1e-12);
  // The copy keeps its own arrays.
  ExpectArcs(copy, turned, true, 3);
}

TEST_F(KORPSplineTOVTest, ARecordReadsBackAndADamagedOneIsRefused)
{
  KORPlane* plane = RealPlane();
  ASSERT_NE(plane, nullptr);
  KORPSpline* curve = Quintic(PSplineNodes(), plane);
  Impl(curve)->SetLimits(KORCrvLimits(0.5, 2.0, curve->GetParamReference()));
  const KORTOVBytes bytes = KORTOVWriteRoot(_root);
  unsigned int error = 1;
  KORRootContainerTOV* copy = ReadInto(bytes, error);
  ASSERT_EQ(error, 0u);
  auto* read = Found<KORPSpline>(copy, curve);
  ASSERT_NE(read, nullptr);
  const std::string dump = DumpOf(curve);
  EXPECT_EQ(DumpOf(read), dump);
  EXPECT_EQ(dump.rfind(" Dump PSpline values :\n -------------------- \n  Is on Surface = ", 0), 0u) << dump;
  EXPECT_NE(dump.find("\n ---- Point number 2\n      u = 2\n      v = 0.5\n      du = 1.5\n      dv = 1\n"
                      "      d2u = -1\n      d2v = 0\n"),
            std::string::npos)
    << dump;
  EXPECT_NE(dump.find("\n Start  = 0.5 End    = 2\n"), std::string::npos) << dump;
  for (double t : {0.5, 1.0, 1.7, 2.0})
  {
    const UVSample expected = UVAt(curve, t);
    const UVSample actual = UVAt(read, t);
    EXPECT_EQ(actual.u, expected.u);
    EXPECT_EQ(actual.v, expected.v);
  }
  // Links, knot vector (5 longs, 3 knots, 3 multiplicities), n and offset, three arrays of 6
  // doubles with their flag, two limits.
  const std::size_t record = RecordOfTag(bytes, curve->GetPersistentTag());
  ASSERT_NE(record, 0u);
  EXPECT_EQ(KORTOVReadU32(bytes, record - 21 + 12), 8u + 20 + 24 + 12 + 4 + 48 + 48 + 2 + 48 + 16);

  KORTOVBytes damaged = bytes;
  KORTOVPatchU32(damaged, record, 0);
  EXPECT_EQ(KORRaisedBy([&] { ReadInto(damaged, error); }).key, "GeoObIntInvalidParameterValue");
}

TEST_F(KORPSplineTOVTest, TheCubicCreationIsRecordedAsOneItem)
{
  KORPCurveTestPlane* plane = PlaneXY();
  const std::string log = KORLogBookText([&] {
    Cubic(PSplineNodes(), plane->Itf());
    // The item is closed after the creation: the log book is idle again.
    EXPECT_EQ(KORTOVLogBook::GetStatus(), 0);
  });
  EXPECT_NE(log.find("->CreatePSpline(&"), std::string::npos) << log;

  // Inside an open item the creation writes nothing and leaves the item open.
  const std::string inner = KORLogBookText([&] {
    ASSERT_EQ(KORTOVLogBook::BeginItem(), 1);
    Cubic(PSplineNodes(), plane->Itf());
    EXPECT_EQ(KORTOVLogBook::GetStatus(), 1);
    KORTOVJournalList* report = nullptr;
    KORTOVLogBook::CloseItem(report);
  });
  EXPECT_EQ(inner.find("CreatePSpline"), std::string::npos) << inner;
}
