#include "DMCstrnInterface.h"
#include "DMJournal.h"
#include "DMLoadInterface.h"
#include "DMShapeSettingsInterface.h"
#include "DMTagInterface.h"
#include "KORChildProcess.h"
#include "KORCrvEvalCommand.h"
#include "KOREdtCstrnCrvSur.h"
#include "KOREdtCstrnPtSur.h"
#include "KOREdtLinkSurSur.h"
#include "KOREdtLoadCrvAttr.h"
#include "KOREdtLoadCrvPress.h"
#include "KOREdtLoadSurAttr.h"
#include "KOREdtLoadSurCrvSpr.h"
#include "KOREdtLoadSurPress.h"
#include "KOREdtLoadSurSpr.h"
#include "KOREdtSurZone.h"
#include "KOREnergyDeformableCurve.h"
#include "KOREnergyDeformableSurface.h"
#include "KORMathDirection2D.h"
#include "KORPLine.h"
#include "KORUniqueTempFile.h"
#include "ObjectLayerTestGeometry.h"

#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <sstream>
#include <string>

namespace
{
// The tag the kernel handed out last on the model's tree: the component made last.
int lastComponentTag(KOREnergyDeformableModel& model)
{
  int rtn = 0;
  return DM_get_tag_count(rtn, model.GetDS_dmod());
}

// The kind of what the tag names on the model's tree; -120 when nothing has it.
int tagKind(KOREnergyDeformableModel& model, int tag)
{
  int rtn = 0;
  const int kind = DM_classify_tag(rtn, model.GetDS_dmod(), tag);
  return rtn == 0 ? kind : rtn;
}

std::string componentTrace(const std::function<void()>& iRun)
{
  testing::internal::CaptureStdout();
  iRun();
  return testing::internal::GetCapturedStdout();
}

// Two root surfaces side by side, [0, 3] and [3, 6] along the frame's first axis, joined along x = 3.
struct LinkedSheets
{
  explicit LinkedSheets(ObjectLayerScene& scene)
    : leftSheet(scene.Sheet(3)), rightSheet(scene.Sheet(3, 3.0)), left(leftSheet), right(rightSheet)
  {
    leftEdge = scene.PCurve(leftSheet, 3.0, 0.0, 3.0, 3.0);
    rightEdge = scene.PCurve(rightSheet, 3.0, 0.0, 3.0, 3.0);
  }
  KORNurbsSurface* leftSheet;
  KORNurbsSurface* rightSheet;
  KOREnergyDeformableSurface left;
  KOREnergyDeformableSurface right;
  KORPNurbs* leftEdge;
  KORPNurbs* rightEdge;
};
} // namespace

TEST(KOREdtComponents, PressuresSendTheMagnitudeAndTheSignApart)
{
  ObjectLayerScene scene;
  KORNurbsSurface* sheet = scene.Sheet(3);
  KOREnergyDeformableSurface surface(sheet);
  KORSurParam a = objectLayerParam(sheet, 0.7, 1.9);
  KORSurParam b = objectLayerParam(sheet, 2.2, 2.8);
  struct Case
  {
    double gain;
    KORSurParam* first;
    KORSurParam* second;
    int negate;
  } cases[] = {{-2.0, &a, nullptr, 1}, {3.0, &a, nullptr, 0}, {-0.5, &a, &b, 1}, {1.5, nullptr, &b, 0}};
  for (const Case& c : cases)
  {
    auto* press = static_cast<KOREdtLoadSurPress*>(surface.CreateLoad(KOREdtLoadSurPressType));
    press->SetGain(c.gain);
    press->SetDomain(c.first, c.second);
    press->SetActivity(1);
    const int tag = lastComponentTag(surface);
    int rtn = 0;
    double gain = 0.0;
    int negate = -1;
    if (c.first && !c.second)
    {
      double dpt[2] = {0.0, 0.0};
      DM_get_pt_press(rtn, surface.GetDS_dmod(), tag, 0, dpt, gain, negate);
      EXPECT_EQ(dpt[0], 0.7);
      EXPECT_EQ(dpt[1], 1.9);
    }
    else
    {
      double low[2] = {0.0, 0.0}, high[2] = {0.0, 0.0};
      DM_get_dist_press(rtn, surface.GetDS_dmod(), tag, 0, low, high, gain, negate);
      // Without a first point the pressure covers the whole surface.
      EXPECT_EQ(low[0], c.first ? 0.7 : 0.0);
      EXPECT_EQ(high[1], c.first ? 2.8 : 3.0);
    }
    EXPECT_EQ(rtn, 0) << c.gain;
    EXPECT_EQ(gain, std::abs(c.gain));
    EXPECT_EQ(negate, c.negate);
  }
  // A curve pressure without a first parameter covers the whole curve, whatever the second.
  KORNurbsCurve* space = scene.Curve(4);
  KOREnergyDeformableCurve curve(space);
  auto* press = static_cast<KOREdtLoadCrvPress*>(curve.CreateLoad(KOREdtLoadCrvPressType));
  KORCrvParam t = objectLayerParam(space, 1.25);
  press->SetDomain(nullptr, &t);
  press->SetActivity(1);
  int rtn = 0;
  double low = -1.0, high = -1.0, gain = 0.0;
  int negate = -1;
  DM_get_dist_press(rtn, curve.GetDS_dmod(), lastComponentTag(curve), 0, &low, &high, gain, negate);
  EXPECT_EQ(rtn, 0);
  EXPECT_EQ(low, 0.0);
  EXPECT_EQ(high, 4.0);
}

TEST(KOREdtComponents, AnAttractorHoldsTheOppositeGainThroughAnyPointer)
{
  ObjectLayerScene scene;
  KOREnergyDeformableCurve curve(scene.Curve(4));
  KOREnergyDeformableSurface surface(scene.Sheet(3));
  KORMathPoint pole = scene.frame.At(1.0, 1.0, 2.0);
  for (KOREnergyDeformableModel* model : {static_cast<KOREnergyDeformableModel*>(&curve),
                                          static_cast<KOREnergyDeformableModel*>(&surface)})
  {
    KOREnergyDeformableLoad* load = model->CreateLoad(model == &curve ? KOREdtLoadCrvAttrType : KOREdtLoadSurAttrType);
    load->SetGain(3.0);
    if (model == &curve)
      static_cast<KOREdtLoadCrvAttr*>(load)->SetPoint(&pole, 3);
    else
      static_cast<KOREdtLoadSurAttr*>(load)->SetPoint(&pole, 3);
    load->SetActivity(1);
    const int tag = lastComponentTag(*model);
    const auto kernelGain = [&] {
      int rtn = 0, power = 0;
      double point[3] = {0.0, 0.0, 0.0}, gain = 0.0;
      DM_get_attractor(rtn, model->GetDS_dmod(), tag, point, power, gain);
      EXPECT_EQ(power, 3);
      EXPECT_EQ(point[2], pole.GetZ());
      return gain;
    };
    EXPECT_EQ(kernelGain(), -3.0);
    // Through the load base: still the opposite.
    load->SetGain(5.0);
    EXPECT_EQ(load->GetGain(), 5.0);
    EXPECT_EQ(kernelGain(), -5.0);
  }
}

TEST(KOREdtComponents, ALoadLeavesTheKernelWhenSwitchedOffAndSettersRebuildIt)
{
  ObjectLayerScene scene;
  KORNurbsSurface* sheet = scene.Sheet(3);
  KOREnergyDeformableSurface surface(sheet);
  auto* spring = static_cast<KOREdtLoadSurSpr*>(surface.CreateLoad(KOREdtLoadSurSprType));
  KORSurParam at = objectLayerParam(sheet, 1.1, 2.3);
  KORMathPoint base;
  sheet->EvalPoint(at, base);
  KORMathPoint free = base + 0.4 * scene.frame.normal;
  spring->SetSpringEnds(at, &free);
  spring->SetActivity(1);
  int tag = lastComponentTag(surface);
  EXPECT_EQ(tagKind(surface, tag), 4);
  EXPECT_NEAR(spring->GetSpringLength(), 0.4, 1e-12);

  // A new free point rebuilds the kernel spring with it.
  KORMathPoint further = base + 0.9 * scene.frame.normal;
  spring->SetSpringEnds(at, &further);
  EXPECT_EQ(tagKind(surface, tag), -120);
  tag = lastComponentTag(surface);
  int rtn = 0;
  double dpt[2], freePt[3], basePt[3], gain = 0.0;
  DM_get_spring(rtn, surface.GetDS_dmod(), tag, 0, dpt, freePt, basePt, gain);
  EXPECT_EQ(rtn, 0);
  EXPECT_LT(objectLayerDistance(KORMathPoint(freePt[0], freePt[1], freePt[2]), further), 1e-15);
  EXPECT_LT(objectLayerDistance(KORMathPoint(basePt[0], basePt[1], basePt[2]), base), 1e-12);

  spring->SetActivity(0);
  EXPECT_EQ(tagKind(surface, tag), -120);
  spring->SetActivity(1);
  EXPECT_EQ(tagKind(surface, lastComponentTag(surface)), 4);
  // Remove takes the kernel load away; the component stays listed with its settings.
  spring->Remove();
  EXPECT_EQ(tagKind(surface, lastComponentTag(surface)), -120);
  EXPECT_EQ(surface.GetNbOfLoads(), 1);
}

TEST(KOREdtComponents, ALinkSetToTwoReadsBackFiveAndTheOtherValuesRoundTrip)
{
  ObjectLayerScene scene;
  LinkedSheets sheets(scene);
  const int linkTag = lastComponentTag(sheets.left) + 1;
  KOREdtLinkSurSur* link = sheets.left.CreateLinkWith(&sheets.right, sheets.leftEdge, sheets.rightEdge);
  ASSERT_NE(link, nullptr);
  EXPECT_EQ(tagKind(sheets.left, linkTag), 16);
  EXPECT_EQ(link->GetType(), KOREdtLinkSurSurType);
  EXPECT_EQ(link->IsActive(), 1);
  EXPECT_EQ(link->GetSecondModel(), &sheets.right);
  EXPECT_EQ(link->GetOtherModel(&sheets.right), &sheets.left);
  EXPECT_EQ(link->GetOtherModel(&sheets.left), &sheets.right);
  EXPECT_EQ(sheets.left.GetNbOfSiblings(), 1);
  EXPECT_EQ(sheets.left.GetSiblingAt(0), &sheets.right);
  EXPECT_EQ(sheets.right.GetSiblingAt(0), &sheets.left);
  EXPECT_EQ(sheets.left.IsSiblingOf(&sheets.right), 1);

  KOREnergyDeformableSurface* first = &sheets.left;
  KOREnergyDeformableSurface* second = &sheets.right;
  struct Case
  {
    int value;
    KOREnergyDeformableSurface* given;
    int expected;
    KOREnergyDeformableSurface* reported; // null: left untouched
  } cases[] = {{0, first, 5, nullptr},      {1, first, 1, nullptr}, {2, first, 5, nullptr},
               {2, second, 5, nullptr},     {3, second, 3, second}, {3, first, 3, first},
               {4, second, 4, nullptr},     {7, first, 5, nullptr}};
  int rtn = 0;
  KOREnergyDeformableSurface sentinelModel(scene.Sheet(3));
  for (const Case& c : cases)
  {
    link->SetPositionBehavior(c.value, c.given);
    link->SetTangentBehavior(c.value, c.given);
    KOREnergyDeformableSurface* position = &sentinelModel;
    KOREnergyDeformableSurface* tangent = &sentinelModel;
    EXPECT_EQ(link->GetPositionBehavior(position), c.expected) << c.value;
    EXPECT_EQ(link->GetTangentBehavior(tangent), c.expected) << c.value;
    EXPECT_EQ(position, c.reported ? c.reported : &sentinelModel) << c.value;
    EXPECT_EQ(tangent, c.reported ? c.reported : &sentinelModel) << c.value;
  }
  // The kernel holds the word the setters made; switched off it holds none, switched on the word again.
  link->SetPositionBehavior(1, first);
  link->SetTangentBehavior(0, first);
  const int tag = linkTag;
  EXPECT_EQ(DM_get_cstrn_behavior(rtn, sheets.left.GetDS_dmod(), tag), 0x8 | 0x200);
  link->SetActivity(0);
  EXPECT_EQ(DM_get_cstrn_behavior(rtn, sheets.left.GetDS_dmod(), tag), 0);
  link->SetActivity(1);
  EXPECT_EQ(DM_get_cstrn_behavior(rtn, sheets.left.GetDS_dmod(), tag), 0x8 | 0x200);
}

TEST(KOREdtComponents, ASolveThroughTheModelBaseRefreshesTheLinkedSurfaces)
{
  ObjectLayerScene scene;
  LinkedSheets sheets(scene);
  KOREdtLinkSurSur* link = sheets.left.CreateLinkWith(&sheets.right, sheets.leftEdge, sheets.rightEdge);
  // Both edges follow each other.
  link->SetPositionBehavior(4, &sheets.left);
  KORMathPoint corner;
  sheets.rightSheet->GetOneControlPoint(1, 3, corner);
  // A spring on the left surface near the shared edge.
  auto* spring = static_cast<KOREdtLoadSurSpr*>(sheets.left.CreateLoad(KOREdtLoadSurSprType));
  KORSurParam at = objectLayerParam(sheets.leftSheet, 2.9, 1.5);
  KORMathPoint target = scene.frame.At(2.9, 1.5, 1.0);
  spring->SetGain(1000.0);
  spring->SetSpringEnds(at, &target);
  spring->SetActivity(1);
  const double vs[] = {0.0, 0.7, 1.5, 2.2, 3.0};
  std::vector<KORMathVector> gaps;
  const auto edgeGap = [&](double v) {
    KORMathPoint l, r;
    sheets.leftSheet->EvalPoint(objectLayerParam(sheets.leftSheet, 3.0, v), l);
    sheets.rightSheet->EvalPoint(objectLayerParam(sheets.rightSheet, 3.0, v), r);
    return l - r;
  };
  for (double v : vs)
    gaps.push_back(edgeGap(v));
  KOREnergyDeformableModel* base = &sheets.left;
  EXPECT_EQ(base->Solve(), 0);
  EXPECT_LT(objectLayerPoleGap(sheets.rightSheet, sheets.right.GetDS_dmod()), 1e-15);
  KORMathPoint moved;
  sheets.rightSheet->GetOneControlPoint(1, 3, moved);
  EXPECT_GT(objectLayerDistance(moved, corner), 0.05);
  // Both edges moved together: the gap the two sheets started with along the link is kept.
  for (size_t k = 0; k < gaps.size(); ++k)
    EXPECT_LT((edgeGap(vs[k]) - gaps[k]).Norm(), 1e-8) << vs[k];
}

TEST(KOREdtComponents, ARemovalThroughTheModelBaseHonoursLinksAndZones)
{
  ObjectLayerScene scene;
  LinkedSheets sheets(scene);
  const int linkTag = lastComponentTag(sheets.left) + 1;
  KOREdtLinkSurSur* link = sheets.left.CreateLinkWith(&sheets.right, sheets.leftEdge, sheets.rightEdge);
  KOREdtSurZone* zone = sheets.left.CreateZone();
  KORSurParam low = objectLayerParam(sheets.leftSheet, 0.5, 0.5), high = objectLayerParam(sheets.leftSheet, 1.5, 1.0);
  zone->SetDomain(low, high, 0);
  zone->SetActivity(1);
  const int zoneTag = lastComponentTag(sheets.left);
  EXPECT_EQ(tagKind(sheets.left, zoneTag), 17);
  EXPECT_EQ(sheets.left.GetNbOfZones(), 1);
  EXPECT_EQ(sheets.left.GetZoneAt(0), zone);

  KOREnergyDeformableModel* base = &sheets.left;
  base->RemoveComponent(zone);
  EXPECT_EQ(sheets.left.GetNbOfZones(), 0);
  EXPECT_EQ(tagKind(sheets.left, zoneTag), -120);
  base->RemoveComponent(link);
  EXPECT_EQ(tagKind(sheets.left, linkTag), -120);
  EXPECT_EQ(sheets.left.GetNbOfSiblings(), 0);
  EXPECT_EQ(sheets.right.GetNbOfSiblings(), 0);
  // Not listed any more: nothing is deleted twice.
  KOREdtSurZone* other = sheets.right.CreateZone();
  base->RemoveComponent(other);
  EXPECT_EQ(sheets.right.GetNbOfZones(), 1);
  // A child takes no link.
  KORSurParam a = objectLayerParam(sheets.rightSheet, 3.5, 0.5), b = objectLayerParam(sheets.rightSheet, 4.5, 1.5);
  KORPNurbs* seams[4] = {scene.PCurve(sheets.rightSheet, 3.5, 0.5, 4.5, 0.5),
                         scene.PCurve(sheets.rightSheet, 4.5, 0.5, 4.5, 1.5),
                         scene.PCurve(sheets.rightSheet, 4.5, 1.5, 3.5, 1.5),
                         scene.PCurve(sheets.rightSheet, 3.5, 1.5, 3.5, 0.5)};
  // A patch must be held by seams.
  EXPECT_EQ(sheets.right.CreateChild(a, b, 0, nullptr, 1), nullptr);
  KOREnergyDeformableSurface* child = sheets.right.CreateChild(a, b, 4, seams, 1);
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(child->CreateLinkWith(&sheets.left, sheets.rightEdge, sheets.leftEdge), nullptr);
  EXPECT_EQ(sheets.left.CreateLinkWith(child, sheets.leftEdge, sheets.rightEdge), nullptr);
  EXPECT_EQ(child->GetContinuityAsAChild(), 1);
  // Destroyed through its base, the child takes its zones with it.
  child->CreateZone();
  KOREnergyDeformableModel* childBase = child;
  delete childBase;
  EXPECT_EQ(sheets.right.GetNbOfChildren(), 0);
}

TEST(KOREdtComponents, AZoneTogglesItsFreeAreaByRebuilding)
{
  ObjectLayerScene scene;
  KORNurbsSurface* sheet = scene.Sheet(3);
  KOREnergyDeformableSurface surface(sheet);
  KOREdtSurZone* zone = surface.CreateZone();
  KORSurParam low = objectLayerParam(sheet, 0.5, 0.5), high = objectLayerParam(sheet, 1.5, 2.0);
  zone->SetDomain(low, high, 1);
  EXPECT_EQ(lastComponentTag(surface), 2); // nothing made before activation
  zone->SetActivity(1);
  int rtn = 0;
  int tag = lastComponentTag(surface);
  EXPECT_EQ(DM_get_area_cstrn_flag(rtn, surface.GetDS_dmod(), tag), 1);
  for (int expected : {0, 1})
  {
    zone->ToggleFreeArea();
    EXPECT_EQ(tagKind(surface, tag), -120);
    tag = lastComponentTag(surface);
    EXPECT_EQ(DM_get_area_cstrn_flag(rtn, surface.GetDS_dmod(), tag), expected);
  }
  zone->SetActivity(0);
  EXPECT_EQ(DM_get_cstrn_state(rtn, surface.GetDS_dmod(), tag), 0);
  zone->SetActivity(1);
  EXPECT_EQ(DM_get_cstrn_state(rtn, surface.GetDS_dmod(), tag), 1);
}

TEST(KOREdtComponents, HeldBordersStayWhileASpringPullsTheMiddle)
{
  ObjectLayerScene scene;
  KORNurbsSurface* sheet = scene.Sheet(3);
  KORNurbsSurface* original = scene.Sheet(3);
  KOREnergyDeformableSurface surface(sheet);
  // Two edges as parameter-plane NURBS, two as lines evaluated through the modeler.
  KORPCurve* edges[4] = {scene.PCurve(sheet, 0.0, 0.0, 3.0, 0.0), scene.PCurve(sheet, 0.0, 3.0, 3.0, 3.0),
                         scene.factory->CreatePLine(objectLayerParam(sheet, 0.0, 0.0), objectLayerParam(sheet, 0.0, 3.0),
                                                    sheet),
                         scene.factory->CreatePLine(objectLayerParam(sheet, 3.0, 0.0), objectLayerParam(sheet, 3.0, 3.0),
                                                    sheet)};
  for (KORPCurve* edge : edges)
  {
    auto* held = static_cast<KOREdtCstrnCrvSur*>(surface.CreateConstraint(KOREdtCstrnCrvSurType));
    held->SetCurve(edge);
    held->ConstrainPosition();
    held->SetActivity(1);
    int rtn = 0;
    void* source = DM_get_cstrn_src_data(rtn, surface.GetDS_dmod(), lastComponentTag(surface), 1);
    // The modeler's own lines are evaluated through their source record; the NURBS edges are kernel curves.
    EXPECT_EQ(source != nullptr, edge == edges[2] || edge == edges[3]);
  }
  auto* spring = static_cast<KOREdtLoadSurSpr*>(surface.CreateLoad(KOREdtLoadSurSprType));
  KORSurParam middle = objectLayerParam(sheet, 1.5, 1.5);
  KORMathPoint target = scene.frame.At(1.5, 1.5, 0.8);
  spring->SetGain(100.0);
  spring->SetSpringEnds(middle, &target);
  spring->SetActivity(1);
  EXPECT_EQ(surface.Solve(), 0);
  KORMathPoint pulled;
  sheet->EvalPoint(middle, pulled);
  EXPECT_GT(objectLayerDistance(pulled, scene.frame.At(1.5, 1.5, 0.0)), 0.2);
  double border = 0.0;
  for (int k = 0; k <= 30; ++k)
  {
    const double s = 0.1 * k;
    for (const auto& uv : {std::pair{s, 0.0}, std::pair{s, 3.0}, std::pair{0.0, s}, std::pair{3.0, s}})
    {
      KORMathPoint now, then;
      sheet->EvalPoint(objectLayerParam(sheet, uv.first, uv.second), now);
      original->EvalPoint(objectLayerParam(original, uv.first, uv.second), then);
      border = std::max(border, objectLayerDistance(now, then));
    }
  }
  EXPECT_LT(border, 1e-9);
}

TEST(KOREdtComponents, APointConstraintCarriesItsTangentsAndNormal)
{
  ObjectLayerScene scene;
  KORNurbsSurface* sheet = scene.Sheet(3);
  KOREnergyDeformableSurface surface(sheet);
  auto* point = static_cast<KOREdtCstrnPtSur*>(surface.CreateConstraint(KOREdtCstrnPtSurType));
  KORSurParam at = objectLayerParam(sheet, 1.2, 0.9);
  point->SetPoint(at);
  KORMathDirection2D along(1.0, 0.0);
  KORMathVector du = 1.2 * scene.frame.e1 + 0.3 * scene.frame.normal;
  point->ConstrainTangent(1, along, &du);
  EXPECT_EQ(point->IsTangentConstrained(1), 1);
  EXPECT_EQ(point->IsTangentConstrained(2), 0);
  point->SetActivity(1);
  const int tag = lastComponentTag(surface);
  int rtn = 0, type = 0;
  double read[3] = {0.0, 0.0, 0.0};
  DM_get_pt_xyz(rtn, surface.GetDS_dmod(), tag, 2, read, type);
  EXPECT_EQ(rtn, 0);
  const double scale = surface.GetDomainScale();
  EXPECT_NEAR(read[0], du.GetX() / scale, 1e-12);
  EXPECT_NEAR(read[2], du.GetZ() / scale, 1e-12);
  EXPECT_EQ(DM_get_cstrn_behavior(rtn, surface.GetDS_dmod(), tag) & 32, 32);
  point->ReleaseTangent(1);
  EXPECT_EQ(DM_get_cstrn_behavior(rtn, surface.GetDS_dmod(), tag) & 32, 0);
  point->ConstrainSecondDerivative();
  EXPECT_EQ(point->IsSecondDerivativeConstrained(), 1);
  point->ReleasePosition();
  EXPECT_EQ(point->IsPositionConstrained(), 0);
  point->SetActivity(0);
  EXPECT_EQ(DM_get_cstrn_state(rtn, surface.GetDS_dmod(), tag), 0);
}

TEST(KOREdtComponents, ACurveSpringRefusesATargetOfAnotherKindAndKeepsThePreviousOne)
{
  ObjectLayerScene scene;
  KORNurbsSurface* sheet = scene.Sheet(3);
  KOREnergyDeformableSurface surface(sheet);
  auto* spring = static_cast<KOREdtLoadSurCrvSpr*>(surface.CreateLoad(KOREdtLoadSurCrvSprType));
  KORPNurbs* domain = scene.PCurve(sheet, 0.5, 1.0, 2.5, 2.0);
  KORNurbsCurve* target = scene.Curve(2);
  spring->SetSpringEnds(domain, target);
  spring->SetActivity(1);
  const int tag = lastComponentTag(surface);
  EXPECT_EQ(tagKind(surface, tag), 6);
  KORPLine* line = scene.factory->CreatePLine(objectLayerParam(sheet, 0.0, 0.0), objectLayerParam(sheet, 1.0, 1.0), sheet);
  const std::string trace = componentTrace([&] { spring->SetSpringEnds(domain, line); });
  EXPECT_EQ(trace, "ERROR in KOREdtLoadSurCrvSpr::SetSpringEnds: bad type for second argument\n");
  // Rebuilt with the previous target curve.
  const int rebuilt = lastComponentTag(surface);
  EXPECT_NE(rebuilt, tag);
  int rtn = 0;
  DS_pfunc* c = nullptr;
  DS_pfunc* w = nullptr;
  double gain = 0.0;
  DM_get_curve_load(rtn, surface.GetDS_dmod(), rebuilt, c, w, gain);
  EXPECT_EQ(rtn, 0);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->image_dim(), 3);
  EXPECT_EQ(w->dof_count(), 5);
  // A parameter-plane NURBS on the NURBS surface is fitted in space.
  KORPNurbs* onSurface = scene.PCurve(sheet, 0.2, 0.2, 2.8, 0.6);
  spring->SetSpringEnds(domain, onSurface);
  DM_get_curve_load(rtn, surface.GetDS_dmod(), lastComponentTag(surface), c, w, gain);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->image_dim(), 3);
}

TEST(KOREdtComponents, BadTargetsLeaveTheGeometryFinite)
{
  const double nan = std::numeric_limits<double>::quiet_NaN();
  ObjectLayerScene scene;
  KORNurbsSurface* sheet = scene.Sheet(3);
  KOREnergyDeformableSurface surface(sheet);
  KORSurParam inside = objectLayerParam(sheet, 1.0, 1.0);
  KORSurParam outside = objectLayerParam(sheet, 7.0, -4.0);
  KORMathPoint lost(nan, 0.0, 1.0);
  KORMathPoint fine = scene.frame.At(1.0, 1.0, 0.5);
  struct Case
  {
    const char* what;
    KORSurParam* at;
    KORMathPoint* free;
    double gain;
  } cases[] = {{"NaN free point", &inside, &lost, 10.0},
               {"domain point off the surface", &outside, &fine, 10.0},
               {"NaN gain", &inside, &fine, nan}};
  for (const Case& c : cases)
  {
    auto* spring = static_cast<KOREdtLoadSurSpr*>(surface.CreateLoad(KOREdtLoadSurSprType));
    spring->SetGain(c.gain);
    spring->SetSpringEnds(*c.at, c.free);
    spring->SetActivity(1);
    testing::internal::CaptureStdout();
    const int solved = surface.Solve();
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(solved == 0 || solved == 1) << c.what;
    KORMathPoint pole;
    for (long i = 1; i <= 6; ++i)
      for (long j = 1; j <= 6; ++j)
      {
        sheet->GetOneControlPoint(i, j, pole);
        ASSERT_TRUE(std::isfinite(pole.GetX()) && std::isfinite(pole.GetY()) && std::isfinite(pole.GetZ())) << c.what;
      }
    surface.RemoveComponent(spring);
  }
  // Null targets: a point constraint without position keeps the position bit; null curves make nothing.
  auto* point = static_cast<KOREdtCstrnPtSur*>(surface.CreateConstraint(KOREdtCstrnPtSurType));
  point->SetPoint(inside);
  point->ConstrainPosition(nullptr);
  point->ConstrainNormal(nullptr);
  point->SetActivity(1);
  EXPECT_EQ(point->IsPositionConstrained(), 1);
  auto* curve = static_cast<KOREdtCstrnCrvSur*>(surface.CreateConstraint(KOREdtCstrnCrvSurType));
  curve->SetCurve(nullptr);
  curve->SetActivity(1);
  auto* crvSpring = static_cast<KOREdtLoadSurCrvSpr*>(surface.CreateLoad(KOREdtLoadSurCrvSprType));
  crvSpring->SetSpringEnds(nullptr, nullptr);
  crvSpring->SetActivity(1);
  EXPECT_EQ(surface.Solve(), 0);
  surface.RemoveComponent(nullptr);
  EXPECT_EQ(surface.GetNbOfConstraints(), 2);
  EXPECT_EQ(surface.CreateLinkWith(nullptr, nullptr, nullptr), nullptr);
}

TEST(KOREdtComponents, JournalizeOpensTheCallJournal)
{
  KOR_EXPECT_PASSES_IN_CHILD_PROCESS_WITHIN(KORChildHangSeconds, [] {
    const std::string path = KORUniqueTempFile("object-layer-journal.txt");
    KOREnergyDeformableModel::Journalize(const_cast<char*>(path.c_str()));
    {
      ObjectLayerScene scene;
      KOREnergyDeformableCurve curve(scene.Curve(3));
      // Free of constraints the curve's system is singular: the solve fails, journaled all the same.
      testing::internal::CaptureStdout();
      EXPECT_EQ(curve.Solve(), 1);
      testing::internal::GetCapturedStdout();
    }
    int rtn_err = 0;
    DM_journal_off(rtn_err);
    std::ifstream stream(path, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    const std::string journal = text.str();
    const size_t made = journal.find("DM_make_dmod_curve with 11 input arg values");
    const size_t solved = journal.find("DM_solve with 3 input arg values");
    EXPECT_NE(made, std::string::npos);
    EXPECT_NE(solved, std::string::npos);
    EXPECT_LT(made, solved);
  });
}
