#include "KORFeatContainer.h"
#include "KORFeature.h"
#include "KORFeatureDocument.h"
#include "KORIContainer.h"
#include "KORISpecAttrKey.h"
#include "KORSpecAttrKind.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace
{
class KORUndoTestDocument : public KORFeatureDocument
{
public:
  KORUndoTestDocument() { SetType("Part"); }
};

void KORUndoSetLength(KORFeature* iFeature, double iLength)
{
  KORISpecAttrKey* key = iFeature->GetAttrKey("Length");
  iFeature->SetDouble(key, iLength, 0);
  key->Release();
}
} // namespace

// The document's file bytes are the truth of its state: each step undone gives the bytes before it
// back, redone the bytes after it.
TEST(KORFeatureDocumentUndoTest, StepsAreUndoneAndRedoneToTheSameFileBytes)
{
  auto* document = new KORUndoTestDocument();
  KORFeature* pad = document->CreateFeature("Pad", "Pad.1");
  pad->AddAttribute("Length", tk_double, 0);
  pad->AddAttribute("Limits", tk_specobject, 1);
  KORUndoSetLength(pad, 10.);
  KORFeature* sketch = document->CreateFeature("Sketch", "Sketch.1");
  KORBaseUnknown* made = document->CreateFeatContainer("Holder", "KORIContainer");
  KORIContainer_var holder(made);
  made->Release();
  holder->AddMember(sketch);

  std::map<std::string, int> events;
  const int listener = document->AddModelListener([&events](int iEvent, KORFeature* iFeature) {
    events[std::to_string(iEvent) + " " + iFeature->GetName().GetText()] += 1;
  });
  struct Step
  {
    const char* name;
    std::function<void()> run;
  };
  const std::vector<Step> steps = {
    {"create two features, one naming the other",
     [&] {
       KORFeature* hole = document->CreateFeature("Hole", "Hole.1");
       hole->AddAttribute("Support", tk_specobject, 0);
       KORISpecAttrKey* key = hole->GetAttrKey("Support");
       hole->SetSpecObject(key, pad, 0);
       key->Release();
       auto* listed = new KORFeature("Point", "Point.1");
       holder->AddMember(listed);
       listed->Release();
     }},
    {"write and rename", [&] {
       KORUndoSetLength(pad, 25.);
       pad->SetName("Pad.renamed");
       pad->SetAlias("Boss");
     }},
    {"remove a listed feature", [&] { sketch->remove(0); }},
    {"remove a feature that another names", [&] { pad->remove(0); }},
  };
  for (const Step& step : steps)
  {
    SCOPED_TRACE(step.name);
    const std::vector<unsigned char> before = document->SaveToBytes();
    document->OpenUndoStep();
    step.run();
    document->CloseUndoStep();
    const std::vector<unsigned char> after = document->SaveToBytes();
    ASSERT_NE(before, after);
    ASSERT_EQ(document->Undo(), 1);
    EXPECT_EQ(document->SaveToBytes(), before);
    ASSERT_EQ(document->Redo(), 1);
    EXPECT_EQ(document->SaveToBytes(), after);
    ASSERT_EQ(document->Undo(), 1);
    EXPECT_EQ(document->SaveToBytes(), before);
  }
  // Each creation and removal was told, undone and redone ones too: the pad left twice (done, redone)
  // and came back twice (undone twice).
  EXPECT_EQ(events["2 Pad.1"], 2);
  EXPECT_EQ(events["1 Pad.1"], 2);
  document->RemoveModelListener(listener);

  // Nothing is undone while a step is open, nor with no step done; the features only the record holds
  // end with the document (the sanitizer's leak check sees them go).
  document->OpenUndoStep();
  document->CreateFeature("Late", "Late.1")->remove(0);
  EXPECT_EQ(document->Undo(), 0);
  document->CloseUndoStep();
  EXPECT_EQ(document->GetUndoStepCount(), 1);
  holder = nullptr;
  document->Release();
}
