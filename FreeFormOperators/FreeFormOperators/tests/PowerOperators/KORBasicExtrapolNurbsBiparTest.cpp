#include "KORBasicExtrapolNurbsBipar.h"

#include "KORMathDirection.h"
#include "KORRaisedId.h"
#include "PowerOperators/KORPowerTestSurface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>

namespace
{
struct ExtrapolCase
{
  const char* what;
  long degreeAcross;
  long side;
  double isoRatio; // place of the line across the patch's domain, 0 to 1
  long orientation;
  long order;
};

// The patch's domain across (iSide 0: u) and along.
void ExtrapolDomains(const KORSurface* iSurface, long iSide, double& oAcross0, double& oAcross1, double& oAlong0,
                     double& oAlong1)
{
  double u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  PowerDomain(iSurface, u0, v0, u1, v1);
  oAcross0 = iSide == 0 ? u0 : v0;
  oAcross1 = iSide == 0 ? u1 : v1;
  oAlong0 = iSide == 0 ? v0 : u0;
  oAlong1 = iSide == 0 ? v1 : u1;
}

// Point, cross derivatives (first and second) and unit normal of a surface at (across, along).
struct ExtrapolJet
{
  KORMathPoint point;
  KORMathVector cross, crossCross, normal;
};

ExtrapolJet ExtrapolJetAt(const KORSurface* iSurface, long iSide, double iAcross, double iAlong)
{
  KORSurParam param;
  iSurface->CreateParam(iSide == 0 ? iAcross : iAlong, iSide == 0 ? iAlong : iAcross, param);
  ExtrapolJet jet;
  iSurface->EvalPoint(param, jet.point);
  KORMathVector du, dv, duu, duv, dvv;
  iSurface->EvalFirstDeriv(param, du, dv);
  iSurface->EvalSecondDeriv(param, duu, duv, dvv);
  jet.cross = iSide == 0 ? du : dv;
  jet.crossCross = iSide == 0 ? duu : dvv;
  jet.normal = du ^ dv;
  jet.normal.Normalize();
  return jet;
}

// The band of a case.
std::unique_ptr<KORFrFNurbsBipar> ExtrapolBand(KORFrFNurbsBipar& ioPatch, const ExtrapolCase& iCase, double iIso,
                                               double iAlong0, double iAlong1, double iWidth)
{
  KORBasicExtrapolNurbsBipar extrapolation(&ioPatch, iCase.side, iIso, iAlong0, iAlong1, iWidth, iCase.order,
                                           iCase.orientation);
  extrapolation.Run();
  return std::unique_ptr<KORFrFNurbsBipar>(extrapolation.GetExtrapolatedNurbsBipar());
}

// The id, the diagnostic and the text parameters of the free-form input error a call raises.
std::string ExtrapolDiagnostic(const std::function<void()>& iCall)
{
  try
  {
    iCall();
  }
  catch (const KORFrFOpeInputError& error)
  {
    std::string text = std::to_string(error.GetId()) + " " + error.GetNLSDiagnostic();
    for (int k = 1; k <= error.GetStringParameterCount(); ++k)
      text += std::string(" | ") + error.GetStringParameter(k);
    return text;
  }
  return "";
}
} // namespace

// Along the line the band meets the patch, its normals agree with the patch's (order 1), and so does
// the normal curvature across (order 2); the band lies on the requested side. Lines at either end,
// inside, and in the first or last half span (where the derivatives are read on the band's side).
TEST(KORBasicExtrapolNurbsBipar, BandJoinsThePatchWithTheOrderAsked)
{
  const ExtrapolCase cases[] = {
    {"u end, G1", 3, 0, 1.0, 1, 1},          {"u end, G2", 3, 0, 1.0, 1, 2},
    {"v start, G1", 3, 1, 0.0, -1, 1},       {"v start, G2", 3, 1, 0.0, -1, 2},
    {"inner u line, G2", 3, 0, 0.55, 1, 2},  {"inner v line before, G2", 3, 1, 0.45, -1, 2},
    {"first half span, G1", 3, 0, 0.03, 1, 1}, {"first half span, G2", 3, 0, 0.03, 1, 2},
    {"last half span, G2", 3, 1, 0.97, -1, 2}, {"degree 1 across, G2", 1, 0, 1.0, 1, 2},
    {"quintic across, G2", 5, 1, 1.0, 1, 2},
  };
  for (const auto& c : cases)
  {
    KORFrFTestContainer container;
    KORFrFNurbsBipar patch = c.side == 0 ? PowerWavyForm(c.degreeAcross, 3, 3, 2, 0.6) : PowerWavyForm(3, c.degreeAcross, 2, 3, 0.6);
    KORNurbsSurface* surface = patch.ConvertToNurbsSurface(container.Factory());
    double across0 = 0, across1 = 0, along0 = 0, along1 = 0;
    ExtrapolDomains(surface, c.side, across0, across1, along0, along1);
    const double iso = across0 + c.isoRatio * (across1 - across0);
    const double from = along0 + 0.1 * (along1 - along0), to = along1 - 0.2 * (along1 - along0);
    const double width = 1.7;
    std::unique_ptr<KORFrFNurbsBipar> band = ExtrapolBand(patch, c, iso, from, to, width);
    ASSERT_NE(band, nullptr) << c.what;
    EXPECT_EQ(c.side == 0 ? band->GetDegreeU() : band->GetDegreeV(), c.order) << c.what;
    KORNurbsSurface* bandSurface = band->ConvertToNurbsSurface(container.Factory());
    // The line is the band's first row across when the band runs away from it, else its last.
    // A line in the half span next to the far end of the patch reads the derivatives on the band's
    // side, which turns the band's parameter round.
    const bool flipped = (c.orientation == 1 && c.isoRatio < 0.05) || (c.orientation == -1 && c.isoRatio > 0.95);
    const bool lineFirst = (flipped ? -c.orientation : c.orientation) == 1;
    const double lineAt = lineFirst ? 0.0 : width, farAt = lineFirst ? width : 0.0;
    for (long k = 0; k <= 40; ++k)
    {
      const double along = from + (to - from) * k / 40.0;
      const ExtrapolJet patchJet = ExtrapolJetAt(surface, c.side, iso, along);
      const ExtrapolJet bandJet = ExtrapolJetAt(bandSurface, c.side, lineAt, along);
      EXPECT_LT(bandJet.point.DistanceTo(patchJet.point), 1e-12) << c.what << " " << k;
      EXPECT_LT((bandJet.normal ^ patchJet.normal).Norm(), 1e-9) << c.what << " " << k;
      // The band leaves the line on the side asked for.
      const KORMathPoint far = ExtrapolJetAt(bandSurface, c.side, farAt, along).point;
      EXPECT_GT(c.orientation * ((far - patchJet.point) * patchJet.cross), 0.0) << c.what << " " << k;
      if (c.order == 2)
      {
        const KORMathVector& n = patchJet.normal;
        const double patchCurvature = (patchJet.crossCross * n) / patchJet.cross.SquareNorm();
        const double bandCurvature = (bandJet.crossCross * n) / bandJet.cross.SquareNorm();
        EXPECT_LT(std::fabs(bandCurvature - patchCurvature), 1e-9 * std::max(1.0, std::fabs(patchCurvature)))
          << c.what << " " << k;
      }
    }
  }
}

// A plane patch continues as the plane, without bending at order 2; at order 1 the band reaches
// width x |P0 - P1| / mean first leg beyond each boundary pole.
TEST(KORBasicExtrapolNurbsBipar, PlanePatchContinuesAsThePlane)
{
  for (const long order : {1L, 2L})
  {
    KORFrFTestContainer container;
    KORFrFNurbsBipar patch = PowerWavyForm(3, 2, 2, 3, 0.0);
    const long nu = patch.GetNumberOfCPsU(), nv = patch.GetNumberOfCPsV();
    std::vector<double> legs;
    double meanLeg = 0.0;
    for (long j = 1; j <= nv; ++j)
    {
      legs.push_back(patch.GetOneControlPoint(nu, j)->DistanceTo(*patch.GetOneControlPoint(nu - 1, j)));
      meanLeg += legs.back() / static_cast<double>(nv);
    }
    const KORMathAxis frame = KitFrame();
    const KORMathPoint origin = frame.GetOrigin();
    const KORMathVector normal = frame.GetThirdDirection();
    double u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    PowerDomain(patch.ConvertToNurbsSurface(container.Factory()), u0, v0, u1, v1);
    KORBasicExtrapolNurbsBipar extrapolation(&patch, 0, u1, v0, v1, 2.5, order, 1);
    extrapolation.Run();
    std::unique_ptr<KORFrFNurbsBipar> band(extrapolation.GetExtrapolatedNurbsBipar());
    ASSERT_NE(band, nullptr);
    KORNurbsSurface* bandSurface = band->ConvertToNurbsSurface(container.Factory());
    for (long i = 0; i <= 20; ++i)
      for (long j = 0; j <= 20; ++j)
        EXPECT_LT(std::fabs((PowerPoint(bandSurface, 2.5 * i / 20.0, v0 + (v1 - v0) * j / 20.0) - origin) * normal),
                  1e-12)
          << order;
    for (long j = 1; j <= nv; ++j)
    {
      // The band runs outwards, beyond the patch's last row.
      const KORMathVector outwards = *patch.GetOneControlPoint(patch.GetNumberOfCPsU(), j) -
                                     *patch.GetOneControlPoint(patch.GetNumberOfCPsU() - 1, j);
      EXPECT_GT((*band->GetOneControlPoint(order + 1, j) - *band->GetOneControlPoint(1, j)) * outwards, 0.0);
      if (order == 1)
      {
        EXPECT_NEAR(band->GetOneControlPoint(2, j)->DistanceTo(*band->GetOneControlPoint(1, j)),
                    2.5 * legs[static_cast<size_t>(j - 1)] / meanLeg, 1e-12);
      }
    }
  }
}

// Zero mean legs, reaches or roots would put poles that are not numbers into the band: they raise
// 0x20002 "null tangency" and no band is made.
TEST(KORBasicExtrapolNurbsBipar, NullTangencyIsRefused)
{
  const KORMathAxis frame = KitFrame();
  // Every column's last two poles across coincide: no first leg (order 1 and 2).
  KORFrFNurbsBipar noLeg = PowerWavyForm(3, 2, 2, 2);
  // Degree 2 across, three poles: the third-last pole lies square to the first leg, no reach (order 2).
  KORFrFNurbsBipar noReach = PowerWavyForm(2, 2, 1, 2);
  const long nu = noLeg.GetNumberOfCPsU();
  for (long j = 1; j <= noLeg.GetNumberOfCPsV(); ++j)
    noLeg.SetOneControlPoint(nu, j, noLeg.GetOneControlPoint(nu - 1, j));
  for (long j = 1; j <= noReach.GetNumberOfCPsV(); ++j)
  {
    const KORMathPoint p0 = frame.EvalPoint(2.0, 0.7 * j, 0.1 * j);
    const KORMathPoint p1 = frame.EvalPoint(1.0, 0.7 * j, 0.1 * j);
    const KORMathPoint p2 = frame.EvalPoint(2.0, 0.7 * j, 1.0 + 0.1 * j);
    noReach.SetOneControlPoint(3, j, &p0);
    noReach.SetOneControlPoint(2, j, &p1);
    noReach.SetOneControlPoint(1, j, &p2);
  }
  const struct
  {
    const char* what;
    KORFrFNurbsBipar* patch;
    long order;
  } cases[] = {{"no leg, G1", &noLeg, 1}, {"no leg, G2", &noLeg, 2}, {"no reach, G2", &noReach, 2}};
  for (const auto& c : cases)
  {
    KORFrFNurbsBipar patch(*c.patch);
    const double* knots = nullptr;
    patch.GetKnotVectorU()->GetKnots(knots);
    const double end = knots[patch.GetKnotVectorU()->GetNumberOfKnots() - 1];
    const double* along = nullptr;
    patch.GetKnotVectorV()->GetKnots(along);
    KORBasicExtrapolNurbsBipar extrapolation(&patch, 0, end, along[0], along[patch.GetKnotVectorV()->GetNumberOfKnots() - 1],
                                             1.0, c.order, 1);
    const std::string diagnostic = ExtrapolDiagnostic([&] { extrapolation.Run(); });
    EXPECT_EQ(diagnostic.rfind(std::to_string(0x20002), 0), 0u) << c.what << ": " << diagnostic;
    EXPECT_NE(diagnostic.find("null tangency"), std::string::npos) << c.what << ": " << diagnostic;
    EXPECT_EQ(extrapolation.GetExtrapolatedNurbsBipar(), nullptr) << c.what;
  }
}

// Orders, sides and orientations out of range name the last failing check; a null patch, values
// that are not numbers, no width and a line off the patch are refused too.
TEST(KORBasicExtrapolNurbsBipar, BadInputIsRefused)
{
  KORFrFNurbsBipar patch = PowerWavyForm(3, 3, 2, 2);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct
  {
    const char* what;
    std::function<void()> call;
    const char* text;
  } cases[] = {
    {"order", [&] { KORBasicExtrapolNurbsBipar(&patch, 0, 1.0, 0.0, 1.0, 1.0, 3, 1); }, "unexpected order"},
    {"side", [&] { KORBasicExtrapolNurbsBipar(&patch, 2, 1.0, 0.0, 1.0, 1.0, 3, 1); }, "unexpected side"},
    {"orientation", [&] { KORBasicExtrapolNurbsBipar(&patch, 2, 1.0, 0.0, 1.0, 1.0, 1, 0); }, "unexpected transition"},
    {"null patch", [&] { KORBasicExtrapolNurbsBipar(nullptr, 0, 1.0, 0.0, 1.0, 1.0, 1, 1); }, "KORFrFNurbsBipar"},
    {"NaN iso", [&] { KORBasicExtrapolNurbsBipar(&patch, 0, nan, 0.0, 1.0, 1.0, 1, 1); }, "width"},
    {"no width", [&] { KORBasicExtrapolNurbsBipar(&patch, 0, 1.0, 0.0, 1.0, 0.0, 1, 1); }, "width"},
    {"line off the patch", [&] { KORBasicExtrapolNurbsBipar(&patch, 0, 99.0, 0.0, 1.0, 1.0, 1, 1).Run(); }, "width"},
  };
  for (const auto& c : cases)
  {
    const std::string diagnostic = ExtrapolDiagnostic(c.call);
    EXPECT_EQ(diagnostic.rfind(std::to_string(0x20003), 0), 0u) << c.what << ": " << diagnostic;
    EXPECT_NE(diagnostic.find(c.text), std::string::npos) << c.what << ": " << diagnostic;
  }
}
