#include "KORBrpLocation.h"
#include "KORBrpOctetEncoders.h"

#include "KORGngGraphTestTools.h"

#include <gtest/gtest.h>

namespace
{
const KORBrpBytes kExampleBytes = {0x45, 0x62, 0x72, 0x50, 0x01, 0x00, 0x00, 0x00, 0x11, 0x00, 0x00, 0x00, 0x45,
                                   0x04, 0x00, 0x00, 0x00, 0x07, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};

KORBrpBytes KORLabelBytes(const KORBrpLocation& iLabel) { return KORTestBytes(iLabel.GetSequence()); }

KORTestLabel KORReadLabel(const KORBrpBytes& iBytes) { return KORTestLabel(KORBrpLocation::BuildFrom(KORTestOctets(iBytes))); }

// Identification labels of one feature named by their position, nested through identifiers:
// each level an 'E' record with one sub-record.
KORBrpBytes KORDeepLabelBytes(int iDepth)
{
  KORBrpBytes bytes = {0x45, 0x62, 0x72, 0x50, 1, 0, 0, 0};
  for (int level = 0; level < iDepth; ++level)
  {
    KORBrpPutInt(bytes, 13 * (iDepth - level));
    bytes.push_back('E');
    KORBrpPutInt(bytes, 0);
    KORBrpPutInt(bytes, 0);
  }
  return bytes;
}
} // namespace

TEST(KORBrpLocation, ExampleOctetAndStringForms)
{
  KORTestLabel label(new KORBrpLocation());
  label->SetCreatingSpecId(KORBrpWrite(7L));
  EXPECT_EQ(KORLabelBytes(*label), kExampleBytes);
  const KORString text = label->GetString();
  EXPECT_STREQ(text.CastToCharPtr(), "EFGCHCFAABAAAAAABBAAAAAAEFAEAAAAAAAHAAAAAAAAAAAAAA");
  KORTestLabel fromOctets = KORReadLabel(kExampleBytes);
  KORTestLabel fromText(KORBrpLocation::BuildFrom(text));
  ASSERT_TRUE(fromOctets && fromText);
  EXPECT_EQ(KORLabelBytes(*fromOctets), kExampleBytes);
  EXPECT_EQ(KORLabelBytes(*fromText), kExampleBytes);
  EXPECT_EQ(fromText->Match(label.get()), 1);
  EXPECT_FALSE(fromText->IsBroken());
}

TEST(KORBrpLocation, ModificationsAreFlattenedIntoTheirOuterModification)
{
  KORTestLabel bare = KORTestModification({});
  EXPECT_EQ(KORLabelBytes(*bare), (KORBrpBytes{0x45, 0x62, 0x72, 0x50, 1, 0, 0, 0, 5, 0, 0, 0, 0x53}));
  KORTestLabel bareBack = KORReadLabel(KORLabelBytes(*bare));
  ASSERT_TRUE(bareBack);
  EXPECT_TRUE(bareBack->IsAModification());
  EXPECT_EQ(bareBack->GetNbParents(), 0);

  KORTestLabel a = KORTestIdentity(3, "a");
  KORTestLabel b = KORTestIdentity(4, "b");
  KORTestLabel inner = KORTestModification({a.get(), b.get()});
  KORTestLabel empty = KORTestModification({});
  KORTestLabel outer = KORTestModification({inner.get(), empty.get()});
  KORTestLabel back = KORReadLabel(KORLabelBytes(*outer));
  ASSERT_TRUE(back);
  ASSERT_EQ(back->GetNbParents(), 2);
  EXPECT_TRUE(back->GetParent(1)->IsAnIdentity());
  EXPECT_EQ(KORLabelBytes(*back->GetParent(1)), KORLabelBytes(*a));
  EXPECT_EQ(KORLabelBytes(*back->GetParent(2)), KORLabelBytes(*b));
  // Under an identification a modification keeps its own record.
  KORTestLabel holder = KORTestIdentity(9, "h", {inner.get()});
  KORTestLabel holderBack = KORReadLabel(KORLabelBytes(*holder));
  ASSERT_TRUE(holderBack);
  EXPECT_TRUE(holderBack->GetIdentifier(1)->IsAModification());
  EXPECT_EQ(KORLabelBytes(*holderBack), KORLabelBytes(*holder));
}

TEST(KORBrpLocation, DamagedFormsGiveNoLabel)
{
  KORBrpBytes version2 = kExampleBytes;
  version2[4] = 2;
  KORBrpBytes magic = kExampleBytes;
  magic[3] = 'Q';
  KORBrpBytes tooLong = kExampleBytes;
  tooLong[8] = 0x12; // the record claims one octet more than there is
  KORBrpBytes negativeName = kExampleBytes;
  negativeName[24] = 0xFF;
  KORBrpBytes badKind = kExampleBytes;
  badKind[12] = 'X';
  const KORBrpBytes cases[] = {KORBrpBytes(kExampleBytes.begin(), kExampleBytes.begin() + 5), version2, magic, tooLong,
                               negativeName, badKind, KORBrpBytes{}};
  for (const KORBrpBytes& bytes : cases)
    EXPECT_FALSE(KORReadLabel(bytes));
  EXPECT_FALSE(KORBrpLocation::BuildFrom(KORString("EFGCHCFAAB")));
  EXPECT_FALSE(KORBrpLocation::BuildFrom(KORString("")));
  // Letters outside 'A'..'P' still decode by the formula, modulo 256: "QB" is 16 * 16 + 1, the octet 1.
  KORTestLabel odd(KORBrpLocation::BuildFrom(KORString("EFGCHCFAQBAAAAAABBAAAAAAEFAEAAAAAAAHAAAAAAAAAAAAAA")));
  ASSERT_TRUE(odd);
  EXPECT_EQ(KORLabelBytes(*odd), kExampleBytes);

  // Every proper prefix of a nested label is damaged; trailing octets after the record are ignored.
  KORTestLabel a = KORTestIdentity(3, "a");
  KORTestLabel m = KORTestModification({a.get(), a.get()});
  KORTestLabel full = KORTestIdentity(5, "face", {m.get(), a.get()});
  const KORBrpBytes bytes = KORLabelBytes(*full);
  for (size_t length = 0; length < bytes.size(); ++length)
    EXPECT_FALSE(KORReadLabel(KORBrpBytes(bytes.begin(), bytes.begin() + length))) << length;
  KORBrpBytes trailing = bytes;
  trailing.push_back(0x33);
  KORTestLabel back = KORReadLabel(trailing);
  ASSERT_TRUE(back);
  EXPECT_EQ(KORLabelBytes(*back), bytes);
}

TEST(KORBrpLocation, DeepLabelsAreReadWrittenCopiedAndErasedWithoutRecursion)
{
  const int depth = 60000;
  const KORBrpBytes bytes = KORDeepLabelBytes(depth);
  KORTestLabel label = KORReadLabel(bytes);
  ASSERT_TRUE(label);
  EXPECT_EQ(KORLabelBytes(*label), bytes);
  KORTestLabel copy(new KORBrpLocation(*label));
  EXPECT_EQ(KORLabelBytes(*copy), bytes);
  KORListPtrKORBrpLocation leaves;
  EXPECT_EQ(copy->Scan(KORBrpSearchleaves, &leaves), 0);
  EXPECT_EQ(leaves.Size(), 1);
  KORBrpBytes cut = bytes;
  cut.pop_back();
  EXPECT_FALSE(KORReadLabel(cut));
}

TEST(KORBrpLocation, EditingByKind)
{
  KORTestLabel a = KORTestIdentity(3, "a");
  KORTestLabel b = KORTestIdentity(4, "b");
  KORTestLabel id = KORTestIdentity(1, "x");
  EXPECT_EQ(id->AddParent(a.get()), 1);
  EXPECT_EQ(id->AddIdentifier(nullptr), 1);
  EXPECT_EQ(id->AddIdentifier(a.get()), 0);
  EXPECT_EQ(id->ReplaceIdentifier(1, b.get()), 0);
  EXPECT_EQ(KORLabelBytes(*id->GetIdentifier(1)), KORLabelBytes(*b));
  EXPECT_EQ(id->ReplaceIdentifier(2, b.get()), 1);
  EXPECT_EQ(id->GetNbParents(), 0);
  EXPECT_EQ(id->RemoveIdentifier(1), 0);
  EXPECT_EQ(id->GetNbIdentifiers(), 0);
  KORTestLabel mod = KORTestModification({a.get()});
  EXPECT_EQ(mod->SetName(KORBrpWrite(KORString("n"))), 1);
  EXPECT_EQ(mod->GetCreatingSpecId(), nullptr);
  EXPECT_EQ(mod->GetIdentifier(1), nullptr);
  EXPECT_EQ(mod->AddIdentifier(a.get()), 1);
  // A sub-label belongs to its label: erasing it does nothing, aggregating it elsewhere is refused.
  KORBrpLocation* parent = mod->GetParent(1);
  parent->Erase();
  EXPECT_EQ(mod->GetNbParents(), 1);
  EXPECT_EQ(id->Aggregate(parent), 1);
}

TEST(KORBrpLocation, OctetEncoders)
{
  KORString text;
  EXPECT_EQ(KORBrpRead(KORBrpWrite(KORString("Face")), text), 0);
  EXPECT_STREQ(text.CastToCharPtr(), "Face");
  EXPECT_TRUE(KORTestBytes(KORBrpWrite(KORString(""))).empty());
  EXPECT_EQ(KORBrpRead(KORTestOctets({}), text), 0);
  const KORBrpBytes failing[] = {{2, 0, 0, 0, 'a', 0x80}, {3, 0, 0, 0, 'a', 'b'}, {1, 0, 0}, {1, 0, 0, 0, 0x1F}};
  for (const KORBrpBytes& bytes : failing)
  {
    text = KORString("kept?");
    EXPECT_EQ(KORBrpRead(KORTestOctets(bytes), text), 1);
    EXPECT_STREQ(text.CastToCharPtr(), "");
  }
  long value = 5;
  EXPECT_EQ(KORBrpRead(KORBrpWrite(-123456L), value), 0);
  EXPECT_EQ(value, -123456);
  EXPECT_EQ(KORBrpRead(KORTestOctets({1, 2, 3}), value), 1);
  EXPECT_EQ(value, 0);
  KORRawCollint list{3, -4, 70000};
  KORRawCollint read{9};
  EXPECT_EQ(KORBrpRead(KORBrpWrite(list), read), 0);
  EXPECT_EQ(read.Size(), 3);
  EXPECT_EQ(read[3], 70000);
  EXPECT_EQ(KORBrpRead(KORTestOctets({2, 0, 0, 0, 1, 0, 0, 0}), read), 1);
  EXPECT_EQ(read.Size(), 0);
  EXPECT_EQ(KORBrpRead(KORTestOctets({0xFF, 0xFF, 0xFF, 0x7F}), read), 1);

  int id = 0;
  EXPECT_EQ(KORBrpGetIntFromSpecId(KORTestOctets({9, 0xa, 0xb, 0xc, 0xd}), id), 0);
  int same = 0;
  EXPECT_EQ(KORBrpGetIntFromSpecId(KORTestOctets({0xa, 0xb, 0xc, 0xd}), same), 0);
  EXPECT_EQ(id, same);
  EXPECT_EQ(KORBrpGetIntFromSpecId(KORTestOctets({8, 0xa, 0xb, 0xc, 0xd}), id), 1);
  EXPECT_EQ(KORBrpGetIntFromSpecId(KORTestOctets({1, 2, 3}), id), 1);
  std::unique_ptr<_SEQUENCE_octet> tagged(KORBrpGetSpecIdFromInt(same));
  EXPECT_EQ(KORTestBytes(*tagged), (KORBrpBytes{9, 0xa, 0xb, 0xc, 0xd}));
}

TEST(KORBrpLocation, LocateSpecEnumeratesInPostOrder)
{
  KORTestLabel a = KORTestIdentity(7, "a");
  KORTestLabel b = KORTestIdentity(7, "b", {a.get()});
  KORTestLabel c = KORTestIdentity(8, "c");
  KORTestLabel mod = KORTestModification({b.get(), c.get()});
  KORTestLabel root = KORTestIdentity(7, "root", {mod.get(), a.get()});
  KORBrpLocation* resume = nullptr;
  std::vector<std::string> names;
  while (KORBrpLocation* found = root->LocateSpec(KORBrpWrite(7L), resume))
  {
    EXPECT_EQ(found, resume);
    KORString name;
    KORBrpRead(*found->GetName(), name);
    names.push_back(name.CastToCharPtr());
  }
  EXPECT_EQ(resume, nullptr);
  EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "a", "root"}));
}

TEST(KORBrpLocation, ScanSkipsOrStops)
{
  KORTestLabel a = KORTestIdentity(7, "a");
  KORTestLabel b = KORTestIdentity(8, "b", {a.get()});
  KORTestLabel mod = KORTestModification({b.get(), a.get()});
  KORListPtrKORBrpLocation leaves;
  EXPECT_EQ(mod->Scan(KORBrpSearchleaves, &leaves), 0);
  ASSERT_EQ(leaves.Size(), 2);
  EXPECT_EQ(leaves[1], mod->GetParent(1));
  int visits = 0;
  auto stopAtSecond = [](KORBrpLocation*, void* ioCount) { return ++*static_cast<int*>(ioCount) == 2 ? 2 : 0; };
  EXPECT_EQ(mod->Scan(stopAtSecond, &visits), 1);
  EXPECT_EQ(visits, 2);
}

TEST(KORBrpLocation, MatchLooksThroughModificationsAndPairsIdentifiers)
{
  KORTestLabel x = KORTestIdentity(3, "x");
  KORTestLabel y = KORTestIdentity(3, "y");
  KORTestLabel xy = KORTestIdentity(5, "f", {x.get(), y.get()});
  KORTestLabel yx = KORTestIdentity(5, "f", {y.get(), x.get()});
  EXPECT_EQ(xy->Match(yx.get()), 1);
  KORTestLabel xx = KORTestIdentity(5, "f", {x.get(), x.get()});
  EXPECT_EQ(xy->Match(xx.get()), 0);
  KORTestLabel mod = KORTestModification({y.get(), xy.get()});
  EXPECT_EQ(xy->Match(mod.get()), 1);
  EXPECT_EQ(mod->Match(xy.get()), 1);
  EXPECT_EQ(x->Match(nullptr), 0);
  EXPECT_EQ(x->Match(y.get()), 0);

  // Identifiers I1 (matches only the second) and I2 (a modification of both) against the leaf's
  // identifiers: the first choice of I2 must be revised.
  KORTestLabel a = KORTestIdentity(5, "a");
  KORTestLabel b = KORTestIdentity(5, "b");
  KORTestLabel both = KORTestModification({a.get(), b.get()});
  KORTestLabel stored = KORTestIdentity(7, "n", {b.get(), both.get()});
  KORTestLabel leaf = KORTestIdentity(7, "n", {a.get(), b.get()});
  EXPECT_EQ(stored->Match(leaf.get()), 1);
}

TEST(KORBrpLocation, ManyIdentifiersArePairedWithoutTryingEveryPermutation)
{
  // Eleven identifiers matching every identifier of the leaf and one matching none: no pairing. A
  // search of the permutations would try 11! of them before giving up.
  const int count = 12;
  std::vector<KORTestLabel> leafIds;
  for (int i = 0; i < count; ++i)
    leafIds.push_back(KORTestIdentity(5, std::to_string(i).c_str()));
  KORTestLabel any = KORTestModification({});
  for (const KORTestLabel& id : leafIds)
    any->AddParent(id.get());
  KORTestLabel none = KORTestIdentity(6, "none");
  KORTestLabel stored = KORTestIdentity(9, "s", {none.get()});
  KORTestLabel leaf = KORTestIdentity(9, "s");
  for (int i = 0; i < count; ++i)
  {
    leaf->AddIdentifier(leafIds[i].get());
    if (i > 0)
      stored->AddIdentifier(any.get());
  }
  EXPECT_EQ(stored->Match(leaf.get()), 0);
  stored->ReplaceIdentifier(1, leafIds[4].get());
  EXPECT_EQ(stored->Match(leaf.get()), 1);
}

TEST(KORBrpLocation, DumpPrintsFieldsByTheirForm)
{
  KORTestLabel inner = KORTestIdentity(2, "");
  KORTestLabel label(new KORBrpLocation());
  label->SetCreatingSpecId(KORTestOctets({1, 2, 3}));
  label->SetName(KORBrpWrite(KORRawCollint{3, 4}));
  label->AddIdentifier(inner.get());
  KORTestLabel nested(new KORBrpLocation());
  nested->SetName(inner->GetSequence());
  KORTestLabel mod = KORTestModification({label.get(), nested.get()});
  KORBrpOutputCapture capture;
  mod->Dump();
  EXPECT_EQ(capture.Text(), " Mod(parents=[ Id(Spec=0x123,Name=[3][4],parents=[ Id(Spec=2,Name=none)])]"
                            "[ Id(Spec=none,Name=loc{ Id(Spec=2,Name=none)})])");
}
