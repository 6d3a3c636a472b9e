#include "KORBRepFace.h"
#include "KORBRepVertex.h"
#include "KORError.h"
#include "KORIPrtContainer.h"
#include "KORIPrtPart.h"
#include "KORISpecObject.h"
#include "KORMathTransformation.h"
#include "KORPasteOlvDitto.h"
#include "KORPasteTestSupport.h"

#include <algorithm>
#include <limits>
#include <numbers>
#include <sstream>

namespace
{
using CollectionXyz = KOROlvModelBuilder::Xyz;

// Turned by iAngle about the unit axis k (Rodrigues), scaled, then moved: the placement by hand.
CollectionXyz CollectionPlacedByHand(const CollectionXyz& iPoint, CollectionXyz iAxis, double iAngle, double iScale,
                                     const CollectionXyz& iTranslation)
{
  const double n = std::sqrt(iAxis[0] * iAxis[0] + iAxis[1] * iAxis[1] + iAxis[2] * iAxis[2]);
  for (double& c : iAxis)
    c /= n;
  const CollectionXyz& v = iPoint;
  const CollectionXyz cross{iAxis[1] * v[2] - iAxis[2] * v[1], iAxis[2] * v[0] - iAxis[0] * v[2],
                            iAxis[0] * v[1] - iAxis[1] * v[0]};
  const double along = iAxis[0] * v[0] + iAxis[1] * v[1] + iAxis[2] * v[2];
  CollectionXyz placed{};
  for (size_t i = 0; i < 3; ++i)
    placed[i] = iScale * (v[i] * std::cos(iAngle) + cross[i] * std::sin(iAngle) +
                          iAxis[i] * along * (1.0 - std::cos(iAngle))) +
                iTranslation[i];
  return placed;
}
} // namespace

class KORPasteOlvCollectionKindsTest : public KORPasteFixture
{
protected:
  // A set of containers (subtype 35) of one container holding the elements; the set.
  int SetHolding(const std::vector<int>& iElements, int* oContainer = nullptr)
  {
    const int set = _model.Container("", 35);
    const int container = _model.Container("", 0);
    _model.Hold(set, {container});
    _model.Hold(container, iElements);
    if (oContainer)
      *oContainer = container;
    return set;
  }
  KORISpecObject_var MainTool()
  {
    const KORIPrtContainer_var container(static_cast<KORBaseUnknown*>(_part));
    const KORIPrtPart_var part(container->GetPart());
    return KORISpecObject_var(part->GetMainTool());
  }
  // Everything the legacy model holds of this test's model, as text.
  std::string Snapshot()
  {
    std::ostringstream text;
    for (int number : KOROlvModel::Instance().GetElements(_model.Model()))
    {
      const KOROlvElement& e = _model.Element(number);
      text << number << ':' << e.type << ',' << e.subtype << ',' << e.container << ',' << e.identifier << '|';
      for (int parent : e.parents)
        text << parent << ' ';
      for (int member : e.members)
        text << member << ' ';
      for (const auto& [kind, values] : e.blocks)
      {
        text << '#' << kind << ':';
        for (double value : values)
          text << value << ' ';
      }
      text << '\n';
    }
    return text.str();
  }
  int FeatureCount()
  {
    KORListValKORBaseUnknown_var members;
    _part->ListMembersHere("KORISpecObject", members);
    return members.Size();
  }
  // The conversion of an element that must fail with "Impossible".
  void ExpectImpossible(int iElement, const char* iFormat, const std::string& iCase)
  {
    try
    {
      Convert(iElement, iFormat);
      ADD_FAILURE() << iCase << ": converted";
    }
    catch (const KORError& error)
    {
      EXPECT_STREQ(error.GetMsgId(), "Impossible") << iCase;
    }
  }
};

// Two skins of a set become one surface datum each, in item order, lying where their faces lie; an item
// that is no skin is not converted; a skin item without a converter is told to the user and makes the
// set partial.
TEST_F(KORPasteOlvCollectionKindsTest, SkinSetPastesOneFeatureAtTheRightPlacePerSkin)
{
  const std::vector<std::vector<CollectionXyz>> corners = {{{1, 2, 3}, {4, 2, 3.5}, {4, 6, 4}, {1, 6, 3.5}},
                                                           {{-5, 0, 10}, {-3, 1, 12}, {-4, 4, 11}}};
  std::vector<int> items;
  for (const auto& face : corners)
  {
    items.push_back(_model.Holder(253, 52, {Polygon(face)}));
    _model.Element(items.back()).lateType = "KOR__253_52";
  }
  const int unconverted = _model.Holder(253, 52, {Polygon({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}})});
  _model.Element(unconverted).identifier = "LOOSE";
  const int set = _model.Holder(35, 1, {items[0], _model.Point({7, 7, 7}), unconverted, items[1]});
  _model.Element(set).identifier = "SKINS";

  const KORListValKORBaseUnknown_var result = Convert(set, "KORVA_RESULT");
  ASSERT_EQ(_part->GetMessageCount(), 1);
  EXPECT_NE(std::string(_part->GetMessageText(0)).find("LOOSE was not converted"), std::string::npos)
    << _part->GetMessageText(0);
  ASSERT_EQ(result.Size(), 2);
  for (int i = 1; i <= 2; ++i)
  {
    const KORBRepBody* body = BodyOf(result[i]);
    ASSERT_TRUE(body) << i;
    ASSERT_EQ(body->GetFaces().size(), 1u);
    const auto& expected = corners[static_cast<size_t>(i - 1)];
    ASSERT_EQ(body->GetVertices().size(), expected.size());
    for (const KORBRepVertex* vertex : body->GetVertices())
      EXPECT_TRUE(std::any_of(expected.begin(), expected.end(),
                              [&](const CollectionXyz& c) { return Near(vertex->GetPoint(), c); }))
        << "skin " << i;
    const std::string name = KORISpecObject_var(result[i])->GetName().ConvertToChar();
    EXPECT_NE(name.find("SKINS_partial_" + std::to_string(i)), std::string::npos) << name;
  }
}

// A ditto turned about a tilted axis, scaled and moved places each feature its detail gives by that
// similitude, in both forms; an element that fails leaves the part's main tool where it is.
TEST_F(KORPasteOlvCollectionKindsTest, DittoMovesWhatItsDetailGivesByItsPlacement)
{
  const CollectionXyz axis{1, -2, 0.5}, translation{10, -4, 7};
  const double angle = 0.7, scale = 1.5;
  const CollectionXyz point{3, -1, 2}, start{-2, 5, 1}, direction{0.6, 0.0, 0.8};
  const int line = _model.Line(start, direction, 0.0, 5.0);
  const int unpastable = Polygon({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  _model.Element(unpastable).parents = {_model.Add(5, 1, {})};
  const int pointElement = _model.Point(point);
  const int set = SetHolding({line, unpastable, pointElement});
  const int ditto = _model.Ditto(set, KOROlvModelBuilder::Similitude(axis, angle, scale, translation));

  const KORListValKORBaseUnknown_var result = Convert(ditto, "KORVA_RESULT");
  ASSERT_EQ(result.Size(), 2);
  const std::vector<std::vector<CollectionXyz>> made = {{start, {1, 5, 5}}, {point}};
  for (int i = 1; i <= 2; ++i)
  {
    KORMathTransformation placement;
    ASSERT_TRUE(KORMmPartContainer::GetPlacement(KORISpecObject_var(result[i]), placement)) << i;
    const KORBRepBody* body = BodyOf(result[i]);
    ASSERT_TRUE(body);
    const auto& expected = made[static_cast<size_t>(i - 1)];
    ASSERT_EQ(body->GetVertices().size(), expected.size());
    for (size_t k = 0; k < expected.size(); ++k)
    {
      ASSERT_TRUE(Near(body->GetVertices()[k]->GetPoint(), expected[k], 1e-12));
      const KORMathPoint placed = placement * body->GetVertices()[k]->GetPoint();
      EXPECT_TRUE(Near(placed, CollectionPlacedByHand(expected[k], axis, angle, scale, translation), 1e-11))
        << "feature " << i << " vertex " << k;
    }
  }
  KORMathTransformation untouched;
  EXPECT_FALSE(KORMmPartContainer::GetPlacement(MainTool(), untouched));

  const KORListValKORBaseUnknown_var spec = Convert(ditto, "KORVA_SPEC");
  ASSERT_EQ(spec.Size(), 2);
  KORMathTransformation placement;
  ASSERT_TRUE(KORMmPartContainer::GetPlacement(KORISpecObject_var(spec[2]), placement));
  EXPECT_TRUE(Near(placement * KORMathPoint(point[0], point[1], point[2]),
                   CollectionPlacedByHand(point, axis, angle, scale, translation), 1e-11));
}

// A ditto that reaches itself again, directly or through another, and any format but the two of the
// conversion, fail with "Impossible" without changing the legacy model; the next ditto still converts.
TEST_F(KORPasteOlvCollectionKindsTest, DittoCyclesAndBadFormatsFail)
{
  const KOROlvModelBuilder::Transformation moved = KOROlvModelBuilder::Similitude({0, 0, 1}, 0.3, 1.0, {1, 2, 3});
  int selfContainer = 0, firstContainer = 0;
  const int self = _model.Ditto(SetHolding({_model.Point({1, 1, 1})}, &selfContainer), moved);
  _model.Hold(selfContainer, {self});

  const int first = _model.Ditto(SetHolding({}, &firstContainer), moved);
  const int second = _model.Ditto(SetHolding({first}), moved);
  _model.Hold(firstContainer, {second});

  const int good = _model.Ditto(SetHolding({_model.Point({0, 0, 0})}), moved);
  const std::string before = Snapshot();
  ExpectImpossible(self, "KORVA_RESULT", "self");
  ExpectImpossible(first, "KORVA_SPEC", "cycle of two");
  EXPECT_EQ(Snapshot(), before);
  EXPECT_EQ(Convert(good, "KORVA_RESULT").Size(), 1);

  KORFormat::RegisterFormat("KORVA_OTHER");
  ExpectImpossible(good, "KORVA_OTHER", "other format");
}

// A ditto that refuses leaves the part as it was, whatever its earlier elements would have pasted: a
// ditto reaching itself after a point, a cycle of two each holding a point first, a nested ditto whose
// placement is cut short, and a nest one deeper than allowed. A nest exactly as deep as allowed pastes
// its point.
TEST_F(KORPasteOlvCollectionKindsTest, ADittoThatRefusesLeavesThePartAsItWas)
{
  const KOROlvModelBuilder::Transformation moved = KOROlvModelBuilder::Similitude({0, 1, 1}, 0.4, 1.0, {3, 2, 1});
  int selfContainer = 0, firstContainer = 0;
  const int self = _model.Ditto(SetHolding({_model.Point({1, 1, 1})}, &selfContainer), moved);
  _model.Hold(selfContainer, {self});

  const int first = _model.Ditto(SetHolding({_model.Point({1, 2, 3})}, &firstContainer), moved);
  const int second = _model.Ditto(SetHolding({_model.Point({4, 5, 6}), first}), moved);
  _model.Hold(firstContainer, {second});

  const int short_ = _model.Ditto(SetHolding({_model.Point({7, 8, 9})}), moved);
  _model.Element(short_).blocks[2].resize(11);
  const int outer = _model.Ditto(SetHolding({_model.Point({0, 0, 1}), short_}), moved);

  // A chain of dittos, each holding the next, the innermost a point; each one a point too when asked.
  auto chain = [&](int iLength, bool iPointEach) {
    int inner = _model.Ditto(SetHolding({_model.Point({0, 0, 0})}), moved);
    for (int i = 1; i < iLength; ++i)
      inner = _model.Ditto(iPointEach ? SetHolding({_model.Point({double(i), 0, 0}), inner}) : SetHolding({inner}),
                           moved);
    return inner;
  };
  const int tooDeep = chain(KORPasteOlvDitto::MaxDepth + 1, true);

  struct Case
  {
    int ditto;
    const char* name;
  };
  for (const Case& refused : {Case{self, "self"}, Case{first, "cycle of two"}, Case{second, "cycle of two, second"},
                              Case{outer, "placement cut short"}, Case{tooDeep, "too deep"}})
  {
    const int features = FeatureCount();
    const std::string before = Snapshot();
    ExpectImpossible(refused.ditto, "KORVA_RESULT", refused.name);
    EXPECT_EQ(FeatureCount(), features) << refused.name;
    EXPECT_EQ(Snapshot(), before) << refused.name;
  }
  EXPECT_EQ(Convert(chain(KORPasteOlvDitto::MaxDepth, false), "KORVA_RESULT").Size(), 1);
}

// Every prefix of a ditto's placement, and a placement that is not a number, fail with "Impossible":
// nothing is pasted and the legacy model is unchanged.
TEST_F(KORPasteOlvCollectionKindsTest, ShortPlacementsFailBeforeAnythingIsPasted)
{
  const KOROlvModelBuilder::Transformation full = KOROlvModelBuilder::Similitude({1, 1, 0}, 1.1, 2.0, {4, 5, 6});
  const int ditto = _model.Ditto(SetHolding({_model.Point({2, 3, 4})}), full);
  const int features = FeatureCount();
  for (size_t length = 0; length <= 12; ++length)
  {
    std::vector<double>& block = _model.Element(ditto).blocks[2];
    block.assign(full.begin(), full.begin() + static_cast<long>(length));
    if (length == 12)
      block[9] = std::numeric_limits<double>::quiet_NaN();
    const std::string before = Snapshot();
    ExpectImpossible(ditto, "KORVA_RESULT", "length " + std::to_string(length));
    EXPECT_EQ(Snapshot(), before) << length;
  }
  _model.Element(ditto).blocks.erase(2);
  ExpectImpossible(ditto, "KORVA_RESULT", "no block");
  EXPECT_EQ(FeatureCount(), features);
}

// A legacy container converts every element of the kinds taken, a set of containers those of each of
// its containers; an element that is no container converts nothing.
TEST_F(KORPasteOlvCollectionKindsTest, LegacyContainerPastesItsMembers)
{
  const int single = _model.Container("KORContainer", 0);
  const int inner = _model.Container("", 0);
  _model.Hold(single, {_model.Point({1, 0, 0}), _model.Line({0, 0, 0}, {0, 1, 0}, 0, 2), inner});
  _model.Hold(inner, {_model.Point({9, 9, 9})});

  const int set = _model.Container("KORContainer", 35);
  const int a = _model.Container("", 0), b = _model.Container("", 0);
  _model.Hold(set, {a, b});
  _model.Hold(a, {_model.Point({0, 0, 5})});
  _model.Hold(b, {_model.Point({0, 0, 6}), _model.Point({0, 0, 7})});

  KOROlvElement notContainer;
  notContainer.type = 1;
  notContainer.subtype = 1;
  notContainer.lateType = "KORContainer";
  notContainer.blocks[2] = {0, 0, 0};
  const int point = _model.Add(std::move(notContainer));

  const struct
  {
    int element;
    std::vector<CollectionXyz> firstVertices;
  } cases[] = {{single, {{1, 0, 0}, {0, 0, 0}}}, {set, {{0, 0, 5}, {0, 0, 6}, {0, 0, 7}}}, {point, {}}};
  for (const auto& c : cases)
  {
    const KORListValKORBaseUnknown_var result = Convert(c.element, "KORVA_RESULT");
    ASSERT_EQ(result.Size(), static_cast<int>(c.firstVertices.size())) << c.element;
    for (int i = 1; i <= result.Size(); ++i)
    {
      const KORBRepBody* body = BodyOf(result[i]);
      ASSERT_TRUE(body && !body->GetVertices().empty());
      EXPECT_TRUE(Near(body->GetVertices()[0]->GetPoint(), c.firstVertices[static_cast<size_t>(i - 1)]));
    }
  }
}
