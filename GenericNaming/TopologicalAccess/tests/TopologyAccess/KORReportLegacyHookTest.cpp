#include "KORBaseUnknown_var.h"
#include "KORImplementationKORVA.h"
#include "KOROlvModel.h"
#include "KOROlvModelBuilder.h"
#include "KOROlvReportHook.h"
#include "KORReportTopoAccess.h"

#include <gtest/gtest.h>

namespace
{
// The old report mode reading the legacy model, both given back at the end of the scope.
struct LegacyHookScope
{
  KORReportLegacyModel hook;
  LegacyHookScope()
  {
    KOROlvFillReportHook(hook);
    KORReportTopoAccess::SetLegacyModel(&hook);
    KORReportTopoAccess::GetTopoReportType(KORReportTopoAccess::OldTopoReport);
  }
  ~LegacyHookScope()
  {
    KORReportTopoAccess::SetLegacyModel(nullptr);
    KORReportTopoAccess::GetTopoReportType(KORReportTopoAccess::NewTopoReport);
  }
  LegacyHookScope(const LegacyHookScope&) = delete;
  LegacyHookScope& operator=(const LegacyHookScope&) = delete;
};

KORBaseUnknown_var LegacyObjectOf(int iElement)
{
  return KORBaseUnknown_var(KOROlvModel::Instance().GetBoundObject(iElement));
}
} // namespace

// With the legacy model plugged in, the old report mode numbers legacy elements and tells the kinds
// it accepts from those it refuses and from erased ones.
TEST(KORReportLegacyHookTest, OldModeReadsTheLegacyModel)
{
  KOROlvModelBuilder builder;
  const int point = builder.Point({1.0, 2.0, 3.0});
  const int plane = builder.Plane({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
  const int circle = builder.Conic(20, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 1.0);
  const KORBaseUnknown_var pointObject = LegacyObjectOf(point), planeObject = LegacyObjectOf(plane),
                           circleObject = LegacyObjectOf(circle);
  LegacyHookScope scope;

  EXPECT_EQ(KORReportTopoAccess::GetNumFromTopo(pointObject), point);
  EXPECT_EQ(KORReportTopoAccess::CheckTopoForBrepAc(pointObject), 1);
  EXPECT_EQ(KORReportTopoAccess::CheckTopoForBrepAc(circleObject), 0);
  EXPECT_EQ(KORReportTopoAccess::CheckTopoForReport(planeObject), 1);
  EXPECT_EQ(KORReportTopoAccess::CheckTopoForReport(pointObject), 0);

  KOROlvModel::Instance().EraseElement(point);
  EXPECT_EQ(KORReportTopoAccess::CheckTopoForBrepAc(pointObject), 0);
  int error = 0;
  scope.hook.giurec(point, error);
  EXPECT_NE(error, 0);
  int type = 0, subtype = 0;
  scope.hook.lectyp(plane, type, subtype);
  EXPECT_EQ(type, 4);
}
