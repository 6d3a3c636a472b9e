#include "KORProcCompServices.h"

#include "KORChildProcess.h"
#include "KORFeature.h"
#include "KORFeatureDocument.h"
#include "KORIProcCompare.h"
#include "KORIProcCompareFactory.h"
#include "KORISpecAttrKey.h"
#include "KOROlvModelBuilder.h"
#include "KORProcCompInternalError.h"
#include "KORProcCompOlvPrim.h"
#include "KORProcCompare.h"
#include "KORSharedTestDirectory.h"
#include "KORVABinding.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace
{
// A document with a converted feature, and a legacy model with a primitive of a solid.
struct ProcCompScene
{
  KOROlvModelBuilder builder;
  KORFeatureDocument* document = new KORFeatureDocument;
  KORFeature* pad = document->CreateFeature("Pad", "Pad.1");
  int box = builder.Box({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 2, 3});
  int cylinder = builder.Cylinder({0, 0, -1}, {0, 0, 4}, 0.5);
  int solid = builder.Solid({box, cylinder}, {{3, 1, 2}});
  ~ProcCompScene() { document->Release(); }

  // The comparison feature the pad answers KORIProcCompare with.
  KORProcCompare* Comparison() const
  {
    KORIProcCompare_var comparison(static_cast<KORBaseUnknown*>(pad));
    KORBaseUnknown* implementation = comparison.GetPointer() ? comparison->GetImpl(0) : nullptr;
    return implementation ? static_cast<KORProcCompare*>(implementation) : nullptr;
  }
};

std::string ProcCompRead(const std::string& iPath)
{
  std::ifstream file(iPath, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

KORBaseUnknown* ProcCompLink(const KORProcCompare& iComparison, const char* iName)
{
  KORISpecAttrKey* key = iComparison.GetAttrKey(iName);
  if (!key)
    return nullptr;
  KORBaseUnknown* link = iComparison.GetExternal(key, 0);
  key->Release();
  return link;
}
} // namespace

TEST(ProcCompServices, ComparisonOnLinksFeaturesAndWritesTheFiles)
{
  const KORSharedTestDirectory directory("ProcCompOn");
  const std::string base = directory.Path() + "/run";
  const KORTestEnvironment environment{{"COMPARE_ON", "1"}, {"COMPARE_OUT", base.c_str()}};
  KOR_EXPECT_PASSES_IN_CHILD_PROCESS([&] {
    ProcCompScene scene;
    KORIProcCompareFactory* factory = GetProcCompareFactory(scene.document);
    ASSERT_NE(nullptr, factory);
    KORBaseUnknown* container = scene.document->FindContainer("ProcCompCont");
    KORIProcCompareFactory* again = GetProcCompareFactory(scene.document);
    EXPECT_EQ(container, scene.document->FindContainer("ProcCompCont"));
    again->Release();

    ProcCompAnalysis(scene.pad, scene.box, scene.builder.Model(), 0);
    KORProcCompare* primitive = scene.Comparison();
    ASSERT_NE(nullptr, primitive);
    EXPECT_STREQ("ProcCompOlvPrim", primitive->GetType().ConvertToChar());
    EXPECT_EQ(scene.box, GetKORVAJele(ProcCompLink(*primitive, "OlvPrim")));
    EXPECT_EQ(scene.pad, primitive->GetExtendedFeature());
    EXPECT_EQ("Erreur ou CD Soft Copy Paste . dernier Feature OK: Pad.1 \n\n", ProcCompRead(base + ".cmpcd"));

    ProcCompAnalysis(scene.pad, scene.solid, scene.builder.Model(), -1);
    KORProcCompare* operation = scene.Comparison();
    ASSERT_NE(nullptr, operation);
    EXPECT_STREQ("ProcCompOlvOper", operation->GetType().ConvertToChar());
    EXPECT_EQ(scene.solid, GetKORVAJele(ProcCompLink(*operation, "OlvSol")));
    KORISpecAttrKey* ibran = operation->GetAttrKey("Ibran");
    ASSERT_NE(nullptr, ibran);
    EXPECT_EQ(-1, operation->GetInteger(ibran, 0));
    ibran->Release();
    // The cylinder is what the subtraction of line 1 consumes; the box is its first operand.
    EXPECT_EQ(-1, KORProcCompOlvPrim::GetDownStreamOperator(scene.solid, 2));
    EXPECT_EQ(0, KORProcCompOlvPrim::GetDownStreamOperator(scene.solid, 1));

    // A null feature is skipped; a branch that names no operation, or an element of another model, is refused.
    ProcCompAnalysis(nullptr, 0, 0, 5);
    EXPECT_THROW(ProcCompAnalysis(scene.pad, scene.box, scene.builder.Model(), 2), KORProcCompInternalError);
    EXPECT_THROW(ProcCompAnalysis(scene.pad, scene.box, scene.builder.Model() + 1, 0), KORProcCompInternalError);

    factory->AddToStream(nullptr);
    ProcCompWriteInFile(factory);
    EXPECT_EQ("OK Compare \n", ProcCompRead(base + ".cmp"));
    EXPECT_EQ("Pas de probleme Copy Paste ou CD Update\n", ProcCompRead(base + ".cmpcd"));

    // Only the first text is kept; a result that an earlier run filled is left as it is.
    factory = GetProcCompareFactory(scene.document);
    KORUnicodeString first("first"), second("second");
    factory->AddToStream(&first);
    factory->AddToStream(&second);
    factory->AddRef();
    ProcCompWriteInFile(factory);
    EXPECT_EQ("first \n \n\n", ProcCompRead(base + ".cmp"));
    factory->AddToStream(&second);
    ProcCompWriteInFile(factory);
    EXPECT_EQ("first \n \n\n", ProcCompRead(base + ".cmp"));
  });
}

TEST(ProcCompServices, ComparisonOffDoesNothing)
{
  const KORSharedTestDirectory directory("ProcCompOff");
  const std::string base = directory.Path() + "/run";
  const KORTestEnvironment environment{{"COMPARE_OUT", base.c_str()}};
  KOR_EXPECT_PASSES_IN_CHILD_PROCESS([&] {
    ASSERT_EQ(nullptr, std::getenv("COMPARE_ON"));
    ProcCompScene scene;
    EXPECT_EQ(nullptr, GetProcCompareFactory(scene.document));
    ProcCompAnalysis(scene.pad, -1, 0, 5);
    ProcCompPathAnalysis(scene.pad, 0, 0, 0);
    ProcCompWriteInFile(nullptr);
    EXPECT_EQ(nullptr, scene.Comparison());
    EXPECT_EQ(nullptr, scene.document->FindContainer("ProcCompCont"));
    EXPECT_FALSE(std::filesystem::exists(base + ".cmp"));
    EXPECT_FALSE(std::filesystem::exists(base + ".cmpcd"));
  });
}
