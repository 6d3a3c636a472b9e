#include "KORTOVStreamTestObjects.h"
#include "KORTOVTestObjects.h"

#include "KORGeometricObjectsInternalError.h"
#include "KORRootContainerTOV.h"
#include "KORTOVDefinition.h"
#include "KORTOVTypeMigration.h"
#include "KORTOVVersionLEV4.h"
#include "KORTOVVersionV2R0.h"
#include "KORTOVVersionV2R1.h"
#include "KORTOVVersionV2R2.h"
#include "KORTOVVersionV2R3.h"
#include "KORTOVVersionV2R4.h"
#include "KORTime.h"
#include "KORUserGeometryTOV.h"
#include "TOVBuildVersion.h"

#include <functional>
#include <string>

namespace
{
int KnownTypes(const KORTOVVersionDefinition& iVersion)
{
  int known = 0;
  for (int type = 0; type <= 1000; ++type)
    known += iVersion.IsARegisteredType(static_cast<short>(type));
  return known;
}

KORGeometricObjectsInternalError RaisedBy(const std::function<void()>& iCall)
{
  KORTOVCapturedOutput quiet;
  try
  {
    iCall();
  }
  catch (const KORGeometricObjectsInternalError& error)
  {
    return error;
  }
  return KORGeometricObjectsInternalError(0);
}

KORBaseUnknown* CreateNothing() { return nullptr; }
} // namespace

TEST(KORTOVVersionDefinition, BannersNumbersAndTheCurrentVersion)
{
  struct Row
  {
    const KORTOVVersionDefinition* version;
    const char* banner;
    int number;
    int knownTypes;
  };
  // Each version's own types (72, 74, 79, 80), with the root container registered on the first version
  // and the test types: the node's older format on V2R2, both test types on V2R3.
  const Row rows[] = {{KORTOVVersionV2R0::GetDefinition(), "PUX-V2R0 / HALVERNE INDUSTRY >> QO/OWM/UJA/IKO", 0, 73},
                      {KORTOVVersionV2R1::GetDefinition(), "PUX-V2R1 / HALVERNE INDUSTRY >> QO/OWM/UJA/IKO", 1, 74},
                      {KORTOVVersionV2R2::GetDefinition(), "PUX-V2R2 / HALVERNE INDUSTRY >> QO/OWM/UJA/IKO", 2, 80},
                      {KORTOVVersionV2R3::GetDefinition(), "PUX-V2R3 / HALVERNE INDUSTRY >> QO/OWM/UJA/IKO", 3, 82},
                      {KORTOVVersionV2R4::GetDefinition(), "PUX-V2R4/HALVERNE INDUSTRY 1999/QO/UJA/ZEK", 4, 0}};
  for (const Row& row : rows)
  {
    EXPECT_STREQ(row.version->GetIdentifier(), row.banner);
    EXPECT_EQ(row.version->GetVersionNumber(), row.number);
    EXPECT_EQ(KORTOVVersionDefinition::QueryVersionDefinition(row.banner), row.version);
    if (row.knownTypes)
    {
      EXPECT_EQ(KnownTypes(*row.version), row.knownTypes) << row.banner;
    }
  }
  EXPECT_EQ(KORTOVVersionDefinition::GetCurrent(), KORTOVVersionV2R4::GetDefinition());
  EXPECT_TRUE(KORTOVVersionV2R4::GetDefinition()->IsCurrent());
  EXPECT_EQ(KORTOVVersionDefinition::GetKORPartStreamVersion(), KORTOVVersionV2R4::GetDefinition());
  EXPECT_EQ(KORTOVVersionLEV4::GetDefinition()->GetVersionNumber(), 5);
  EXPECT_EQ(KORTOVVersionDefinition::QueryVersionDefinition(KORTOVVersionLEV4::GetDefinition()->GetIdentifier()),
            nullptr)
    << "LEV4 is defined but not registered";
  EXPECT_EQ(KORTOVVersionDefinition::QueryVersionDefinition("PUX-V2R4"), nullptr) << "banners match exactly";
  EXPECT_EQ(KORTOVVersionDefinition::MakeSureInitDone(), 28111966);
  EXPECT_EQ(KnownTypes(*KORTOVVersionV2R1::GetDefinition()), 74) << "a second start-up registers nothing";
}

TEST(KORTOVVersionDefinition, KnownTypesAndTheirFunctionsPerVersion)
{
  struct Row
  {
    const KORTOVVersionDefinition* version;
    short type;
    int known;
  };
  const Row known[] = {{KORTOVVersionV2R0::GetDefinition(), 239, 0}, {KORTOVVersionV2R1::GetDefinition(), 239, 1},
                       {KORTOVVersionV2R1::GetDefinition(), 35, 0},  {KORTOVVersionV2R2::GetDefinition(), 35, 1},
                       {KORTOVVersionV2R2::GetDefinition(), 156, 0}, {KORTOVVersionV2R3::GetDefinition(), 156, 1},
                       {KORTOVVersionV2R0::GetDefinition(), 600, 1}, {KORTOVVersionV2R2::GetDefinition(), 900, 0},
                       {KORTOVVersionLEV4::GetDefinition(), 156, 1}, {KORTOVVersionV2R4::GetDefinition(), -1, 0}};
  for (const Row& row : known)
    EXPECT_EQ(row.version->IsARegisteredType(row.type), row.known) << row.version->GetIdentifier() << " " << row.type;

  // An older version without a creation function of its own creates with the current one.
  KORTOVCreationFct create = nullptr;
  EXPECT_EQ(KORTOVVersionV2R3::GetDefinition()->GetConstructor(900, create), 1);
  EXPECT_EQ(create, &KORTOVStreamTestPoint::CreationTOV);
  EXPECT_EQ(KORTOVVersionV2R1::GetDefinition()->GetConstructor(600, create), 1);
  EXPECT_EQ(create, &KORUserGeometryTOV::CreationTOV) << "user geometry can be read back from every version";
  EXPECT_EQ(KORTOVVersionV2R2::GetDefinition()->GetConstructor(900, create), 0);
  EXPECT_EQ(create, nullptr);

  KORTOVUnstreamFct unstream = nullptr;
  int correction = 0;
  EXPECT_EQ(KORTOVVersionV2R2::GetDefinition()->GetUnstreaming(901, unstream, correction), 1);
  EXPECT_EQ(unstream, &KORTOVStreamTestNode::UnStreamV2R2);
  EXPECT_EQ(correction, 1);
  EXPECT_EQ(KORTOVVersionV2R4::GetDefinition()->GetUnstreaming(901, unstream, correction), 1);
  EXPECT_EQ(unstream, nullptr);
  EXPECT_EQ(correction, 0);
  EXPECT_EQ(KORTOVVersionV2R0::GetDefinition()->GetUnstreaming(1, unstream, correction), 1);
  EXPECT_EQ(unstream, &KORRootContainerTOV::UnStreamV2R0);
  EXPECT_EQ(correction, 1);
  KORTOVCorrectionFct correct = nullptr;
  EXPECT_EQ(KORTOVVersionV2R0::GetDefinition()->GetCorrection(1, correct), 1);
  EXPECT_EQ(correct, &KORRootContainerTOV::ConvertToV2R1);
  KORTOVStreamFct stream = nullptr;
  EXPECT_EQ(KORTOVVersionV2R1::GetDefinition()->GetStreaming(1, stream), 1);
  EXPECT_EQ(stream, nullptr) << "V2R1 writes the root in the current form";
  EXPECT_EQ(KORTOVVersionV2R0::GetDefinition()->GetStreaming(777, stream), 0);
}

TEST(KORTOVVersionDefinition, AFunctionIsSetOnceAndNeverToNull)
{
  KORTOVTypeMigration migration(5);
  EXPECT_EQ(RaisedBy([&] { migration.SetConstructor(nullptr); }).GetId(), 1515u);
  migration.SetConstructor(&CreateNothing);
  EXPECT_EQ(RaisedBy([&] { migration.SetConstructor(&KORTOVStreamTestPoint::CreationTOV); }).GetId(), 1516u);
  EXPECT_EQ(migration.GetConstructor(), &CreateNothing);
  EXPECT_EQ(RaisedBy([&] { migration.SetCorrection(nullptr); }).GetId(), 1515u);
  EXPECT_EQ(migration.GetCorrection(), nullptr);
}

TEST(KORTOVVersionDefinition, BuildsSpanTheirDates)
{
  // 2000-03-08 16:00, 2038-01-01 09:00 and 1998-04-01 09:00 UTC.
  struct Row
  {
    unsigned long build;
    time_t from;
    time_t to;
  };
  const Row rows[] = {{3, 952531200, 2145949200}, {7, 891421200, 2145949200}, {0, 891421200, 947174400}};
  for (const Row& row : rows)
  {
    KORTime from;
    KORTime to;
    TOVBuildVersion::ConvertToTime(row.build, from, to);
    EXPECT_EQ(from.Gettime_t(), row.from) << row.build;
    EXPECT_EQ(to.Gettime_t(), row.to) << row.build;
  }
}

TEST(KORTOVDefinition, ClassNamesAndTypeNumbers)
{
  EXPECT_EQ(TOVClassTypeNumber("KORLineTOV"), 100);
  EXPECT_STREQ(TOVClassName(100), "KORLineTOV");
  EXPECT_STREQ(TOVClassName(153), "KORPParabolaTOV");
  EXPECT_STREQ(TOVClassName(599), "KORSmartBodyTOV");
  const KORGeometricObjectsInternalError unknownType = RaisedBy([] { TOVClassName(9); });
  EXPECT_EQ(unknownType.GetId(), 0x20006u);
  EXPECT_EQ(unknownType.GetIntegerParameter(1), 9);
  EXPECT_EQ(RaisedBy([] { TOVClassTypeNumber("KORLinetov"); }).GetId(), 0x20006u) << "names match case and all";
  EXPECT_EQ(KORTOVDefinition::GetDefinitionByName(nullptr), nullptr);
  EXPECT_STREQ(KORTOVDefinition::GetDefinitionByType(500)->GetDomainName(), "KORTOVTopology");
}

TEST(KORTOVDefinition, LateCreationFunctionsByName)
{
  EXPECT_EQ(KORTOVDefinition::FillCtrPointer(nullptr, &CreateNothing), 0);
  ASSERT_EQ(KORTOVDefinition::FillCtrPointer("KORTOVLateClass", &CreateNothing), 1);
  EXPECT_EQ(KORTOVDefinition::GetConstructorByName("KORTOVLateClass"), &CreateNothing);
  const KORTOVDefinition* late = KORTOVDefinition::GetDefinitionByType(0);
  ASSERT_NE(late, nullptr);
  EXPECT_STREQ(late->GetName(), "KORTOVLateClass");
  EXPECT_STREQ(late->GetDomainName(), "");
  EXPECT_EQ(late->GetConstructor(), &CreateNothing);

  // A known class gets its function too; a topology class without its library gets none.
  ASSERT_EQ(KORTOVDefinition::FillCtrPointer("KORParabolaTOV", &CreateNothing), 1);
  EXPECT_EQ(KORTOVDefinition::GetDefinitionByType(103)->GetConstructor(), &CreateNothing);
  KORTOVCapturedOutput output;
  EXPECT_EQ(KORTOVDefinition::GetDefinitionByType(511)->GetConstructor(), nullptr);
  EXPECT_EQ(output.Err(), "*** TOV-WARNING ***   Cannot Create Object Of Type : KORMKEdge (type 511)\n"
                          "*** TOV-WARNING ***    Check your Topological Library Installation \n"
                          "*** TOV-WARNING ***    And Its Associated Dictionary \n");
}
