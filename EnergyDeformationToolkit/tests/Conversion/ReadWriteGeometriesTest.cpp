#include "DMJournal.h"
#include "DS_bspline_basis_func.h"
#include "DS_circ_curve_pfunc.h"
#include "DS_pfunc.h"
#include "KORCrvEvalCommand.h"
#include "KORCrvParam.h"
#include "KORChildProcess.h"
#include "KORGeoFactory.h"
#include "KORKnotVector.h"
#include "KORMathGridOfPoints.h"
#include "KORMathPoint.h"
#include "KORMathSetOfPoints.h"
#include "KORMathVector.h"
#include "KORNurbsCurve.h"
#include "KORNurbsSurface.h"
#include "KORPLine.h"
#include "KORPNurbs.h"
#include "KORParameterizationOption.h"
#include "KORPlane.h"
#include "KORSurParam.h"
#include "KORTOVEntryPoints.h"
#include "KORTOVMode.h"
#include "KORUniqueTempFile.h"
#include "ReadWriteGeometries.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

namespace
{
// A container for one test.
struct ConversionContainer
{
  ConversionContainer() : factory(KORCreateTOVContainer(0.001)) {}
  ~ConversionContainer() { KORCloseTOVContainer(factory); }
  ConversionContainer(const ConversionContainer&) = delete;
  ConversionContainer& operator=(const ConversionContainer&) = delete;
  KORGeoFactory* factory;
};

// Clamped cubic over 0, 1, 2 (multiplicities 4, 1, 4: 5 poles), shifted off 0 when asked.
KORKnotVector conversionKnots(double shift = 0.0, long periodic = 0)
{
  const double knots[] = {shift, shift + 1.0, shift + 2.0};
  const long mult[] = {4, 1, 4};
  return KORKnotVector(3, periodic, 3, knots, mult);
}

KORMathPoint conversionPole(int i, int j = 0)
{
  return KORMathPoint(4.0 + 0.9 * i - 0.3 * j + 0.2 * std::sin(1.7 * i + j), -2.0 + 0.4 * i + 0.8 * j,
                      3.0 + std::cos(0.8 * i - 1.1 * j));
}

double conversionDistance(const KORMathPoint& p, const double* q)
{
  return std::hypot(p.GetX() - q[0], p.GetY() - q[1], p.GetZ() - q[2]);
}

std::vector<double> conversionEval(DS_pfunc* pfunc, const std::vector<double>& pts)
{
  const int npts = static_cast<int>(pts.size()) / pfunc->domain_dim();
  std::vector<double> out(static_cast<size_t>(npts * pfunc->image_dim()));
  EXPECT_EQ(pfunc->eval(npts, pts.data(), 0, static_cast<int>(out.size()), out.data()), 0);
  return out;
}
} // namespace

TEST(ReadWriteGeometries, CurvesGoToTheKernelAndBackWithTheirKnotsPolesAndWeights)
{
  ConversionContainer container;
  const KORKnotVector knots = conversionKnots(0.5);
  KORMathSetOfPoints poles;
  for (int i = 0; i < 5; ++i)
    poles.AddPoint(conversionPole(i));
  const double weights[] = {1.0, 0.7, 1.6, 0.9, 1.2};
  for (int rational = 0; rational <= 1; ++rational)
  {
    KORNurbsCurve* curve = container.factory->CreateNurbsCurve(knots, rational, poles, rational ? weights : nullptr,
                                                               KORParameterizationAsGiven);
    std::unique_ptr<DS_pfunc> shape(ReadWriteGeometries::GetDS_pfuncFromNurbsOrPNurbs(curve, 1.0));
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->type_id(), rational ? ds_nbc : ds_bsc);
    EXPECT_EQ(shape->default_state(), 1);
    // Multiplicities 4, 1, 4 are the last copies at 2, 3, 6 of the vector without its end knots.
    auto* basis = static_cast<DS_bspline_basis_func*>(shape->get_basis(0));
    ASSERT_EQ(basis->knot_count(), 3);
    EXPECT_EQ(basis->knot_index()[0], 2);
    EXPECT_EQ(basis->knot_index()[1], 3);
    EXPECT_EQ(basis->knot_index()[2], 6);
    // The same curve: points on a dense run of parameters.
    std::vector<double> t;
    for (int k = 0; k <= 40; ++k)
      t.push_back(0.5 + 2.0 * k / 40.0);
    const std::vector<double> images = conversionEval(shape.get(), t);
    for (size_t k = 0; k < t.size(); ++k)
    {
      KORCrvParam param;
      curve->CreateParam(t[k], param);
      KORMathPoint point;
      curve->Eval(param, KORCrvEvalCommand::EvalPoint, &point, nullptr, nullptr, nullptr);
      EXPECT_LT(conversionDistance(point, &images[3 * k]), 1e-13) << t[k];
    }
    // And back: a new modeler curve with the same knots, poles and weights.
    double scale = 0.0;
    KORCurve* back = ReadWriteGeometries::GetNurbsOrPNurbsFromDS_pfunc(shape.get(), container.factory, scale);
    ASSERT_NE(back, nullptr);
    ASSERT_TRUE(back->IsAKindOf("KORNurbsCurve"));
    auto* nurbs = static_cast<KORNurbsCurve*>(back);
    EXPECT_EQ(nurbs->IsRational(), rational);
    const KORKnotVector* backKnots = back->GetKnotVector();
    ASSERT_EQ(backKnots->GetNumberOfKnots(), 3);
    for (long k = 1; k <= 3; ++k)
      EXPECT_EQ(backKnots->GetKnotMultiplicity(k), k == 2 ? 1 : 4);
    KORCrvParam start, end;
    back->GetStartLimit(start);
    back->GetEndLimit(end);
    EXPECT_NEAR(scale, 2.0 / (end.GetParam() - start.GetParam()), 1e-15);
    for (int i = 1; i <= 5; ++i)
    {
      KORMathPoint pole;
      nurbs->GetOneControlPoint(i, pole);
      double expected[3];
      poles.GetPoint(i - 1).GetCoord(expected);
      EXPECT_LT(conversionDistance(pole, expected), 1e-15);
      if (rational)
      {
        EXPECT_EQ(nurbs->GetOneWeight(i), weights[i - 1]);
      }
    }
  }
}

TEST(ReadWriteGeometries, PeriodicIsTheClosedEndConditionBothWays)
{
  ConversionContainer container;
  KORMathSetOfPoints poles;
  for (int i = 0; i < 5; ++i)
    poles.AddPoint(conversionPole(i == 4 ? 0 : i));
  KORNurbsCurve* curve = container.factory->CreateNurbsCurve(conversionKnots(0.0, 1), 0, poles, nullptr,
                                                             KORParameterizationAsGiven);
  std::unique_ptr<DS_pfunc> shape(ReadWriteGeometries::GetDS_pfuncFromNurbsOrPNurbs(curve, 1.0));
  ASSERT_NE(shape, nullptr);
  EXPECT_EQ(shape->get_end_cond(0), 2);
  double scale = 0.0;
  KORCurve* back = ReadWriteGeometries::GetNurbsOrPNurbsFromDS_pfunc(shape.get(), container.factory, scale);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->GetKnotVector()->IsPeriodic(), 1);

  // A periodic vector without full end knots has no clamped kernel description: refused, not misread.
  const double open[] = {0.0, 1.0, 2.0, 3.0, 4.0};
  const long simple[] = {1, 1, 1, 1, 1};
  KORMathSetOfPoints four;
  for (int i = 0; i < 4; ++i)
    four.AddPoint(conversionPole(i));
  KORNurbsCurve* unclamped = container.factory->CreateNurbsCurve(KORKnotVector(2, 1, 5, open, simple), 0, four,
                                                                 nullptr, KORParameterizationAsGiven);
  EXPECT_EQ(ReadWriteGeometries::GetDS_pfuncFromNurbsOrPNurbs(unclamped, 1.0), nullptr);
}

TEST(ReadWriteGeometries, ParameterPlaneCurvesAreScaledAndComeBackOnThePlane)
{
  ConversionContainer container;
  KORPlane* plane = container.factory->CreatePlane(KORMathPoint(0.0, 0.0, 0.0), KORMathPoint(1.0, 0.0, 0.0),
                                                   KORMathPoint(0.0, 1.0, 0.0));
  KORKnotVector knots = conversionKnots();
  const double uv[] = {0.1, 0.2, 0.3, 0.5, 0.4, 0.1, 0.7, 0.6, 0.9, 0.8};
  KORPNurbs* pcurve = container.factory->CreatePNurbs(knots, 0, uv, nullptr, plane, KORParameterizationAsGiven);
  std::unique_ptr<DS_pfunc> shape(ReadWriteGeometries::GetDS_pfuncFromNurbsOrPNurbs(pcurve, 3.0));
  ASSERT_NE(shape, nullptr);
  EXPECT_EQ(shape->image_dim(), 2);
  for (int i = 0; i < 10; ++i)
    EXPECT_DOUBLE_EQ(shape->dof_vec()[i], 3.0 * uv[i]);
  double scale = 0.0;
  KORCurve* back = ReadWriteGeometries::GetNurbsOrPNurbsFromDS_pfunc(shape.get(), container.factory, scale);
  ASSERT_NE(back, nullptr);
  ASSERT_TRUE(back->IsAKindOf("KORPNurbs"));
  auto* pnurbs = static_cast<KORPNurbs*>(back);
  for (int i = 1; i <= 5; ++i)
  {
    KORSurParam pole;
    pnurbs->GetOneControlPoint(i, pole);
    EXPECT_DOUBLE_EQ(pole.GetParamU(), 3.0 * uv[2 * i - 2]);
    EXPECT_DOUBLE_EQ(pole.GetParamV(), 3.0 * uv[2 * i - 1]);
  }
  // Rewritten in place: the curve keeps its support.
  KORSurface* support = pnurbs->GetSurface();
  shape->dof_vec()[0] = 0.25;
  ReadWriteGeometries::GetNurbsOrPNurbsFromDS_pfunc(shape.get(), back);
  KORSurParam first;
  pnurbs->GetOneControlPoint(1, first);
  EXPECT_EQ(first.GetParamU(), 0.25);
  EXPECT_EQ(pnurbs->GetSurface(), support);
}

TEST(ReadWriteGeometries, SurfacesRoundTripAndAWrittenBackSurfaceSurvivesSaveAndLoad)
{
  ConversionContainer container;
  const double kv[] = {-1.0, 0.0, 0.5, 1.0};
  const long mv[] = {3, 1, 2, 3};
  const KORKnotVector knotsV(2, 0, 4, kv, mv);
  const int nu = 5, nv = 6;
  KORMathGridOfPoints grid(nu, nv);
  std::vector<double> weights;
  for (int i = 0; i < nu; ++i)
    for (int j = 0; j < nv; ++j)
    {
      grid.SetPoint(conversionPole(i, j), i, j);
      weights.push_back(1.0 + 0.1 * i + 0.2 * ((i + j) % 3));
    }
  KORNurbsSurface* surface = container.factory->CreateNurbsSurface(conversionKnots(0.5), knotsV, 1, grid,
                                                                   weights.data(), KORParameterizationAsGiven);
  surface->SetMode(KORTOVMode(1));
  std::unique_ptr<DS_pfunc> shape(ReadWriteGeometries::GetDS_pfuncFromNurbsSurface(surface));
  ASSERT_NE(shape, nullptr);
  EXPECT_EQ(shape->type_id(), ds_nbs);
  // Points on a grid of the domain, off the knot lines and on them.
  std::vector<double> us, vs;
  for (int a = 0; a <= 8; ++a)
    for (int b = 0; b <= 8; ++b)
    {
      us.push_back(0.5 + 2.0 * a / 8.0);
      vs.push_back(-1.0 + 2.0 * b / 8.0);
    }
  std::vector<double> pts = us;
  pts.insert(pts.end(), vs.begin(), vs.end());
  const std::vector<double> images = conversionEval(shape.get(), pts);
  for (size_t k = 0; k < us.size(); ++k)
  {
    KORSurParam param;
    surface->CreateParam(us[k], vs[k], param);
    KORMathPoint point;
    surface->EvalPoint(param, point);
    EXPECT_LT(conversionDistance(point, &images[3 * k]), 1e-13);
  }
  // The kernel moves the shape; written back, the surface keeps its tag and its new poles survive a reload.
  const unsigned long tag = surface->GetPersistentTag();
  for (int i = 0; i < shape->dof_count() * 3; ++i)
    shape->dof_vec()[i] += 0.01 * (i % 7);
  ReadWriteGeometries::GetNurbsSurfaceFromDS_pfunc(shape.get(), surface);
  EXPECT_EQ(surface->GetPersistentTag(), tag);
  std::stringstream stream;
  KORSaveTOVContainer(container.factory, stream);
  KORGeoFactory* reloaded = KORLoadTOVContainer(stream);
  ASSERT_NE(reloaded, nullptr);
  auto* back = dynamic_cast<KORNurbsSurface*>(reloaded->FindObjectFromTag(tag));
  ASSERT_NE(back, nullptr);
  for (int i = 1; i <= nu; ++i)
    for (int j = 1; j <= nv; ++j)
    {
      KORMathPoint pole;
      back->GetOneControlPoint(i, j, pole);
      const int dof = (i - 1) * nv + (j - 1);
      EXPECT_LT(conversionDistance(pole, shape->dof_vec() + 3 * dof), 1e-15);
      EXPECT_EQ(back->GetOneWeight(i, j), weights[static_cast<size_t>(dof)]);
    }
  const KORKnotVector* backV = back->GetKnotVectorV();
  for (long k = 1; k <= 4; ++k)
    EXPECT_EQ(backV->GetKnotMultiplicity(k), mv[k - 1]);
  KORCloseTOVContainer(reloaded);
  // A new surface from the kernel shape is the same surface.
  KORNurbsSurface* made = ReadWriteGeometries::GetNurbsSurfaceFromDS_pfunc(shape.get(), container.factory);
  ASSERT_NE(made, nullptr);
  KORMathPoint corner;
  made->GetOneControlPoint(nu, 2, corner);
  EXPECT_LT(conversionDistance(corner, shape->dof_vec() + 3 * ((nu - 1) * nv + 1)), 1e-15);
}

TEST(ReadWriteGeometries, IsoLinesOvershootTheSurfaceAndOtherShapesAreNotConverted)
{
  ConversionContainer container;
  const double kv[] = {0.0, 1.0};
  const long mv[] = {3, 3};
  KORMathGridOfPoints grid(5, 3);
  for (int i = 0; i < 5; ++i)
    for (int j = 0; j < 3; ++j)
      grid.SetPoint(conversionPole(i, j), i, j);
  KORNurbsSurface* surface = container.factory->CreateNurbsSurface(conversionKnots(), KORKnotVector(2, 0, 2, kv, mv), 0,
                                                                   grid, nullptr, KORParameterizationAsGiven);
  KORPLine* line = ReadWriteGeometries::GetIsoParametricPLine(KORIsoParameterU, 0.5, surface);
  ASSERT_NE(line, nullptr);
  KORCrvParam start, end;
  line->GetStartLimit(start);
  line->GetEndLimit(end);
  KORSurParam a, b;
  line->EvalUV(start, KORCrvEvalCommand::EvalPoint, &a, nullptr, nullptr, nullptr);
  line->EvalUV(end, KORCrvEvalCommand::EvalPoint, &b, nullptr, nullptr, nullptr);
  EXPECT_NEAR(a.GetParamU(), 0.5, 1e-15);
  EXPECT_NEAR(b.GetParamU(), 0.5, 1e-15);
  EXPECT_NEAR(a.GetParamV(), -0.00001, 1e-15);
  EXPECT_NEAR(b.GetParamV(), 1.00001, 1e-15);
  KORPLine* alongU = ReadWriteGeometries::GetIsoParametricPLine(KORIsoParameterV, 0.25, surface);
  alongU->GetStartLimit(start);
  alongU->EvalUV(start, KORCrvEvalCommand::EvalPoint, &a, nullptr, nullptr, nullptr);
  EXPECT_NEAR(a.GetParamU(), -0.00002, 1e-15);
  EXPECT_NEAR(a.GetParamV(), 0.25, 1e-15);

  // A line is no NURBS curve; a circle shape has no modeler NURBS.
  EXPECT_EQ(ReadWriteGeometries::GetDS_pfuncFromNurbsOrPNurbs(line, 1.0), nullptr);
  const double axes[] = {0.0, 0.0, 1.0, 0.0, 0.0, 1.0};
  DS_circ_curve_pfunc circle(2, 4, 0, 10, axes, 0.0, 1.0);
  double scale = 7.0;
  EXPECT_EQ(ReadWriteGeometries::GetNurbsOrPNurbsFromDS_pfunc(&circle, container.factory, scale), nullptr);
  EXPECT_EQ(ReadWriteGeometries::GetNurbsSurfaceFromDS_pfunc(&circle, container.factory), nullptr);
  EXPECT_EQ(scale, 7.0);
}

// The conversions go through the toolkit's own calls: with a journal on, each shows as a top-level call that
// succeeded, in the order the conversion makes them.
TEST(ReadWriteGeometries, ConversionCallsAreJournaled)
{
  KOR_EXPECT_PASSES_IN_CHILD_PROCESS_WITHIN(KORChildHangSeconds, [] {
    const std::string path = KORUniqueTempFile("conversion-journal.txt");
    int rtn_err = -1;
    DM_journal_on(rtn_err, const_cast<char*>(path.c_str()), 0);
    ASSERT_EQ(rtn_err, 0);
    ConversionContainer container;
    KORMathSetOfPoints poles;
    for (int i = 0; i < 5; ++i)
      poles.AddPoint(conversionPole(i));
    const double weights[] = {1.0, 0.7, 1.6, 0.9, 1.2};
    KORNurbsCurve* curve = container.factory->CreateNurbsCurve(conversionKnots(0.5), 1, poles, weights,
                                                               KORParameterizationAsGiven);
    std::unique_ptr<DS_pfunc> shape(ReadWriteGeometries::GetDS_pfuncFromNurbsOrPNurbs(curve, 1.0));
    ASSERT_NE(shape, nullptr);
    double scale = 0.0;
    ASSERT_NE(ReadWriteGeometries::GetNurbsOrPNurbsFromDS_pfunc(shape.get(), container.factory, scale), nullptr);
    KORMathGridOfPoints grid(5, 5);
    for (int i = 0; i < 5; ++i)
      for (int j = 0; j < 5; ++j)
        grid.SetPoint(conversionPole(i, j), i, j);
    KORNurbsSurface* surface = container.factory->CreateNurbsSurface(conversionKnots(), conversionKnots(), 0, grid,
                                                                      nullptr, KORParameterizationAsGiven);
    std::unique_ptr<DS_pfunc> patch(ReadWriteGeometries::GetDS_pfuncFromNurbsSurface(surface));
    ASSERT_NE(patch, nullptr);
    ASSERT_NE(ReadWriteGeometries::GetNurbsSurfaceFromDS_pfunc(patch.get(), container.factory), nullptr);
    DM_journal_off(rtn_err);

    std::ifstream stream(path, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    const std::string journal = text.str();
    const char* calls[][2] = {{"DM_make_nurb_curve", "10"},     {"DM_get_pfunc_domain_min", "2"},
                              {"DM_get_pfunc_domain_max", "2"}, {"DM_get_pfunc_type_id", "1"},
                              {"DM_get_nurb_curve", "1"},       {"DM_make_bspline_surface", "17"},
                              {"DM_get_pfunc_type_id", "1"},    {"DM_get_bspline_surface", "1"}};
    size_t at = 0;
    for (const auto& call : calls)
    {
      const std::string entry = std::string("\n >>>Calling entry ") + call[0] + " with " + call[1] +
                                " input arg values : \n";
      const std::string exit = std::string(" <<<Exiting entry ") + call[0] + " with ";
      at = journal.find(entry, at);
      ASSERT_NE(at, std::string::npos) << call[0];
      at = journal.find(exit, at);
      ASSERT_NE(at, std::string::npos) << call[0];
      EXPECT_EQ(journal.compare(journal.find('\n', at) + 1, 19, "    int rtn_err = 0"), 0) << call[0];
    }
  });
}
