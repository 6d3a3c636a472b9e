#include "KOROlvConversionServices.h"

#include "KORCSGError.h"
#include "KORCSGMsgCatalogs.h"
#include "KORCSGTrace.h"
#include "KOROlvModelBuilder.h"
#include "Services/KOROlvOutputMessages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace
{
// A text attribute as the legacy model stores it: 8 characters a word.
std::vector<double> TextWords(const std::string& iText)
{
  std::vector<double> words((iText.size() + 7) / 8, 0.);
  std::string padded = iText;
  padded.resize(words.size() * 8, ' ');
  std::memcpy(words.data(), padded.data(), padded.size());
  return words;
}

int AddNamed(KOROlvModelBuilder& ioBuilder, const std::string& iIdentifier, const std::string& iAttribute = {})
{
  KOROlvElement element;
  element.type = 1;
  element.subtype = 1;
  element.identifier = iIdentifier;
  element.blocks[2] = {0., 0., 0.};
  if (!iAttribute.empty())
    element.blocks[110] = TextWords(iAttribute);
  return ioBuilder.Add(element);
}

std::string IdOf(int iModel, int iPrimitive, int iElement)
{
  KORUnicodeString out("<");
  GetOlvIdForFeature(iModel, iPrimitive, iElement, &out);
  return out.ConvertToChar();
}
} // namespace

TEST(OlvConversionServices, IdentifierComesFromNameThenTextAttributeThenPrimitive)
{
  KOROlvModelBuilder builder;
  const int model = builder.Model();
  const int named = AddNamed(builder, "PAD.1", "PAD TEXT");
  // 9 words: cut at 70 characters first, then the blanks before the cut go.
  const std::string longText = std::string(66, 'A') + "    " + "BEYOND70";
  const int attributed = AddNamed(builder, "", longText);
  const int shortAttribute = AddNamed(builder, "", "SHORT   ");
  const int primitive = AddNamed(builder, "PRIM.3");
  const int bare = AddNamed(builder, "");

  EXPECT_EQ(IdOf(model, 0, 0), "<");
  EXPECT_EQ(IdOf(model, 0, named), "<PAD.1");
  EXPECT_EQ(IdOf(model, primitive, named), "<PAD.1");
  EXPECT_EQ(IdOf(model, 0, attributed), "<" + std::string(66, 'A'));
  EXPECT_EQ(IdOf(model, 0, shortAttribute), "<SHORT");
  EXPECT_EQ(IdOf(model, primitive, bare), "<PRIM.3");
  EXPECT_EQ(IdOf(model, 0, bare), CSGDebugOn ? "<Elt of jele " + std::to_string(bare) : "<");

  // A name that cannot be read is passed over, never raised.
  KOROlvModel::Instance().InjectFailure("giride", 1, 7);
  EXPECT_EQ(IdOf(model, primitive, bare), "<PRIM.3");
  // Outside its model an element has no name: its text attribute answers.
  EXPECT_EQ(IdOf(model + 1000, primitive, named), "<PAD TEXT");
}

TEST(OlvConversionServices, CurrentModelIsSetOrRefusedWithNothingChanged)
{
  KOROlvModelBuilder first;
  KOROlvModelBuilder second;
  int model = first.Model();
  SetCurrentModelOnNuv(&model);
  EXPECT_EQ(KOROlvModel::Instance().GetCurrentModel(), first.Model());
  int none = 0;
  SetCurrentModelOnNuv(&none);
  SetCurrentModelOnNuv(nullptr);
  EXPECT_EQ(KOROlvModel::Instance().GetCurrentModel(), first.Model());

  int unknown = second.Model() + 1000;
  EXPECT_THROW(SetCurrentModelOnNuv(&unknown), KORCSGError);
  EXPECT_EQ(KOROlvModel::Instance().GetCurrentModel(), first.Model());
}

TEST(OlvConversionServices, MessageKeysFollowTypeStatusAndFather)
{
  struct Case
  {
    int type, subtype, status;
    bool father;
    const char* key;
  };
  const Case cases[] = {
    {5, 0, 2, false, "TransferBRepSurface2"}, {5, 1, 3, false, "TransferBRepSurface1"},
    {47, 0, 3, true, "TransferBRepSurface2"}, {255, 100, 3, false, "TransferBRepSurface1"},
    {255, 102, 4, false, "TransferBRepFace1"}, {255, 104, 2, false, "TransferBRepFace2"},
    {6, 0, 3, false, "TransferBRepFace1"},     {255, 50, 3, false, "TransferBRepGal1"},
    {2, 1, 3, true, "TransferBRepLine2"},      {3, 1, 3, false, "TransferBRepCurve1"},
    {12, 1, 3, false, "TransferBRepCurve1"},   {46, 1, 2, false, "TransferBRepCurve2"},
    {4, 1, 3, false, "TransferBRepPlane1"},    {7, 1, 3, false, "TransferBRepVol1"},
    {13, 1, 3, false, "TransferBRepSki1"},     {1, 1, 3, false, "TransferBRepGal1"},
    {17, 3, 3, true, "TransferBRepSol2"},      {17, 2, 2, false, "TransferBRepSol2"},
    {17, 3, 3, false, "TransferBRepSol1"},     {17, 1, 1, true, "SolidUpdatedKO"},
    {17, 4, 4, false, "Impossible"},           {17, 5, 5, true, "OperationNYI"},
    {17, 0, -1, false, ""},                    {17, 6, 6, false, ""},
  };
  const KORMsgCatalog& catalog = KORCSGMsgCatalogs::GetCheckMsgCat();
  for (const Case& c : cases)
  {
    const std::string key = KOROlvTransferMessageKey(c.type, c.subtype, c.status, c.father);
    EXPECT_EQ(key, c.key) << c.type << "/" << c.subtype << " status " << c.status;
    if (!key.empty())
    {
      EXPECT_TRUE(catalog.HasKey(key.c_str())) << key;
    }
  }

  EXPECT_EQ(KOROlvKindWord(255, 100), " SURFACE ");
  EXPECT_EQ(KOROlvKindWord(255, 104), " FACE ");
  EXPECT_EQ(KOROlvKindWord(12, 0), " COMPOSITE CURVE ");
  EXPECT_EQ(KOROlvKindWord(17, 3), " SOLIDE ");
  EXPECT_EQ(KOROlvKindWord(255, 7), " ELEMENT  of Itypp = 255, Ityps = 7");
  EXPECT_STREQ(KOROlvStatusPhrase(2), " has been partially pasted");
  EXPECT_STREQ(KOROlvStatusPhrase(9), "");
}

namespace
{
int HeldBy(KOROlvModelBuilder& ioBuilder, int iContainer, int iElement)
{
  ioBuilder.Element(iElement).container = iContainer;
  return iElement;
}

std::vector<int> Listed(int iModel, int iElement, KORRawCollint iOut = {})
{
  CreateListOfContainerElement(iModel, iElement, 0, 0, &iOut);
  return std::vector<int>(iOut.begin(), iOut.end());
}
} // namespace

TEST(OlvConversionServices, ContainerListsTheElementsAConversionTakes)
{
  KOROlvModelBuilder builder;
  const int model = builder.Model();
  const int container = builder.Container("KORGEO3D");
  const int point = HeldBy(builder, container, builder.Point({1., 2., 3.}));
  HeldBy(builder, container, builder.Add(8, 1, std::vector<double>(12, 0.)));
  const int line = HeldBy(builder, container, builder.Line({0., 0., 0.}, {1., 0., 0.}, 0., 1.));
  HeldBy(builder, container, builder.Container("KORGEO3D"));
  const int plane = HeldBy(builder, container, builder.Plane({0., 0., 1.}, {1., 0., 0.}, {0., 1., 0.}));
  builder.Point({9., 9., 9.}); // held by no container

  EXPECT_EQ(Listed(model, container), (std::vector<int>{point, line, plane}));
  EXPECT_EQ(Listed(model, container, {42}), (std::vector<int>{42, point, line, plane}));
  EXPECT_TRUE(Listed(model, point).empty());
  EXPECT_TRUE(Listed(model, 0).empty());

  // A set of containers: its members that are plain containers, in creation order.
  const int set = builder.Container("KORGEO3D", 35);
  const int second = HeldBy(builder, set, builder.Container("KORGEO3D"));
  const int secondPoint = HeldBy(builder, second, builder.Point({4., 5., 6.}));
  HeldBy(builder, set, builder.Point({7., 7., 7.}));
  const int other = HeldBy(builder, set, builder.Container("KORSOLCR", 5));
  HeldBy(builder, other, builder.Point({8., 8., 8.}));
  HeldBy(builder, set, container);
  EXPECT_EQ(Listed(model, set), (std::vector<int>{point, line, plane, secondPoint}));
}

TEST(OlvConversionServices, ContainerReadFailureRaisesWithTheListUnchanged)
{
  KOROlvModelBuilder builder;
  const int model = builder.Model();
  const int set = builder.Container("KORGEO3D", 37);
  const int first = HeldBy(builder, set, builder.Container("KORGEO3D"));
  const int second = HeldBy(builder, set, builder.Container("KORGEO3D"));
  HeldBy(builder, first, builder.Point({1., 0., 0.}));
  HeldBy(builder, second, builder.Point({2., 0., 0.}));

  struct Case
  {
    const char* routine;
    int call;
  };
  for (const Case& c : {Case{"gisset", 2}, Case{"gisels", 3}, Case{"gircur", 2}, Case{"gircur", 3}})
  {
    KOROlvModel::Instance().InjectFailure(c.routine, c.call, 5);
    KORRawCollint out{7};
    EXPECT_THROW(CreateListOfContainerElement(model, set, 0, 0, &out), KORCSGError) << c.routine << c.call;
    EXPECT_EQ(std::vector<int>(out.begin(), out.end()), std::vector<int>{7});
    KOROlvModel::Instance().ClearInjections();
  }
  // The first read of the workspace only looks: its failure changes nothing.
  KOROlvModel::Instance().InjectFailure("gircur", 1, 5);
  EXPECT_EQ(Listed(model, set).size(), 2u);
}
