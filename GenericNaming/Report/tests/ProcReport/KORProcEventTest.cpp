#include "KORProcCopyEvent.h"
#include "KORProcCoveringEvent.h"
#include "KORProcExternalCopyEvent.h"
#include "KORProcGenerEvent.h"
#include "KORProcKeepEvent.h"
#include "KORProcReplaceEvent.h"
#include "KORProcReport.h"
#include "KORBrpLocation.h"
#include "KORBrpOctetEncoders.h"
#include "KORReportGNAccess.h"
#include "KORReportNoteProcCst.h"
#include "KORReportTestSupport.h"
#include "KORTopReportAtom.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace
{
class KORProcEventTest : public KORReportBoxTest
{
protected:
  void SetUp() override
  {
    KORReportBoxTest::SetUp();
    MakeBox(nullptr);
    _element = std::make_unique<KORReportAppliElt>(1L, Body(), 1);
  }
  // A replace event whose result is the given faces (none: a suppression).
  KORProcEvent* ReplaceOn(std::initializer_list<int> iFaces)
  {
    KORListValKORBaseUnknown_var cells;
    for (int face : iFaces)
      cells.Append(_body->GetFaces()[static_cast<size_t>(face)]);
    return new KORProcReplaceEvent(_element.get(), nullptr, new KORListPtrKORBrpObject,
                                   iFaces.size() ? &cells : nullptr);
  }
  static unsigned long KeyTag(const KORProcEvent* iEvent)
  {
    const auto* atom = static_cast<const KORTopReportAtom*>(iEvent->GetResult());
    if (!atom)
      return 0;
    KORBaseUnknown_var key = (*atom->GetTopoElts())[1];
    return KORReportTopoAccess::DumpTopo(key);
  }

  std::unique_ptr<KORReportAppliElt> _element;
};

void DeleteAll(KORListPtrKORProcEvent& ioEvents)
{
  for (KORProcEvent* event : ioEvents)
    delete event;
  ioEvents.RemoveAll();
}
} // namespace

// Whatever the order of insertion, the list ends by result key (the first result cell's tag), events
// without result first and equal keys side by side.
TEST_F(KORProcEventTest, OrderedInsertionByResultKey)
{
  std::vector<int> order = {0, 1, 2, 3, 4};
  do
  {
    KORListPtrKORProcEvent events;
    for (int which : order)
    {
      // 0: no result; 1 and 4 share their key (face 2 first); 2 and 3: faces 1 and 5.
      const std::vector<std::initializer_list<int>> results = {{}, {2, 3}, {1}, {5}, {2}};
      KORProcReport::AddEvent(&events, ReplaceOn(results[static_cast<size_t>(which)]));
    }
    std::vector<unsigned long> keys;
    for (KORProcEvent* event : events)
      keys.push_back(KeyTag(event));
    EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
    EXPECT_EQ(keys.front(), 0u);
    EXPECT_EQ(keys[2], keys[3]);
    DeleteAll(events);
  } while (std::next_permutation(order.begin(), order.end()));
}

TEST_F(KORProcEventTest, LaterResultComparesTheFirstResultCellOnly)
{
  std::unique_ptr<KORProcEvent> twoThree(ReplaceOn({2, 3})), twoFour(ReplaceOn({2, 4}));
  std::unique_ptr<KORProcEvent> one(ReplaceOn({1})), none(ReplaceOn({})), otherNone(ReplaceOn({}));
  EXPECT_EQ(twoThree->LaterResult(twoFour.get()), 0);
  EXPECT_EQ(one->LaterResult(twoThree.get()), -1);
  EXPECT_EQ(twoThree->LaterResult(one.get()), 1);
  EXPECT_EQ(none->LaterResult(one.get()), -1);
  EXPECT_EQ(one->LaterResult(none.get()), 1);
  EXPECT_EQ(none->LaterResult(otherNone.get()), 0);
  EXPECT_EQ(KORReportRaised<KORReportInternalError>([&] { one->LaterResult(nullptr); }), 0x20001u);
  EXPECT_STREQ(one->IsA(), "ReplaceEvent");
}

TEST_F(KORProcEventTest, ConstructionErrors)
{
  KORListValKORBaseUnknown_var cells{_body->GetFaces()[0]};
  KORReportAppliElt* element = _element.get();
  const std::vector<std::pair<std::function<void()>, bool>> cases = {
      {[&] { delete new KORProcKeepEvent(nullptr); }, false},
      {[&] { delete new KORProcKeepEvent(new KORListPtrKORBrpObject); }, false},
      {[&] { delete new KORProcCoveringEvent(nullptr, new KORListPtrKORBrpObject, &cells); }, false},
      {[&] { delete new KORProcCoveringEvent(nullptr, new KORListPtrKORBrpObject, nullptr); }, true},
      {[&] { delete new KORProcReplaceEvent(nullptr, nullptr, new KORListPtrKORBrpObject, &cells); }, false},
      {[&] { delete new KORProcGenerEvent(element, nullptr, new KORListPtrKORBrpObject, nullptr); }, false},
      {[&] { delete new KORProcCopyEvent(nullptr, new KORListPtrKORBrpObject, &cells); }, false},
      {[&] { delete new KORProcExternalCopyEvent(element, new KORListPtrKORBrpObject, nullptr); }, false},
  };
  for (size_t i = 0; i < cases.size(); ++i)
  {
    if (cases[i].second)
      EXPECT_EQ(KORReportRaised<KORReportInputError>(cases[i].first), 0x20001u) << i;
    else
      EXPECT_EQ(KORReportRaised<KORReportInternalError>(cases[i].first), 0x20001u) << i;
  }
  KORProcCoveringEvent covering(element, new KORListPtrKORBrpObject, &cells);
  const auto* note = dynamic_cast<const KORReportNoteProcCst*>(covering.GetReportCst());
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->GetCstNote().GetText(), "C");
  EXPECT_STREQ(covering.ClassName(), "ReplaceEvent");
}

// The covering mark of an operand goes on as "&C"; a node marked already keeps its mark.
TEST_F(KORProcEventTest, ReplaceLinkCarriesTheCoveringMark)
{
  KORBrpScope* scope = _graph->CreateScope(1L, 0);
  KORBrpObject* covered = scope->CreateNode();
  KORBrpObject* plain = scope->CreateNode();
  KORReportNoteProcCst("C").ApplyToNode(covered);
  std::unique_ptr<KORProcEvent> replace(ReplaceOn({0}));
  auto* link = static_cast<KORProcTopEvent*>(replace.get());
  const std::vector<std::pair<std::vector<KORBrpObject*>, int>> cases = {
      {{plain}, 0}, {{covered, plain}, 3}, {{plain, covered}, 3}};
  for (const auto& [fathers, expected] : cases)
  {
    KORBrpObject* node = scope->CreateNode();
    KORListPtrKORBrpObject operands;
    for (KORBrpObject* father : fathers)
      operands.Append(father);
    link->CreateLinkBetweenNodes(node, &operands);
    EXPECT_EQ(static_cast<int>(KORReportGNAccess::GetNodeType(node)), expected);
    EXPECT_EQ(node->GetNbParents(), static_cast<int>(fathers.size()));
  }
  KORBrpObject* marked = scope->CreateNode();
  KORReportNoteProcCst("C").ApplyToNode(marked);
  KORListPtrKORBrpObject operands{covered};
  link->CreateLinkBetweenNodes(marked, &operands);
  EXPECT_EQ(static_cast<int>(KORReportGNAccess::GetNodeType(marked)), 2);
}

// A copy takes name, annotation, kind and parents of its source; an external copy is named by the
// source's label.
TEST_F(KORProcEventTest, CopyLinks)
{
  KORBrpScope* scope = _graph->CreateScope(1L, 0);
  KORBrpObject* father = scope->CreateNode();
  father->SetModificationNode(0);
  father->SetName(KORBrpWrite(KORString("F")));
  KORBrpObject* source = scope->CreateNode();
  source->SetModificationNode(0);
  source->SetName(KORBrpWrite(KORString("S")));
  source->SetAnnotation(KORBrpWrite(KORString("&C")));
  source->SetFather(father);
  KORListValKORBaseUnknown_var cells{_body->GetFaces()[0]};

  KORProcCopyEvent copy(_element.get(), new KORListPtrKORBrpObject{source}, &cells);
  KORBrpObject* copied = scope->CreateNode();
  copy.CreateLinkBetweenNodes(copied, copy.GetOperands());
  EXPECT_EQ(copied->GetName(), source->GetName());
  EXPECT_EQ(copied->GetAnnotation(), source->GetAnnotation());
  EXPECT_FALSE(copied->IsAModification());
  ASSERT_EQ(copied->GetNbParents(), 1);
  EXPECT_EQ(copied->GetParent(1), father);

  KORProcExternalCopyEvent external(_element.get(), new KORListPtrKORBrpObject{source}, &cells);
  KORBrpObject* named = scope->CreateNode();
  external.CreateLinkBetweenNodes(named, external.GetOperands());
  KORBrpLocation* label = source->GetLocation();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(named->GetName(), label->GetSequence());
  label->Erase();
  EXPECT_FALSE(named->IsAModification());
  KORListPtrKORBrpObject two{source, father};
  EXPECT_EQ(KORReportRaised<KORReportInputError>([&] { external.CreateLinkBetweenNodes(named, &two); }), 0x20001u);
  EXPECT_EQ(KORReportRaised<KORReportInputError>([&] { copy.CreateLinkBetweenNodes(nullptr, &two); }), 0x20001u);
}

// A suppression consumes its operands and the nodes of the same cells next to them; a creation
// consumes nothing.
TEST_F(KORProcEventTest, MarkingOfOperands)
{
  KORBrpScope* scope = _graph->CreateScope(1L, 0);
  KORBaseUnknown_var face(_body->GetFaces()[0]);
  KORBrpObject* old = scope->CreateNode();
  old->AddAssociatedObject(face);
  KORBrpObject* derived = scope->CreateNode();
  derived->AddAssociatedObject(face);
  derived->SetFather(old);
  KORListPtrKORBrpObject operands{derived};

  KORListValKORBaseUnknown_var cells{face};
  KORProcGenerEvent gener(_element.get(), nullptr, new KORListPtrKORBrpObject, &cells);
  gener.MarkOperands(&operands);
  EXPECT_FALSE(derived->IsMarked());
  EXPECT_FALSE(old->IsMarked());

  std::unique_ptr<KORProcEvent> suppression(ReplaceOn({}));
  static_cast<KORProcTopEvent*>(suppression.get())->MarkOperands(&operands);
  EXPECT_TRUE(derived->IsMarked());
  EXPECT_TRUE(old->IsMarked());
  derived->UnMark();
  old->UnMark();
  std::unique_ptr<KORProcEvent> replace(ReplaceOn({1}));
  static_cast<KORProcTopEvent*>(replace.get())->MarkOperands(&operands);
  EXPECT_TRUE(derived->IsMarked());
  EXPECT_FALSE(old->IsMarked());
}
