#include "KORBRepBody.h"
#include "KORBRepFace.h"
#include "KORBRepMakers.h"
#include "KORI2DWFFactory.h"
#include "KORICkeParm.h"
#include "KORIMfScopeAccess.h"
#include "KORIPrism.h"
#include "KORIRevol.h"
#include "KORISketch.h"
#include "KORIShapeInOutAccess.h"
#include "KORMassProperties3D.h"
#include "KORMathPoint.h"
#include "KORMmPartContainer.h"
#include "KORMmSketch.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// A sketch plane tilted off every world axis, far from the origin.
const double KORMmDocOrigin[3] = {12.5, -7, 30};
const double KORMmDocFirst[3] = {1. / 3, 2. / 3, 2. / 3};
const double KORMmDocSecond[3] = {2. / 3, 1. / 3, -2. / 3};

// The interface a feature serves, held (an adapter lives as long as it is referenced).
template <class Var>
Var KORMmDocAs(KORBaseUnknown* iObject)
{
  return Var(iObject);
}

// Takes over the caller's reference of a creation.
KORISpecObject_var KORMmDocHeld(KORISpecObject* iCreated)
{
  KORISpecObject_var held(iCreated);
  if (iCreated)
    iCreated->Release();
  return held;
}

struct KORMmDocParts
{
  KORMmPartContainer* written = new KORMmPartContainer;
  KORMmPartContainer* read = new KORMmPartContainer;
  ~KORMmDocParts()
  {
    written->Release();
    read->Release();
  }
};

double KORMmDocVolume(KORBaseUnknown* iBody)
{
  const std::unique_ptr<KORMassProperties3D> mass(KORDynCreateMassProperties3D(iBody));
  return mass ? mass->GetVolume() : -1;
}

KORBaseUnknown* KORMmDocOutput(KORISpecObject* iFeature)
{
  KORBaseUnknown* body = nullptr;
  if (const auto output = KORMmDocAs<KORIShapeInOutAccess_var>(iFeature))
    output->GetOutputBody(body);
  return body;
}

KORISpecObject* KORMmDocOfType(KORMmPartContainer& iPart, KORISpecObject* iTool, const char* iType)
{
  for (KORISpecObject* feature : iPart.GetToolFeatures(iTool))
    if (feature->GetType() == KORUnicodeString(iType))
      return feature;
  return nullptr;
}
} // namespace

// What a part's features hold beside their arguments comes back from its bytes: the sketch's plane and
// elements (so the pad outputs its box again), a pocket's limits, a shaft's angles, a parameter's value, a
// datum's result body, the current tool, the messages and the names still to give.
TEST(KORMmPartDocumentTest, APartReadFromItsBytesHoldsWhatItsFeaturesHeld)
{
  KORMmDocParts parts;
  KORMmPartContainer& part = *parts.written;
  const KORISpecObject_var sketch = KORMmDocHeld(part.CreateSketch(KORMmDocOrigin, KORMmDocFirst, KORMmDocSecond));
  ASSERT_NE(sketch, nullptr);
  auto* sketchEdition = static_cast<KORMmSketch*>(part.FindMade(sketch));
  sketchEdition->OpenEdition();
  const double corners[4][2] = {{-2, -1}, {5, -1}, {5, 3}, {-2, 3}};
  for (int i = 0; i < 4; ++i)
    ASSERT_TRUE(KORMmDocHeld(
      sketchEdition->CreateLine(corners[i][0], corners[i][1], corners[(i + 1) % 4][0], corners[(i + 1) % 4][1])));
  sketchEdition->CloseEdition(0);
  const KORISpecObject_var pad = KORMmDocHeld(part.CreatePad(sketch, 6, 1.5, nullptr));
  ASSERT_NE(pad, nullptr);
  const KORISpecObject_var pocket = KORMmDocHeld(part.CreatePocket(sketch, 1, 0, nullptr));
  const KORIPrism_var limited = KORMmDocAs<KORIPrism_var>(pocket);
  ASSERT_TRUE(limited);
  limited->SetEndLimitType(3);
  limited->SetStartLimitObject(sketch);
  const KORISpecObject_var shaft = KORMmDocHeld(part.CreateShaft(sketch));
  ASSERT_TRUE(KORMmDocAs<KORIRevol_var>(shaft));
  KORMmDocAs<KORIRevol_var>(shaft)->SetStartAngle(75);
  KORMmDocAs<KORIRevol_var>(shaft)->SetEndAngle(-15);
  KORICkeParm* ratio = part.CreateReal("ratio", 2.5);
  ASSERT_NE(ratio, nullptr);
  ratio->Release();
  const KORISpecObject_var datum = KORMmDocHeld(part.AddNewDatum(KORQEFDatumKind::Volume));
  ASSERT_TRUE(KORMmDocAs<KORIMfScopeAccess_var>(datum));
  KORBRepBody* box = KORBRepMakers::MakeBox(*part.GetBRepFactory(), KORMathPoint(100, -40, 7), 3, 4, 5);
  KORListValKORBaseUnknown_var results;
  results.Append(KORBaseUnknown_var(box));
  ASSERT_EQ(KORMmDocAs<KORIMfScopeAccess_var>(datum)->SetResult(results), 1);
  box->Release();
  part.AddMessage(pad, "the pad is kept");
  const KORISpecObject_var second = KORMmDocHeld(part.CreatePartBody("Second"));
  part.SetCurrentTool(second);
  const double padVolume = KORMmDocVolume(KORMmDocOutput(pad));
  ASSERT_NEAR(padVolume, 7 * 4 * 7.5, 1e-9);

  const std::vector<unsigned char> bytes = part.SaveToBytes();
  KORMmPartContainer& read = *parts.read;
  ASSERT_EQ(read.LoadFromBytes(bytes.data(), bytes.size()), 0);

  KORISpecObject* tool = read.GetMainTool();
  ASSERT_EQ(read.GetToolFeatures(tool).size(), 5u);
  EXPECT_EQ(static_cast<KORFeature*>(read.GetCurrentTool()->GetImpl(0))->GetName(), KORUnicodeString("Body.1"));
  KORISpecObject* readPad = KORMmDocOfType(read, tool, "Pad");
  ASSERT_NE(readPad, nullptr);
  EXPECT_NEAR(KORMmDocVolume(KORMmDocOutput(readPad)), padVolume, 1e-9) << "the sketch's elements and plane came back";
  const KORIPrism_var prism = KORMmDocAs<KORIPrism_var>(KORMmDocOfType(read, tool, "Pocket"));
  ASSERT_TRUE(prism);
  EXPECT_EQ(prism->GetEndLimitType(), 3);
  EXPECT_EQ(prism->GetStartLimitType(), 0);
  KORISpecObject* limit = prism->GetStartLimitObject();
  ASSERT_NE(limit, nullptr);
  EXPECT_EQ(limit->GetImpl(0), KORMmDocOfType(read, tool, "Sketch")->GetImpl(0));
  const KORIRevol_var revol = KORMmDocAs<KORIRevol_var>(KORMmDocOfType(read, tool, "Shaft"));
  ASSERT_TRUE(revol);
  EXPECT_EQ(revol->GetStartAngle(), 75);
  EXPECT_EQ(revol->GetEndAngle(), -15);
  KORListValKORBaseUnknown_var readResults;
  KORMmDocAs<KORIMfScopeAccess_var>(KORMmDocOfType(read, tool, "Datum"))->GetResult(readResults);
  ASSERT_EQ(readResults.Size(), 1);
  EXPECT_NEAR(KORMmDocVolume(readResults[1].GetPointer()), 60, 1e-9);
  ASSERT_EQ(read.GetMessageCount(), 1);
  EXPECT_STREQ(read.GetMessageText(0), "the pad is kept");
  EXPECT_EQ(read.GetMessageFeature(0)->GetImpl(0), readPad->GetImpl(0));
  // The next sketch is the second one, named on from the first.
  const KORISpecObject_var next = KORMmDocHeld(read.CreateSketch(KORMmDocOrigin, KORMmDocFirst, KORMmDocSecond));
  EXPECT_EQ(static_cast<KORFeature*>(next->GetImpl(0))->GetName(), KORUnicodeString("Sketch.2"));
}

// The real parameter serves the platform's parameter interface: its name, value and a new value, kept
// as its argument through the file.
TEST(KORMmPartDocumentTest, ARealParameterIsAPlatformParameter)
{
  KORMmDocParts parts;
  KORICkeParm* ratio = parts.written->CreateReal("ratio", 2.5);
  ASSERT_NE(ratio, nullptr);
  EXPECT_STREQ(ratio->GetParmName(), "ratio");
  EXPECT_EQ(ratio->Value(), 2.5);
  ratio->Valuate(-4);
  ratio->Release();
  const std::vector<unsigned char> bytes = parts.written->SaveToBytes();
  ASSERT_EQ(parts.read->LoadFromBytes(bytes.data(), bytes.size()), 0);
  KORListValKORBaseUnknown_var members;
  parts.read->ListMembersHere("KORICkeParm", members);
  ASSERT_EQ(members.Size(), 1);
  EXPECT_EQ(KORMmDocAs<KORICkeParm_var>(members[1].GetPointer())->Value(), -4);
}
