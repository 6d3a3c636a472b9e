#include "KORBRepShell.h"
#include "KORFaceSceneTestSupport.h"
#include "KORReportFsur.h"
#include "KORReportFsurPartition.h"
#include "KORReportRsur.h"

#include <memory>
#include <set>
#include <string>

namespace
{
// A face picked on the scope's body, stored as its text form.
std::string KORFaceStored(KORBRepFace* iFace, KORBrpScope* iScope)
{
  KORReportRsur face(KORBaseUnknown_var(iFace), iScope);
  std::unique_ptr<KORString> text(face.GetExtendedLabel());
  return text->GetText();
}

std::unique_ptr<KORReportSelect> KORFaceRead(const std::string& iText)
{
  KORString text(iText);
  return std::unique_ptr<KORReportSelect>(KORReportSelect::GetSelect(&text));
}

std::set<unsigned long> KORFaceTagsOf(const KORBRepBody* iBody)
{
  std::set<unsigned long> tags;
  for (const KORBRepFace* face : iBody->GetFaces())
    tags.insert(face->GetPersistentTag());
  return tags;
}
} // namespace

class KORFaceFoundAgainTest : public KORFaceScene
{
protected:
  KORBRepFace* ShellFace(int iIndex) const { return _body->GetShell(0)->GetFaces()[static_cast<size_t>(iIndex)].first; }
  int NbShellFaces() const { return static_cast<int>(_body->GetShell(0)->GetFaces().size()); }
  // The faces of the body that were not there before.
  std::vector<unsigned long> NewFaces(const std::set<unsigned long>& iBefore) const
  {
    std::vector<unsigned long> tags;
    for (unsigned long tag : KORFaceTagsOf(_body))
      if (!iBefore.count(tag))
        tags.push_back(tag);
    return tags;
  }
  std::vector<unsigned long> Found(const std::string& iStored, KORReportSelect::ConnexityType* oConnexity = nullptr)
  {
    std::unique_ptr<KORReportSelect> face = KORFaceRead(iStored);
    std::unique_ptr<KORListValKORBaseUnknown_var> cells(face->GetBrep(Scope(), _graph));
    if (oConnexity)
      *oConnexity = face->GetConnexity();
    return Tags(cells.get());
  }
  void Split(KORBRepFace* iFace)
  {
    const auto& loop = iFace->GetLoop(0)->GetEdges();
    KORCell* first = loop[0].first;
    KORCell* second = loop[2].first;
    Operate([&](KORTOVJournalList* iJournal) { KORBRepOperations::SplitFace(_body, iFace, first, second, iJournal); });
  }
};

// After a fillet every face gives its own face, trimmed or untouched.
TEST_F(KORFaceFoundAgainTest, BoxFacesAfterAFillet)
{
  NameBox();
  std::vector<std::string> stored;
  for (int i = 0; i < NbShellFaces(); ++i)
    stored.push_back(KORFaceStored(ShellFace(i), Scope()));
  KORBRepEdge* edge = _body->GetEdges()[0];
  Operate([&](KORTOVJournalList* iJournal) { KORBRepOperations::FilletEdge(_body, edge, 2., iJournal); });
  for (int i = 0; i < NbShellFaces() && i < static_cast<int>(stored.size()); ++i)
  {
    KORReportSelect::ConnexityType connexity = KORReportSelect::Unknown;
    EXPECT_EQ(Found(stored[static_cast<size_t>(i)], &connexity), Tags({ShellFace(i)})) << "face " << i;
    EXPECT_EQ(connexity, KORReportSelect::Connex);
  }
}

// A split face is found as both halves; a half picked after the split selects both halves too, and
// keeps finding them after a further fillet.
TEST_F(KORFaceFoundAgainTest, SplitFaceGivesBothHalves)
{
  NameBox();
  KORBRepFace* face = ShellFace(0);
  const std::string before = KORFaceStored(face, Scope());
  const std::set<unsigned long> tags = KORFaceTagsOf(_body);
  Split(face);
  const std::vector<unsigned long> halves = NewFaces(tags);
  ASSERT_EQ(halves.size(), 2u);
  KORReportSelect::ConnexityType connexity = KORReportSelect::Unknown;
  EXPECT_EQ(Found(before, &connexity), halves);
  EXPECT_EQ(connexity, KORReportSelect::Connex);

  KORReportRsur picked(KORBaseUnknown_var(ShellFace(0)), Scope());
  EXPECT_EQ(Tags(picked.GetTopoElts()), halves);
  std::unique_ptr<KORString> after(picked.GetExtendedLabel());
  EXPECT_EQ(Found(after->GetText()), halves);

  // A fillet on an edge the halves do not touch.
  KORBRepEdge* away = nullptr;
  for (KORBRepEdge* edge : _body->GetEdges())
  {
    bool touches = false;
    for (KORBRepFace* around : FacesAround(edge))
      touches = touches || around->GetPersistentTag() == halves[0] || around->GetPersistentTag() == halves[1];
    if (!touches && FacesAround(edge).size() == 2)
      away = edge;
  }
  ASSERT_TRUE(away);
  // The fillet trims the faces at the ends of its edge, a half among them: the halves are the faces
  // standing where they stood in the shell.
  std::vector<int> places;
  for (int i = 0; i < NbShellFaces(); ++i)
    if (std::count(halves.begin(), halves.end(), ShellFace(i)->GetPersistentTag()))
      places.push_back(i);
  ASSERT_EQ(places.size(), 2u);
  Operate([&](KORTOVJournalList* iJournal) { KORBRepOperations::FilletEdge(_body, away, 1., iJournal); });
  const std::vector<unsigned long> trimmed = Tags({ShellFace(places[0]), ShellFace(places[1])});
  EXPECT_EQ(Found(after->GetText()), trimmed);
  EXPECT_EQ(Found(before), trimmed);
}

// Split twice with the middle strip removed: the two outer strips, not connected.
TEST_F(KORFaceFoundAgainTest, OuterStripsAreFoundNotConnex)
{
  NameBox();
  KORBRepFace* face = ShellFace(0);
  const std::string before = KORFaceStored(face, Scope());
  std::set<unsigned long> tags = KORFaceTagsOf(_body);
  Split(face);
  KORBRepFace* first = ShellFace(0);
  KORBRepFace* second = nullptr;
  for (KORBRepFace* candidate : _body->GetFaces())
    if (!tags.count(candidate->GetPersistentTag()) && candidate != first)
      second = candidate;
  ASSERT_TRUE(second);
  // Cut the second half again across the edge it shares with the first.
  KORBRepEdge* middle = SharedEdge(first, second);
  const auto& loop = second->GetLoop(0)->GetEdges();
  size_t k = 0;
  while (k < loop.size() && loop[k].first != middle)
    ++k;
  ASSERT_EQ(loop.size(), 4u);
  KORCell* a = loop[(k + 1) % 4].first;
  KORCell* b = loop[(k + 3) % 4].first;
  tags = KORFaceTagsOf(_body);
  Operate([&](KORTOVJournalList* iJournal) { KORBRepOperations::SplitFace(_body, second, a, b, iJournal); });
  KORBRepFace* strip = nullptr;
  KORBRepFace* outer = nullptr;
  for (KORBRepFace* candidate : _body->GetFaces())
  {
    if (tags.count(candidate->GetPersistentTag()))
      continue;
    (SharedEdge(first, candidate) ? strip : outer) = candidate;
  }
  ASSERT_TRUE(strip && outer);
  Operate([&](KORTOVJournalList* iJournal) { KORBRepOperations::RemoveFace(_body, strip, iJournal); });
  KORReportSelect::ConnexityType connexity = KORReportSelect::Unknown;
  EXPECT_EQ(Found(before, &connexity), Tags({first, outer}));
  EXPECT_EQ(connexity, KORReportSelect::NoConnex);
}

TEST_F(KORFaceFoundAgainTest, MergedHalvesGiveTheOneFace)
{
  NameBox();
  const std::string before = KORFaceStored(ShellFace(0), Scope());
  const std::set<unsigned long> tags = KORFaceTagsOf(_body);
  Split(ShellFace(0));
  std::vector<KORBRepFace*> halves;
  for (KORBRepFace* candidate : _body->GetFaces())
    if (!tags.count(candidate->GetPersistentTag()))
      halves.push_back(candidate);
  ASSERT_EQ(halves.size(), 2u);
  KORCell* merged = nullptr;
  Operate([&](KORTOVJournalList* iJournal) {
    merged = KORBRepOperations::MergeFaces(_body, halves[0], halves[1], iJournal);
  });
  EXPECT_EQ(Found(before), Tags({static_cast<KORBRepFace*>(merged)}));
}

TEST_F(KORFaceFoundAgainTest, RemovedFaceRaisesWithAnEmptyList)
{
  NameBox();
  KORBRepFace* face = ShellFace(2);
  const std::string before = KORFaceStored(face, Scope());
  Operate([&](KORTOVJournalList* iJournal) { KORBRepOperations::RemoveFace(_body, face, iJournal); });
  std::unique_ptr<KORReportSelect> stored = KORFaceRead(before);
  int listed = -1;
  const unsigned int id = KORFaceRaised<KORReportConnexityError>([&] {
    try
    {
      delete stored->GetBrep(Scope(), _graph);
    }
    catch (const KORReportConnexityError& iError)
    {
      listed = iError.GetList().Size();
      throw;
    }
  });
  EXPECT_EQ(id, 0x20002u);
  EXPECT_EQ(listed, 0);
  EXPECT_EQ(stored->GetTopoElts(), nullptr);
}

TEST_F(KORFaceFoundAgainTest, CylinderLateralFace)
{
  Name([this](KORTOVJournalList* iJournal) {
    return KORBRepMakers::MakeCylinder(_factory, KORMathPoint(1., 2., -3.), 4., 5., iJournal);
  });
  KORBRepFace* lateral = nullptr;
  for (KORBRepFace* face : _body->GetFaces())
    if (face->GetLoop(0)->GetEdges().size() > 1 || face->GetNumberOfLoops() > 1)
      lateral = face;
  ASSERT_TRUE(lateral);
  const std::string stored = KORFaceStored(lateral, Scope());
  EXPECT_EQ(Found(stored), Tags({lateral}));
  KORReportFsur support(KORBaseUnknown_var(lateral), Scope());
  EXPECT_EQ(Tags(support.GetTopoElts()), Tags({lateral}));
  // A face support reads back as a face selection, equal and written to the same bytes.
  std::unique_ptr<KORString> text(support.GetExtendedLabel());
  std::unique_ptr<KORReportSelect> back = KORFaceRead(text->GetText());
  EXPECT_STREQ(back->IsA(), "KORReportRsur");
  EXPECT_EQ(support.IsEqual(back.get()), 1);
  EXPECT_EQ(std::unique_ptr<KORString>(back->GetExtendedLabel())->GetText(), text->GetText());
  std::unique_ptr<_SEQUENCE_octet> octets(support.GetExtendedLabelSequence());
  KORReportFsur fromOctets(octets.get());
  EXPECT_EQ(fromOctets.IsEqual(&support), 1);
  EXPECT_EQ(Found(text->GetText()), Tags({lateral}));
}

// Bad input leaves nothing behind and raises the face selection's own error.
TEST_F(KORFaceFoundAgainTest, BadInputIsRefused)
{
  NameBox();
  KORBRepFactory other;
  KORBRepBody* foreign = KORBRepMakers::MakeBox(other, KORMathPoint(0., 0., 0.), 1., 1., 1.);
  KORBaseUnknown_var foreignFace(foreign->GetFaces()[0]);
  KORBaseUnknown_var face(ShellFace(0));
  EXPECT_EQ(KORFaceRaised<KORReportInputError>([&] { KORReportRsur select(face, nullptr); }), 0x20001u);
  EXPECT_EQ(KORFaceRaised<KORReportInputError>([&] { KORReportRsur select(KORBaseUnknown_var(), Scope()); }),
            0x20001u);
  EXPECT_EQ(KORFaceRaised<KORReportGNGraphError>([&] { KORReportRsur select(foreignFace, Scope()); }), 0x20001u);
  EXPECT_EQ(KORFaceRaised<KORReportGNGraphError>([&] { KORReportFsur select(foreignFace, Scope()); }), 0x20001u);
  KORReportRsur picked(face, Scope());
  EXPECT_EQ(KORFaceRaised<KORReportInputError>([&] {
              KORListPtrKORBrpObject none;
              KORReportFsurPartition partition;
              KORReportRsur select(&none, &partition);
            }),
            0x20001u);
  std::unique_ptr<KORReportSelect> unresolved = KORFaceRead(std::unique_ptr<KORString>(picked.GetExtendedLabel())->GetText());
  EXPECT_EQ(KORFaceRaised<KORReportInputError>([&] { delete unresolved->GetBrep(nullptr, nullptr); }), 0x20001u);
  EXPECT_EQ(unresolved->GetTopoElts(), nullptr);
  foreign->Release();
}
