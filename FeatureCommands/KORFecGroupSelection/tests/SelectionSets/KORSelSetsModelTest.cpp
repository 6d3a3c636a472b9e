#include "KORSelSetsContext.h"

#include "KORApplicationFrame.h"
#include "KORBRepBody.h"
#include "KORBRepBodySection.h"
#include "KORBRepEdge.h"
#include "KORBRepFace.h"
#include "KORBRepFactory.h"
#include "KORBRepMakers.h"
#include "KORBRepOperations.h"
#include "KOREarlySelSetPathSpec.h"
#include "KOREarlySelSetSpec.h"
#include "KORFeature.h"
#include "KORFeatureDocument.h"
#include "KORFrmEditor.h"
#include "KORILinkableObject.h"
#include "KORISelSet.h"
#include "KORISelSetsContainer.h"
#include "KORISpecObject.h"
#include "KORListPtrKORSelectionSetPath.h"
#include "KORSelSetFeatureCreator.h"
#include "KORSelectionSetPath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// An object that is no linkable object: a path element that can never be stored.
class KORSelSetsPlainObject : public KORBaseUnknown
{
};

// A feature document of a type, so that its file can be read.
class KORSelSetsPartDocument : public KORFeatureDocument
{
public:
  KORSelSetsPartDocument() { SetType("Part"); }
};

// A part document shown in an editor, holding a feature and a box body (registered with the document,
// so that its cells are found again by their tags), with the sets context located on it.
class KORSelSetsModel : public testing::Test
{
protected:
  KORSelSetsModel()
  {
    _editor = _frame.CreateEditor(_document);
    _pad = _document->CreateFeature("Pad", "Pad.1");
    _body = KORBRepMakers::MakeBox(_factory, KORMathPoint(1., 2., 3.), 2., 3., 4.);
    KORAddDocumentBody(_document, _body);
  }
  ~KORSelSetsModel() override
  {
    _context.reset();
    if (_editor)
      _frame.DeleteEditor(_editor);
    _body->Release();
    _document->Release();
  }
  void SetUp() override { ASSERT_EQ(_context->LocateSetsContainer(), 0); }

  // A path from the feature through the body down to a cell.
  KORPathElement* PathTo(KORBaseUnknown* iLeaf, KORBaseUnknown* iMiddle = nullptr)
  {
    auto* path = new KORPathElement();
    path->AddChildElement(_pad);
    path->AddChildElement(iMiddle ? iMiddle : _body);
    path->AddChildElement(iLeaf);
    _paths.emplace_back(path);
    path->Release();
    return path;
  }
  KORBaseUnknown* Face(int iIndex) const { return _body->GetFaces()[static_cast<size_t>(iIndex)]; }
  KORBaseUnknown* Edge(int iIndex) const { return _body->GetEdges()[static_cast<size_t>(iIndex)]; }
  int MemberPathFeatures() const { return CountOfType(*_document, "KOREarlySelSetPathSpec"); }
  static int CountOfType(const KORFeatureDocument& iDocument, const char* iType)
  {
    KORListValKORBaseUnknown_var members;
    iDocument.ListMembersHere(nullptr, members);
    int count = 0;
    for (const KORBaseUnknown_var& member : members)
      count += KORISpecObject_var(member)->GetType() == KORUnicodeString(iType) ? 1 : 0;
    return count;
  }

  KORApplicationFrame _frame;
  KORFeatureDocument* _document = new KORSelSetsPartDocument();
  KORFrmEditor* _editor = nullptr;
  KORFeature* _pad = nullptr;
  KORBRepFactory _factory;
  KORBRepBody* _body = nullptr;
  std::unique_ptr<KORSelSetsContext> _context = std::make_unique<KORSelSetsContext>();
  std::vector<KORBaseUnknown_var> _paths;
};

// The identifier by which a document finds an object again, as text; "-" for none, or for a cell an
// operation took out of its body.
std::string KORSelSetsIdentifier(KORBaseUnknown* iObject)
{
  KORILinkableObject_var linkable(iObject);
  if (!linkable || iObject->IsNull())
    return "-";
  _SEQUENCE_octet identifier;
  bool uuid = false;
  linkable->GetIdentifier(identifier, uuid);
  std::string text;
  for (unsigned long i = 0; i < identifier.length(); ++i)
    text += std::to_string(identifier[i]) + ".";
  return text;
}

// Everything the sets of a document store, as text: for each member of the document its id, type and
// name; for a set N and its positions (member ids), for a member path K and its links (identifiers).
std::string KORSelSetsDump(const KORFeatureDocument& iDocument)
{
  std::ostringstream text;
  KORListValKORBaseUnknown_var members;
  iDocument.ListMembersHere(nullptr, members);
  for (const KORBaseUnknown_var& member : members)
  {
    auto* feature = static_cast<KORFeature*>(member->GetImpl(0));
    text << feature->GetId() << ' ' << feature->GetType().GetText() << " '" << feature->GetName().GetText() << "'";
    KORIEarlySpec_var early(member);
    const std::string type = feature->GetType().GetText();
    if (type == "KOREarlySelSetSpec")
    {
      text << " N=" << KORSelSetsContext::GetPositionCount(early) << " [";
      early->SetCurrentAttribute("Set");
      for (int i = 1; i <= early->GetCurrentSpecObjectCount(); ++i)
      {
        KORIEarlySpec_var position = KORSelSetsContext::GetMember(early, i);
        text << (position ? static_cast<KORFeature*>(position->GetImpl(0))->GetId() : 0) << ' ';
      }
      text << ']';
    }
    else if (type == "KOREarlySelSetPathSpec")
    {
      early->SetCurrentAttribute("SetPath");
      text << " K=" << early->GetCurrentInteger(1) << " [";
      for (int i = 1; i <= early->GetCurrentExternalCount(); ++i)
      {
        KORBaseUnknown* link = early->GetCurrentExternal(i);
        text << KORSelSetsIdentifier(link) << ' ';
        if (link)
          link->Release();
      }
      text << ']';
    }
    else if (type == "KORSelSetsCont")
    {
      KORIContainer_var container(member);
      KORListValKORBaseUnknown_var listed;
      container->ListMembersHere(nullptr, listed);
      text << " {";
      for (const KORBaseUnknown_var& item : listed)
        text << static_cast<KORFeature*>(item->GetImpl(0))->GetId() << ' ';
      text << '}';
    }
    text << '\n';
  }
  return text.str();
}

// The leaves of a set's members that can be rebuilt, in position order (identifiers).
std::vector<std::string> KORSelSetsLeaves(const KORSelSetsContext& iContext, const KORIEarlySpec_var& iSet)
{
  std::vector<std::string> leaves;
  for (int i = 1; i <= KORSelSetsContext::GetPositionCount(iSet); ++i)
  {
    KORIEarlySpec_var member = KORSelSetsContext::GetMember(iSet, i);
    KORSelectionSetPath* path = member ? iContext.BuildMemberPath(member) : nullptr;
    leaves.push_back(path ? KORSelSetsIdentifier(path->GetLeaf()) : "none");
    if (path)
      path->Release();
  }
  return leaves;
}
} // namespace

TEST_F(KORSelSetsModel, MembersStoreTheirCountsPositionsAndLinks)
{
  const KORIEarlySpec_var set = _context->CreateSet("Holes");
  ASSERT_TRUE(set);
  EXPECT_TRUE(KORISelSet_var(set));
  EXPECT_EQ(set->GetName(), KORUnicodeString("Holes"));
  EXPECT_EQ(KORSelSetsContext::GetPositionCount(set), 0);

  const KORIEarlySpec_var first = _context->AddPathToSet(set, PathTo(Face(2)));
  const KORIEarlySpec_var second = _context->AddPathToSet(set, PathTo(Edge(5)));
  ASSERT_TRUE(first);
  ASSERT_TRUE(second);
  EXPECT_EQ(KORSelSetsContext::GetPositionCount(set), 2);
  EXPECT_EQ(KORSelSetsContext::GetMember(set, 1)->GetImpl(0), first->GetImpl(0));
  EXPECT_EQ(KORSelSetsContext::GetMember(set, 2)->GetImpl(0), second->GetImpl(0));
  EXPECT_EQ(first->GetName(), KORUnicodeString("SelSetPath"));

  // K = 3 and the links from the top down; the two positions beyond stay empty.
  first->SetCurrentAttribute("SetPath");
  EXPECT_EQ(first->GetCurrentInteger(1), 3);
  ASSERT_EQ(first->GetCurrentExternalCount(), 5);
  const std::vector<KORBaseUnknown*> expected = {_pad, _body, Face(2), nullptr, nullptr};
  for (int i = 1; i <= 5; ++i)
  {
    KORBaseUnknown* link = first->GetCurrentExternal(i);
    EXPECT_EQ(link, expected[static_cast<size_t>(i - 1)]) << "position " << i;
    if (link)
      link->Release();
  }

  KORSelectionSetPath* path = _context->BuildMemberPath(second);
  ASSERT_NE(path, nullptr);
  ASSERT_EQ(path->GetSize(), 3);
  EXPECT_EQ((*path)[0], _pad);
  EXPECT_EQ((*path)[1], _body);
  EXPECT_EQ(path->GetLeaf(), Edge(5));
  EXPECT_EQ(path->GetMember()->GetImpl(0), second->GetImpl(0));
  testing::internal::CaptureStdout();
  EXPECT_EQ(path->GetValidity(), 1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "KORSelectionSetPath::GetValidity\n OK GetInteger 1\n");
  path->Release();

  // The sets container is found among the document's members by its marker, and lists the set.
  KORListValKORBaseUnknown_var containers;
  _document->ListMembersHere("KORISelSetsContainer", containers);
  ASSERT_EQ(containers.Size(), 1);
  EXPECT_EQ(_context->ListSets().Size(), 1);
}

TEST_F(KORSelSetsModel, MembersThatCannotBeReachedAreLeftOutAndStayCounted)
{
  const KORIEarlySpec_var set = _context->CreateSet("Mixed");
  KORSelSetsPlainObject* plain = new KORSelSetsPlainObject();
  // A middle element that is no linkable object leaves its position empty: never rebuilt.
  const KORIEarlySpec_var gap = _context->AddPathToSet(set, PathTo(Face(0), plain));
  plain->Release();
  const KORIEarlySpec_var removed = _context->AddPathToSet(set, PathTo(Face(1)));
  KORFeature* const doomed = _document->CreateFeature("Pocket", "Pocket.1");
  const KORIEarlySpec_var orphaned = _context->AddPathToSet(set, PathTo(Face(2), doomed));
  KORBaseUnknown* const keptFace = Face(3);
  const KORIEarlySpec_var kept = _context->AddPathToSet(set, PathTo(keptFace));
  ASSERT_TRUE(gap && removed && orphaned && kept);
  gap->SetCurrentAttribute("SetPath");
  EXPECT_EQ(gap->GetCurrentInteger(1), 3);
  KORBaseUnknown* empty = gap->GetCurrentExternal(2);
  EXPECT_EQ(empty, nullptr);

  // A face that an operation deleted reports itself null, and so does a feature taken out of the
  // document: the members through them build no path.
  KORBRepOperations::RemoveFace(_body, _body->GetFaces()[1], nullptr);
  doomed->remove(0);
  EXPECT_EQ(KORSelSetsContext::GetPositionCount(set), 4);
  EXPECT_EQ(_context->BuildMemberPath(gap), nullptr);
  EXPECT_EQ(_context->BuildMemberPath(removed), nullptr);
  EXPECT_EQ(_context->BuildMemberPath(orphaned), nullptr);
  EXPECT_EQ(KORSelSetsLeaves(*_context, set),
            (std::vector<std::string>{"none", "none", "none", KORSelSetsIdentifier(keptFace)}));
  // Read all at once, the set gives the one path that can be rebuilt.
  KORListPtrKORSelectionSetPath paths;
  ASSERT_EQ(_context->BuildSetPaths(set, paths), 1);
  ASSERT_EQ(paths.Size(), 1);
  EXPECT_EQ(paths[1]->GetLeaf(), keptFace);
  EXPECT_EQ(paths[1]->GetMember()->GetImpl(0), kept->GetImpl(0));
  paths[1]->Release();
}

TEST_F(KORSelSetsModel, FindingGoesByNameThenByLeafInPositionOrder)
{
  const KORIEarlySpec_var first = _context->CreateSet("Twin");
  const KORIEarlySpec_var second = _context->CreateSet("Twin");
  const KORIEarlySpec_var other = _context->CreateSet("Other");
  _context->AddPathToSet(first, PathTo(Edge(1)));
  const KORIEarlySpec_var lower = _context->AddPathToSet(first, PathTo(Face(4)));
  _context->AddPathToSet(first, PathTo(Face(4)));
  _context->AddPathToSet(second, PathTo(Face(5)));

  EXPECT_EQ(_context->FindSet("Twin")->GetImpl(0), first->GetImpl(0));
  EXPECT_EQ(_context->FindSet("Other")->GetImpl(0), other->GetImpl(0));
  EXPECT_FALSE(_context->FindSet("twin"));
  KORSelectionSetPath* found = _context->FindMemberPath("Twin", Face(4));
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->GetMember()->GetImpl(0), lower->GetImpl(0));
  found->Release();
  // The second "Twin" is never reached by name; an object ending no member finds nothing.
  EXPECT_EQ(_context->FindMemberPath("Twin", Face(5)), nullptr);
  EXPECT_EQ(_context->FindMemberPath("Twin", _body), nullptr);
  EXPECT_EQ(_context->FindMemberPath("Nowhere", Face(4)), nullptr);
  _context->RenameSet(second, "Renamed");
  EXPECT_EQ(_context->FindSet("Renamed")->GetImpl(0), second->GetImpl(0));
}

// A member leaving a set, and the members of a deleted set, take their path features with them:
// nothing else names those features.
TEST_F(KORSelSetsModel, EmptiedAndDeletedSetsLeaveNoPathFeatureBehind)
{
  const KORIEarlySpec_var set = _context->CreateSet("Emptied");
  const KORIEarlySpec_var doomed = _context->CreateSet("Deleted");
  for (int i = 0; i < 3; ++i)
  {
    _context->AddPathToSet(set, PathTo(Face(i)));
    _context->AddPathToSet(doomed, PathTo(Edge(i)));
  }
  ASSERT_EQ(MemberPathFeatures(), 6);

  _context->EmptySet(set);
  EXPECT_EQ(MemberPathFeatures(), 3);
  EXPECT_EQ(KORSelSetsContext::GetPositionCount(set), 3);
  EXPECT_EQ(KORSelSetsLeaves(*_context, set), std::vector<std::string>(3, "none"));
  // The next member goes to N + 1, and is the only one read.
  _context->AddPathToSet(set, PathTo(Face(5)));
  EXPECT_EQ(KORSelSetsContext::GetPositionCount(set), 4);
  const std::vector<std::string> leaves = KORSelSetsLeaves(*_context, set);
  EXPECT_EQ(std::count(leaves.begin(), leaves.end(), "none"), 3);
  EXPECT_EQ(leaves[3], KORSelSetsIdentifier(Face(5)));

  _context->DeleteSet(doomed);
  EXPECT_EQ(MemberPathFeatures(), 1);
  EXPECT_FALSE(_context->FindSet("Deleted"));
  EXPECT_EQ(_context->ListSets().Size(), 1);
  EXPECT_EQ(CountOfType(*_document, "KOREarlySelSetSpec"), 1);
  KORIContainer_var container = _context->GetSetsContainer();
  KORListValKORBaseUnknown_var listed;
  container->ListMembersHere(nullptr, listed);
  EXPECT_EQ(listed.Size(), 2);
}

// A count that says more than the positions held (a damaged file) is read no further than them, and
// takes no new member (nothing is left behind for it).
TEST_F(KORSelSetsModel, ACountPastThePositionsHeldIsReadNoFurther)
{
  const KORIEarlySpec_var set = _context->CreateSet("Damaged");
  _context->AddPathToSet(set, PathTo(Face(0)));
  set->SetCurrentAttribute("Set");
  ASSERT_EQ(set->SetCurrentInteger(2000000000L, 1), 1);
  EXPECT_EQ(KORSelSetsContext::GetPositionCount(set), 1);
  KORSelectionSetPath* path = _context->FindMemberPath("Damaged", Face(0));
  ASSERT_NE(path, nullptr);
  path->Release();
  EXPECT_EQ(_context->FindMemberPath("Damaged", Face(1)), nullptr);
  EXPECT_FALSE(_context->AddPathToSet(set, PathTo(Face(1))));
  EXPECT_EQ(MemberPathFeatures(), 1);
  _context->EmptySet(set);
  EXPECT_EQ(MemberPathFeatures(), 0);
}

TEST_F(KORSelSetsModel, OneContainerIsAdoptedAndTwoAreNot)
{
  struct Counting : KORSelSetsContext
  {
    int reloads = 0;
    void ReloadSetList() override { ++reloads; }
  };
  const KORIContainer_var first = _context->GetSetsContainer();
  ASSERT_TRUE(first);
  Counting again;
  ASSERT_EQ(again.LocateSetsContainer(), 0);
  EXPECT_EQ(again.GetSetsContainer()->GetImpl(0), first->GetImpl(0));
  EXPECT_EQ(again.reloads, 1);

  KORBaseUnknown* second = _document->CreateFeatContainer("KORSelSetsCont", "KORIContainer");
  ASSERT_NE(second, nullptr);
  KORBaseUnknown* const secondContainer = second->GetImpl(0);
  second->Release();
  Counting third;
  ASSERT_EQ(third.LocateSetsContainer(), 0);
  EXPECT_EQ(third.reloads, 0);
  EXPECT_NE(third.GetSetsContainer()->GetImpl(0), first->GetImpl(0));
  EXPECT_NE(third.GetSetsContainer()->GetImpl(0), secondContainer);
  EXPECT_EQ(CountOfType(*_document, "KORSelSetsCont"), 3);

  // Without an editor (or a document) no container is found, and nothing is made or found.
  _frame.DeleteEditor(_editor);
  _editor = nullptr;
  KORSelSetsContext none;
  EXPECT_EQ(none.LocateSetsContainer(), 1);
  EXPECT_EQ(none.LocateSetsContainerOf(nullptr), 1);
  EXPECT_FALSE(none.CreateSet("Lost"));
  EXPECT_FALSE(none.FindSet("Lost"));
  EXPECT_EQ(none.ListSets().Size(), 0);
  EXPECT_FALSE(none.AddPathToSet(KORIEarlySpec_var(), PathTo(Face(0))));
}

// Each command's step on the sets is undone and redone exactly: the document's members, the sets'
// positions and the members' links come back as they were before and after the step.
TEST_F(KORSelSetsModel, StepsOnSetsAreUndoneAndRedoneExactly)
{
  const KORIEarlySpec_var base = _context->CreateSet("Base");
  _context->AddPathToSet(base, PathTo(Face(0)));
  _context->AddPathToSet(base, PathTo(Edge(0)));

  struct Step
  {
    const char* name;
    std::function<void()> run;
  };
  const std::vector<Step> steps = {
    {"create a set of two members",
     [&] {
       const KORIEarlySpec_var made = _context->CreateSet("Made");
       _context->AddPathToSet(made, PathTo(Face(1)));
       _context->AddPathToSet(made, PathTo(Edge(1)));
     }},
    {"add to a set", [&] { _context->AddPathToSet(base, PathTo(Face(2))); }},
    {"empty a set", [&] { _context->EmptySet(base); }},
    {"rename a set", [&] { _context->RenameSet(base, "Renamed"); }},
    {"delete a set", [&] { _context->DeleteSet(base); }},
  };
  int events = 0;
  const int listener = _document->AddModelListener([&events](int, KORFeature*) { ++events; });
  for (const Step& step : steps)
  {
    SCOPED_TRACE(step.name);
    const std::string before = KORSelSetsDump(*_document);
    _document->OpenUndoStep();
    step.run();
    _document->CloseUndoStep();
    const std::string after = KORSelSetsDump(*_document);
    ASSERT_NE(before, after);
    EXPECT_EQ(_document->GetUndoStepCount(), 1);

    events = 0;
    ASSERT_EQ(_document->Undo(), 1);
    EXPECT_EQ(KORSelSetsDump(*_document), before);
    EXPECT_GT(events, 0);
    EXPECT_EQ(_document->GetUndoStepCount(), 0);
    EXPECT_EQ(_document->GetRedoStepCount(), 1);
    ASSERT_EQ(_document->Redo(), 1);
    EXPECT_EQ(KORSelSetsDump(*_document), after);
    ASSERT_EQ(_document->Undo(), 1);
    EXPECT_EQ(KORSelSetsDump(*_document), before);
    // A change made outside any step drops what could be redone.
    _document->RecordChange(_pad);
    EXPECT_EQ(_document->GetRedoStepCount(), 0);
    EXPECT_EQ(_document->Redo(), 0);
  }
  _document->RemoveModelListener(listener);
  // The undone steps left the sets as they were first made: the base set still reads its two members.
  EXPECT_EQ(KORSelSetsLeaves(*_context, _context->FindSet("Base")),
            (std::vector<std::string>{KORSelSetsIdentifier(Face(0)), KORSelSetsIdentifier(Edge(0))}));
}

TEST_F(KORSelSetsModel, SetsComeBackFromTheDocumentsFile)
{
  const KORIEarlySpec_var faces = _context->CreateSet("Faces");
  const KORIEarlySpec_var mixed = _context->CreateSet("Mixed");
  _context->AddPathToSet(faces, PathTo(Face(0)));
  _context->AddPathToSet(faces, PathTo(Face(4)));
  _context->AddPathToSet(mixed, PathTo(Edge(7)));
  _context->AddPathToSet(mixed, PathTo(_pad, _pad));
  _context->AddPathToSet(mixed, PathTo(Face(5)));
  _context->EmptySet(faces);
  _context->AddPathToSet(faces, PathTo(Face(1)));
  // The cells removed before the save are no longer in the body: their members cannot be rebuilt.
  KORBRepOperations::RemoveFace(_body, _body->GetFaces()[5], nullptr);
  const std::vector<std::string> mixedLeaves = KORSelSetsLeaves(*_context, mixed);
  ASSERT_EQ(mixedLeaves.size(), 3u);
  EXPECT_EQ(mixedLeaves[1], KORSelSetsIdentifier(_pad));
  EXPECT_EQ(mixedLeaves[2], "none");

  const std::vector<unsigned char> bytes = _document->SaveToBytes();
  auto* read = new KORFeatureDocument();
  ASSERT_EQ(read->LoadFromBytes(bytes.data(), bytes.size()), 0);
  EXPECT_EQ(KORSelSetsDump(*read), KORSelSetsDump(*_document));
  KORSelSetsContext context;
  ASSERT_EQ(context.LocateSetsContainerOf(read), 0);
  ASSERT_EQ(context.ListSets().Size(), 2);
  const KORIEarlySpec_var readFaces = context.FindSet("Faces");
  const KORIEarlySpec_var readMixed = context.FindSet("Mixed");
  ASSERT_TRUE(readFaces && readMixed);
  EXPECT_EQ(KORSelSetsLeaves(context, readFaces), KORSelSetsLeaves(*_context, faces));
  EXPECT_EQ(KORSelSetsLeaves(context, readMixed), mixedLeaves);

  // The paths lead to the read document's own objects; its members carry no validity, which reads 1.
  KORSelectionSetPath* path = context.BuildMemberPath(KORSelSetsContext::GetMember(readMixed, 2));
  ASSERT_NE(path, nullptr);
  EXPECT_EQ(path->GetLeaf()->GetImpl(0), read->FindFeature(_pad->GetId()));
  testing::internal::CaptureStdout();
  EXPECT_EQ(path->GetValidity(), 1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "KORSelectionSetPath::GetValidity\nErreur detectee et ignoree\n OK GetInteger 1\n");
  path->Release();
  read->Release();
}

TEST(KORSelSetsNames, DefaultNamesSkipTheNamesTaken)
{
  struct Case
  {
    const char* prefix;
    int counter;
    std::vector<KORUnicodeString> taken;
    const char* name;
    int after;
  };
  const std::vector<Case> cases = {
    {"Set", 1, {}, "Set001", 2},
    {"Set", 10, {}, "Set010", 11},
    {"Set", 1, {"Set001", "Set002"}, "Set003", 4},
    {"Set", 99, {"Set099"}, "Set100", 101},
    {"Set", 1000, {}, "Set1000", 1001},
    {"", 7, {}, "Set007", 8},
    {"Group", 2, {"Set002"}, "Group002", 3},
  };
  for (const Case& test : cases)
  {
    int counter = test.counter;
    EXPECT_EQ(KORSelSetsContext::NextDefaultName(test.prefix, counter, test.taken), KORUnicodeString(test.name))
      << test.name;
    EXPECT_EQ(counter, test.after) << test.name;
  }
}
