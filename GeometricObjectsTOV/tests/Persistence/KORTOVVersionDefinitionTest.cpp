#include "KORChildProcess.h"
#include "KORTOVStreamTestObjects.h"
#include "Support/KORTOVTestObjects.h"

#include "KORClassMacros.h"
#include "KORDictionary.h"
#include "KORGeometricObjectsInternalError.h"
#include "KORITOVDomainBinder.h"
#include "KORLineTOV.h"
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
#include "TIE_KORITOVDomainBinder.h"
#include "TOVBuildVersion.h"

#include <functional>
#include <sstream>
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

TEST(KORTOVVersionDefinition, CurveTypesAcrossVersions)
{
  const KORTOVVersionDefinition* v2r0 = KORTOVVersionV2R0::GetDefinition();
  const KORTOVVersionDefinition* v2r1 = KORTOVVersionV2R1::GetDefinition();
  const KORTOVVersionDefinition* v2r2 = KORTOVVersionV2R2::GetDefinition();
  const KORTOVVersionDefinition* v2r4 = KORTOVVersionV2R4::GetDefinition();
  KORTOVCreationFct create = nullptr;
  EXPECT_EQ(v2r1->GetConstructor(100, create), 1);
  EXPECT_EQ(create, &KORLineTOV::CreationTOV) << "V2R1 knows lines and creates them as the current version does";
  EXPECT_EQ(v2r1->GetConstructor(105, create), 0);
  EXPECT_EQ(create, nullptr) << "helices came later";
  EXPECT_EQ(KORTOVVersionV2R3::GetDefinition()->IsARegisteredType(105), 0);
  EXPECT_EQ(v2r4->IsARegisteredType(105), 1);

  // The edge curves read their first format in V2R0 and V2R1, with a correction once the container is
  // read, their second in V2R2, and in V2R4 their own.
  for (short type : {191, 192, 193})
  {
    KORTOVUnstreamFct first = nullptr;
    KORTOVUnstreamFct unstream = nullptr;
    int correction = 0;
    EXPECT_EQ(v2r0->GetUnstreaming(type, first, correction), 1);
    EXPECT_TRUE(first != nullptr && correction == 1) << type;
    EXPECT_EQ(v2r1->GetUnstreaming(type, unstream, correction), 1);
    EXPECT_TRUE(unstream == first && correction == 1) << type;
    EXPECT_EQ(v2r2->GetUnstreaming(type, unstream, correction), 1);
    EXPECT_TRUE(unstream != nullptr && unstream != first && correction == 0) << type;
    EXPECT_EQ(v2r4->GetUnstreaming(type, unstream, correction), 1);
    EXPECT_TRUE(unstream == nullptr && correction == 0) << type;
  }
}

// The binder of a test domain: obtaining it hands in the creation function of the domain's class,
// as a library loaded on demand does, but it answers another domain's name.
class KORTOVTestDomainBinder : public KORBaseUnknown
{
  KORDeclareClass

public:
  const char* GetDomainName() const { return "KORTOVOtherDomain"; }
  static int _Loads;
};
int KORTOVTestDomainBinder::_Loads = 0;

static KORBaseUnknown* LoadTestDomain()
{
  if (KORTOVTestDomainBinder::_Loads++ == 0)
    KORTOVDefinition::FillCtrPointer("KORTOVBoundClass", &CreateNothing);
  return new KORTOVTestDomainBinder;
}

KORImplementClass(KORTOVTestDomainBinder, CacheExtension, KORBaseUnknown, GeometricObjectsTOVTests)
KORImplementTIE(KORITOVDomainBinder, KORTOVTestDomainBinder)

TEST(KORTOVDefinition, AMissingFunctionIsAskedOfTheDomainsLibrary)
{
  KOR_TEST_IN_CHILD_PROCESS();
  KORTOVDefinition::InitializeMasterTable();
  KORDictionary::Instance().AddLateTypeExtension("KORTOVTestDomain", KORITOVDomainBinder::MetaObject(),
                                                 &LoadTestDomain);
  // Entries belong to the table, which destroys them at exit.
  const KORTOVDefinition* bound = new KORTOVDefinition("KORTOVTestDomain", "KORTOVBoundClass", 950, nullptr);
  const KORTOVDefinition* anonymous = new KORTOVDefinition(nullptr, nullptr, 951, nullptr);
  {
    KORTOVCapturedOutput output;
    EXPECT_EQ(bound->GetConstructor(), &CreateNothing);
    EXPECT_EQ(output.Err(), "*** TOV-WARNING ***   DomainNames are inconsistent \n"
                            "*** TOV-WARNING ***   Expected :KORTOVTestDomain, Found :KORTOVOtherDomain\n");
    EXPECT_EQ(anonymous->GetConstructor(), nullptr) << "without a domain nothing is asked";
    EXPECT_EQ(output.Err().find("Cannot Create"), std::string::npos);
  }
  EXPECT_EQ(KORTOVTestDomainBinder::_Loads, 1);
  EXPECT_EQ(KORTOVDefinition::GetDefinitionByType(950), bound);

  KORTOVOutput text;
  text.CollectString();
  KORTOVDefinition::DumpAll(text);
  KORTOVOutput pointer;
  pointer.CollectString();
  pointer << reinterpret_cast<const void*>(&CreateNothing);
  const std::string dump = text.GetString();
  EXPECT_EQ(dump.rfind(" KORTOVDefinition's list : \nDomain=unknown\t Class=unknown\t TypeNumber=951\t PtrNew=", 0),
            0u);
  const std::string boundLine =
    "Domain=KORTOVTestDomain\t Class=KORTOVBoundClass\t TypeNumber=950\t PtrNew=" + pointer.GetString() + "\n";
  EXPECT_NE(dump.find(boundLine), std::string::npos) << dump.substr(0, 300);
  EXPECT_NE(dump.find("Domain=KORTOVGeometry\t Class=KORLineTOV\t TypeNumber=100\t PtrNew="), std::string::npos);
}
