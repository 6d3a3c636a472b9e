#include "KORBaseUnknown_var.h"
#include "KORFormat.h"
#include "KORIConvertEntity.h"
#include "KORImplementationKORVA.h"
#include "KORListPtrKORFormat.h"
#include "KORMmPartContainer.h"
#include "KOROlvModel.h"
#include "KOROlvModelBuilder.h"
#include "KORReportTopoAccess.h"
#include "KORVABinding.h"

#include <gtest/gtest.h>

namespace
{
// The naming's report mode, and its legacy model unplugged (as in a process that converted nothing
// yet), both given back at the end of the scope.
struct KORCSGNamingModeScope
{
  explicit KORCSGNamingModeScope(KORReportTopoAccess::TopoReportType iMode)
  {
    KORReportTopoAccess::SetLegacyModel(nullptr);
    KORReportTopoAccess::GetTopoReportType(iMode);
  }
  ~KORCSGNamingModeScope()
  {
    KORReportTopoAccess::SetLegacyModel(nullptr);
    KORReportTopoAccess::GetTopoReportType(KORReportTopoAccess::NewTopoReport);
  }
  KORCSGNamingModeScope(const KORCSGNamingModeScope&) = delete;
  KORCSGNamingModeScope& operator=(const KORCSGNamingModeScope&) = delete;
};

KORBaseUnknown_var KORCSGLegacyObject(int iElement)
{
  return KORBaseUnknown_var(KOROlvModel::Instance().GetBoundObject(iElement));
}
} // namespace

// A program that converts a legacy solid as the host does (its conversion interface asked of its
// element) can then ask the naming about legacy elements: the conversion made the model current and,
// with it, plugged the legacy lookups into the naming.
TEST(KORCSGLegacyNamingTest, AConversionPlugsTheLegacyModelIntoTheNaming)
{
  KOROlvModelBuilder builder;
  const auto made = builder.BoxMinusCylinder({10, 5, 0}, {40, 30, 20}, 6.0,
                                             KOROlvModelBuilder::Similitude({1, 1, 1}, 0.5, 1.0, {100, 0, 0}));
  const int point = builder.Point({1.0, 2.0, 3.0});
  const int plane = builder.Plane({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
  const KORBaseUnknown_var pointObject = KORCSGLegacyObject(point), planeObject = KORCSGLegacyObject(plane);
  KORCSGNamingModeScope mode(KORReportTopoAccess::OldTopoReport);
  // Before any conversion the naming knows no legacy element.
  ASSERT_EQ(KORReportTopoAccess::GetNumFromTopo(pointObject), 0);
  ASSERT_EQ(KORReportTopoAccess::CheckTopoForReport(planeObject), 0);

  KORMmPartContainer* part = new KORMmPartContainer;
  KORBaseUnknown* bound = KORVABindInterface(made.solid, KORIConvertEntity::ClassId(), 1);
  ASSERT_NE(bound, nullptr);
  KORFormat featureFormat("KORVA_SPEC");
  KORListPtrKORFormat formats;
  formats.Append(&featureFormat);
  const KORListValKORBaseUnknown_var answer = static_cast<KORIConvertEntity*>(bound)->ConvertEntity(&formats, part);
  bound->Release();
  EXPECT_EQ(part->GetToolFeatures(part->GetMainTool()).size(), 4u);
  part->Release();

  // The legacy numbers, the kinds the report takes (a plane) and refuses (a point), and an element
  // erased since.
  EXPECT_EQ(KORReportTopoAccess::GetNumFromTopo(pointObject), point);
  EXPECT_EQ(KORReportTopoAccess::GetNumFromTopo(planeObject), plane);
  EXPECT_EQ(KORReportTopoAccess::CheckTopoForReport(planeObject), 1);
  EXPECT_EQ(KORReportTopoAccess::CheckTopoForReport(pointObject), 0);
  EXPECT_EQ(KORReportTopoAccess::CheckTopoForBrepAc(pointObject), 1);
  KOROlvModel::Instance().EraseElement(point);
  EXPECT_EQ(KORReportTopoAccess::CheckTopoForBrepAc(pointObject), 0);
}
