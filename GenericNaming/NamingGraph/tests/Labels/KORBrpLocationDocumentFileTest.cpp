#include "KORBrpLocation.h"
#include "KORBrpLocationFeature.h"
#include "KOREarlySpecBrpLocation.h"
#include "KORFeature.h"
#include "KORFeatureDocument.h"
#include "KORIContainer.h"
#include "KORISpecObject.h"

#include "KORGngGraphTestTools.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
class KORBrpPartDocument : public KORFeatureDocument
{
public:
  KORBrpPartDocument() { SetType("Part"); }
};

// Releases a document at the end of a scope, whatever the assertions did.
struct KORBrpDocumentHolder
{
  KORFeatureDocument* document;
  ~KORBrpDocumentHolder()
  {
    if (document)
      document->Release();
  }
};

// The label features of a document, in the order of its members.
std::vector<KORFeature*> LabelFeatures(const KORFeatureDocument& iDocument)
{
  KORListValKORBaseUnknown_var members;
  iDocument.ListMembersHere(nullptr, members);
  std::vector<KORFeature*> features;
  for (int rank = 1; rank <= members.Size(); ++rank)
  {
    auto* feature = dynamic_cast<KORFeature*>(members[rank].GetPointer());
    if (feature && feature->GetType().GetText() == std::string("BrpLocation"))
      features.push_back(feature);
  }
  return features;
}
} // namespace

// Label features saved in a document file open as label features, not as plain features: the reader
// makes them through their type, and each gives back the label it was made from, which matches the
// same cells as the label written.
TEST(KORBrpLocationDocumentFile, LabelFeaturesComeBackFromTheFile)
{
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("KORBrpLocationDocumentFile" + std::to_string(getpid()) + ".Part"))
                             .string();
  KORBrpDocumentHolder written{new KORBrpPartDocument()};
  const long pad = written.document->CreateFeature("Pad", "Pad.1")->GetId();
  const long fillet = written.document->CreateFeature("Fillet", "Fillet.1")->GetId();
  const long split = written.document->CreateFeature("Split", "Split.1")->GetId();
  KORTestLabel face = KORTestIdentity(pad, "Face");
  KORTestLabel edge = KORTestIdentity(fillet, "Edge", {face.get()});
  KORTestLabel other = KORTestIdentity(split, "Face");
  KORTestLabel modification = KORTestModification({edge.get(), other.get()});
  const KORBrpLocation* labels[] = {face.get(), edge.get(), other.get(), modification.get()};
  {
    const KORIContainer_var container(static_cast<KORBaseUnknown*>(written.document));
    for (const KORBrpLocation* label : labels)
      ASSERT_TRUE(KORBrpFeatureFromLocation(label, container));
  }
  const std::size_t count = LabelFeatures(*written.document).size();
  ASSERT_GE(count, 4u);
  ASSERT_EQ(written.document->SaveAs(path.c_str(), 1), S_OK);

  KORBrpDocumentHolder opened{new KORFeatureDocument()};
  const HRESULT loaded = opened.document->Load(path.c_str(), 0);
  std::remove(path.c_str());
  ASSERT_EQ(loaded, S_OK);
  const std::vector<KORFeature*> read = LabelFeatures(*opened.document);
  ASSERT_EQ(read.size(), count);
  for (KORFeature* feature : read)
    EXPECT_TRUE(feature->GetMetaObject()->IsAKindOf(KOREarlySpecBrpLocation::ClassId()));
  // Each label written is given back whole by a feature read (a modification with its parents), and
  // matches as the label written does: against itself, and not against the others.
  for (const KORBrpLocation* label : labels)
  {
    int same = 0;
    for (KORFeature* feature : read)
    {
      const KORISpecObject_var handle(static_cast<KORBaseUnknown*>(feature));
      KORTestLabel back(KORBrpLocationFromFeature(handle));
      ASSERT_TRUE(back);
      if (KORTestBytes(back->GetSequence()) != KORTestBytes(label->GetSequence()))
        continue;
      ++same;
      for (const KORBrpLocation* candidate : labels)
        EXPECT_EQ(back->Match(candidate), label->Match(candidate));
    }
    EXPECT_GE(same, 1);
  }
}
