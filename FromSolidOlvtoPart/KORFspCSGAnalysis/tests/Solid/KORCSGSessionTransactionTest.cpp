#include "KORBRepBody.h"
#include "KORBRepVertex.h"
#include "KORBody.h"
#include "KORDictionary.h"
#include "KORFormat.h"
#include "KORIConversionTransaction.h"
#include "KORIConversionTransactionFactory.h"
#include "KORIConvertEntity.h"
#include "KORISpecObject.h"
#include "KORListPtrKORFormat.h"
#include "KORListValKORIConvertEntity_var.h"
#include "KORMathPoint.h"
#include "KORMmPartContainer.h"
#include "KOROlvModelBuilder.h"
#include "KORReportServices.h"
#include "KORVABinding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using KORSessionXyz = KOROlvModelBuilder::Xyz;

KORIConvertEntity_var KORSessionConverterOf(int iElement)
{
  KORBaseUnknown* bound = KORVABindInterface(iElement, KORIConvertEntity::ClassId(), 1);
  KORIConvertEntity_var converter(bound);
  if (bound)
    bound->Release();
  return converter;
}

// What the session's conversion transaction makes of the elements, each group in its own format, into
// a part.
KORListValKORBaseUnknown_var KORSessionConvert(KORMmPartContainer* iPart,
                                               const std::vector<std::pair<const char*, std::vector<int>>>& iGroups)
{
  KORListValKORBaseUnknown_var converted;
  KORIConversionTransactionFactory* factory = nullptr;
  KORDictionary::Instance().QueryLateType("KORSession", KORIConversionTransactionFactory::ClassId(),
                                           reinterpret_cast<void**>(&factory));
  EXPECT_NE(factory, nullptr);
  if (!factory)
    return converted;
  const KORBaseUnknown_var target(static_cast<KORBaseUnknown*>(iPart));
  KORIConversionTransaction* made = factory->CreateConversionTransaction(target);
  factory->Release();
  const KORIConversionTransaction_var transaction(made);
  if (made)
    made->Release();
  EXPECT_TRUE(transaction);
  if (!transaction)
    return converted;
  for (const auto& [format, elements] : iGroups)
  {
    KORListValKORIConvertEntity_var entities;
    for (int element : elements)
      entities.Append(KORSessionConverterOf(element));
    transaction->AddConvertEntity(KORFormat::GetRegisteredFormat(format), &entities);
  }
  transaction->Commit();
  transaction->GetConvertedObjects(converted);
  return converted;
}

KORListValKORBaseUnknown_var KORSessionConvertOne(KORMmPartContainer* iPart, int iElement, const char* iFormat)
{
  KORListPtrKORFormat formats;
  formats.Append(KORFormat::GetRegisteredFormat(iFormat));
  const KORIConvertEntity_var converter = KORSessionConverterOf(iElement);
  EXPECT_TRUE(converter) << iElement;
  return converter ? converter->ConvertEntity(&formats, iPart) : KORListValKORBaseUnknown_var();
}

const KORBRepBody* KORSessionBodyOf(const KORBaseUnknown_var& iObject)
{
  return KORBRepBody::From(KORBody_var(iObject));
}

// A point, a cloud of three points and a ditto of a set holding one point (pasted as result), and a
// box less a cylinder (rebuilt from its history): none has anything for the transfer engine.
struct KORSessionElements
{
  KOROlvModelBuilder builder;
  KORSessionXyz p{-2.5, 4.0, 17.0};
  std::vector<KORSessionXyz> cloudPoints{{1.5, -2, 3}, {0.25, 8, -4}, {-7, 0.125, 2}};
  int point = builder.Point(p);
  int cloud = 0;
  int ditto = 0;
  KOROlvModelBuilder::CsgSolid solid =
    builder.BoxMinusCylinder({1, 2, 3}, {4, 5, 6}, 1.0, KOROlvModelBuilder::Similitude({1, 2, 3}, 0.7, 1.0, {5, -4, 2}));

  KORSessionElements()
  {
    std::vector<double> block{static_cast<double>(cloudPoints.size()), 0.0};
    for (const KORSessionXyz& q : cloudPoints)
      block.insert(block.end(), q.begin(), q.end());
    cloud = builder.Add(11, 1, block);
    const int set = builder.Container("", 35);
    const int container = builder.Container("", 0);
    builder.Hold(set, {container});
    builder.Hold(container, {builder.Point({3, -1, 2})});
    ditto = builder.Ditto(set, KOROlvModelBuilder::Similitude({0, 0, 1}, 0.3, 2.0, {1, 2, 3}));
  }
};

struct KORSessionPart
{
  KORMmPartContainer* part = new KORMmPartContainer;
  KORSessionPart() = default;
  KORSessionPart(const KORSessionPart&) = delete;
  KORSessionPart& operator=(const KORSessionPart&) = delete;
  ~KORSessionPart() { part->Release(); }
};
} // namespace

// Elements with nothing for the transfer engine still convert themselves in a session's transaction:
// the same objects as converted one by one, in order, nothing dropped.
TEST(KORCSGSessionTransactionTest, ElementsWithNothingToTransferConvertAsOneByOne)
{
  GetStaticSpaceReport()->Clear();
  KORSessionElements elements;
  KORSessionPart session, single;
  const KORListValKORBaseUnknown_var converted = KORSessionConvert(
    session.part, {{"KORVA_RESULT", {elements.point, elements.cloud, elements.ditto}}, {"KORVA_SPEC", {elements.solid.solid}}});

  // One by one, into another part.
  std::vector<int> sizes;
  sizes.push_back(KORSessionConvertOne(single.part, elements.point, "KORVA_RESULT").Size());
  sizes.push_back(KORSessionConvertOne(single.part, elements.cloud, "KORVA_RESULT").Size());
  sizes.push_back(KORSessionConvertOne(single.part, elements.ditto, "KORVA_RESULT").Size());
  sizes.push_back(KORSessionConvertOne(single.part, elements.solid.solid, "KORVA_SPEC").Size());
  EXPECT_EQ(sizes, (std::vector<int>{1, 3, 1, 1}));

  // The point, the cloud's three points, the ditto's point, then the body holding the solid.
  ASSERT_EQ(converted.Size(), 6);
  const KORBRepBody* vertex = KORSessionBodyOf(converted[1]);
  ASSERT_NE(vertex, nullptr);
  ASSERT_EQ(vertex->GetVertices().size(), 1u);
  EXPECT_EQ(vertex->GetVertices()[0]->GetPoint().DistanceTo(KORMathPoint(elements.p[0], elements.p[1], elements.p[2])),
            0.0);
  for (int i = 2; i <= 5; ++i)
    EXPECT_NE(converted[i].GetPointer(), nullptr) << i;
  // The main tool already holds the pasted elements: the solid goes into a body of its own.
  const KORISpecObject_var tool(converted[6]);
  ASSERT_TRUE(tool);
  EXPECT_FALSE(tool->IsEqual(session.part->GetMainTool()));
  std::vector<std::string> types;
  for (KORISpecObject* feature : session.part->GetToolFeatures(tool))
    types.push_back(feature->GetType().GetText());
  EXPECT_EQ(types, (std::vector<std::string>{"Sketch", "Pad", "Sketch", "Pocket"}));
  // Every element converted: nothing reported failed.
  for (const KORSpaceReport::Line& line : GetStaticSpaceReport()->GetLines())
    EXPECT_NE(line.level, 3) << line.id;
  GetStaticSpaceReport()->Clear();
}
