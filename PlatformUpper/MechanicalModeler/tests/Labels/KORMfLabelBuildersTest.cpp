#include "KORBrpGraph.h"
#include "KORBrpLocation.h"
#include "KORBrpOctetEncoders.h"
#include "KORFeature.h"
#include "KORI2DWFFactory.h"
#include "KORIPrtContainer.h"
#include "KORIPrtFactory.h"
#include "KORISketch.h"
#include "KORISketchFactory.h"
#include "KORListPtrKORString.h"
#include "KORListValKORString.h"
#include "KORMfLabelBuilders.h"
#include "KORMmPartContainer.h"
#include "KORReportAppliDatum.h"
#include "KORReportLabelServices.h"
#include "KORReportRsur.h"
#include "KORString.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
struct KORMfLabelScene
{
  KORMmPartContainer* container = new KORMmPartContainer;
  KORISpecObject* sketch = nullptr;
  KORISpecObject* line = nullptr;
  KORISpecObject* pad = nullptr;

  KORMfLabelScene()
  {
    const double origin[3] = {1, 2, 3};
    const double first[3] = {0, 1, 0};
    const double second[3] = {0, 0, 1};
    sketch = container->CreateSketch(origin, first, second);
    KORISketch_var(sketch)->OpenEdition();
    line = KORI2DWFFactory_var(sketch)->CreateLine(0, 0, 4, 0);
    pad = container->CreatePad(sketch, 10, 0, nullptr);
  }
  ~KORMfLabelScene()
  {
    for (KORISpecObject* made : {sketch, line, pad})
      made->Release();
    container->Release();
  }
};
} // namespace

TEST(KORMfLabelBuildersTest, LabelsAreDeterministicAndTellFeaturesKeysAndFacesApart)
{
  KORMfLabelScene scene;
  const long padId = KORMfGetDiezele(scene.pad);
  EXPECT_NE(0, padId);
  EXPECT_NE(padId, KORMfGetDiezele(scene.sketch));
  EXPECT_EQ(0, KORMfGetDiezele(nullptr));

  struct KeyCase
  {
    const char* key;
    int code;
  };
  for (const KeyCase& keyCase : {KeyCase{MfKeyTop, 1}, KeyCase{MfKeyBottom, 2}, KeyCase{MfKeyStart, 3},
                                 KeyCase{MfKeyEnd, 4}, KeyCase{MfKeyExtrudedFrom, 5}, KeyCase{"Side", 0}})
  {
    EXPECT_EQ(keyCase.code, KORMfSyntaxeFsur(scene.pad, keyCase.key)) << keyCase.key;
  }
  EXPECT_EQ(0, KORMfSyntaxeFsur(nullptr, MfKeyTop));

  KORUnicodeString sketchLabel;
  KORBuildSketchEtiquette(scene.line, "", sketchLabel);
  KORUnicodeString again;
  KORBuildSketchEtiquette(scene.line, "", again);
  EXPECT_FALSE(sketchLabel.ConvertToChar()[0] == '\0');
  EXPECT_EQ(sketchLabel, again);

  KORUnicodeString top, bottom, side, otherSide;
  KORBuildPrismEtiquette(scene.pad, KORMfSyntaxeFsur(scene.pad, MfKeyTop), "", top);
  KORBuildPrismEtiquette(scene.pad, KORMfSyntaxeFsur(scene.pad, MfKeyBottom), "", bottom);
  KORBuildPrismEtiquette(scene.pad, KORMfSyntaxeFsur(scene.pad, MfKeyExtrudedFrom), sketchLabel, side);
  KORBuildPrismEtiquette(scene.pad, KORMfSyntaxeFsur(scene.pad, MfKeyExtrudedFrom), "other", otherSide);
  EXPECT_NE(top, bottom);
  EXPECT_NE(side, otherSide);
  EXPECT_NE(top, side);
  KORUnicodeString none = "stale";
  KORBuildPrismEtiquette(nullptr, 1, "", none);
  EXPECT_EQ(KORUnicodeString(), none);

  KORListValKORUnicodeString first, second;
  first.Append("a");
  KORUnicodeString edge, swapped;
  KORBuildREdgeEtiquette(top, side, first, second, edge);
  KORBuildREdgeEtiquette(top, side, second, first, swapped);
  EXPECT_NE(edge, swapped);
}

TEST(KORMfLabelBuildersTest, ThePartsNamingGraphIsFoundFromItsContainerOrAnyFeature)
{
  KORMfLabelScene scene;
  KORBrpGraph* graph = KORMfFindBrpGraph(scene.container);
  ASSERT_NE(nullptr, graph);
  EXPECT_EQ(graph, KORMfFindBrpGraph(scene.pad));
  KORMfLabelScene other;
  EXPECT_NE(graph, KORMfFindBrpGraph(other.pad));
  EXPECT_EQ(nullptr, KORMfFindBrpGraph(nullptr));

  // A datum's report element keeps the feature number and geometry through a copy.
  KORBaseUnknown_var geometry(static_cast<KORBaseUnknown*>(scene.line));
  KORReportAppliDatum datum(KORMfGetDiezele(scene.pad), geometry);
  std::unique_ptr<KORReportAppliDatum> copy(static_cast<KORReportAppliDatum*>(datum.Copy()));
  EXPECT_EQ(KORMfGetDiezele(scene.pad), copy->GetID());
  EXPECT_EQ(datum.GetLevel(), copy->GetLevel());
  EXPECT_EQ(scene.line, copy->GetGeometry().GetPointer());
}

TEST(KORMfLabelBuildersTest, APartContainerEndsAlthoughItsNamingGraphIsStillHeld)
{
  auto* container = new KORMmPartContainer;
  KORISpecObject_var part(container->GetPart());
  KORBrpGraph* graph = KORMfFindBrpGraph(container);
  ASSERT_NE(nullptr, graph);
  graph->AddRef();
  // The graph finds the part's features through its context.
  _SEQUENCE_octet identifier;
  bool holdsUuid = false;
  static_cast<KORFeature*>(part->GetImpl())->GetIdentifier(identifier, holdsUuid);
  KORBaseUnknown* found = graph->GetNamingContext()->GetObject_B(identifier, nullptr, "");
  ASSERT_NE(nullptr, found);
  EXPECT_EQ(part->GetImpl(), found->GetImpl());
  found->Release();

  container->Release();
  // The document let its members go: the part no longer belongs to one.
  EXPECT_EQ(0, KORMfGetDiezele(part));
  // The graph outlives the container and finds nothing through it any more.
  EXPECT_EQ(nullptr, graph->GetNamingContext()->GetObject_B(identifier, nullptr, ""));
  graph->Release();
}

// A datum's face is a face label of the naming: the datum feature made it, and each sub-element has
// its own; the naming wraps it in the label of a face made from it.
TEST(KORMfLabelBuildersTest, DatumFacesAreFaceLabelsOfTheDatum)
{
  KORMfLabelScene scene;
  auto supportOf = [](const KORUnicodeString& iLabel) {
    const KORString text(iLabel.ConvertToChar());
    KORReportRsur face(&text);
    std::unique_ptr<KORListPtrKORString> supports(face.GetSupportLabel());
    if (!supports || supports->Size() != 1)
    {
      ADD_FAILURE() << "not one support";
      return KORString();
    }
    const KORString support = *(*supports)[1];
    delete (*supports)[1];
    return support;
  };
  KORUnicodeString first, second, none = "stale";
  KORBuildDatumSubEltEtiquette(scene.pad, 1, first);
  KORBuildDatumSubEltEtiquette(scene.pad, 2, second);
  KORBuildDatumSubEltEtiquette(nullptr, 1, none);
  EXPECT_EQ(KORUnicodeString(), none);
  EXPECT_NE(first, second);
  KORBrpLocation* support = KORBrpLocation::BuildFrom(supportOf(first));
  ASSERT_NE(nullptr, support);
  ASSERT_NE(nullptr, support->GetCreatingSpecId());
  EXPECT_EQ(KORBrpWrite(KORMfGetDiezele(scene.pad)), *support->GetCreatingSpecId());
  support->Erase();

  KORListValKORString faces;
  faces.Append(KORString(second.ConvertToChar()));
  const std::unique_ptr<KORString> wrapped(BuildFsurLabel(KORMfGetDiezele(scene.sketch), KORString(""), faces));
  ASSERT_NE(nullptr, wrapped);
  KORBrpLocation* outer = KORBrpLocation::BuildFrom(supportOf(KORUnicodeString(wrapped->CastToCharPtr())));
  ASSERT_NE(nullptr, outer);
  ASSERT_EQ(1, outer->GetNbIdentifiers());
  EXPECT_EQ(std::string(supportOf(second).CastToCharPtr()), outer->GetIdentifier(1)->GetString().CastToCharPtr());
  outer->Erase();
}
