#include "KOROlvNuvConversionTransaction.h"

#include "KORCSGError.h"
#include "KORDictionary.h"
#include "KORExtensionAdapter.h"
#include "KORFormat.h"
#include "KORIConversionTransaction.h"
#include "KORIConversionTransactionFactory.h"
#include "KORIConvertEntity.h"
#include "KORIReportMigr.h"
#include "KORListPtrKORFormat.h"
#include "KORListValKORIConvertEntity_var.h"
#include "KORMmPartContainer.h"
#include "KOROlvModelBuilder.h"
#include "KOROlvNuvElementaryTransaction.h"
#include "KORReportServices.h"
#include "KORSpaceReportMigr.h"
#include "KORVABinding.h"
#include "TIE_KORIConvertEntity.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A legacy element that converts itself into its own object, in the first format asked; one whose
// identifier is "FAIL" raises.
class KOROlvTransactionTestConvertible : public KORExtensionAdapter
{
  KORDeclareClass

public:
  explicit KOROlvTransactionTestConvertible(KORBaseUnknown* iElement) : KORExtensionAdapter(iElement) {}
  static KORExtensionAdapter* CreateItself(KORBaseUnknown* iElement)
  {
    return new KOROlvTransactionTestConvertible(iElement);
  }

  KORListValKORBaseUnknown_var ConvertEntity(const KORListPtrKORFormat* iFormats, const KORIContainer* iContainer)
  {
    const int element = GetKORVAJele(GetExtendedObject());
    if (KOROlvModel::Instance().FindElement(element)->identifier == "FAIL")
      KORCSGRaiseImpossible();
    lastFormat = iFormats && iFormats->Size() == 1 ? (*iFormats)[1] : nullptr;
    lastContainer = iContainer;
    KORListValKORBaseUnknown_var made;
    made.Append(KORBaseUnknown_var(GetExtendedObject()));
    return made;
  }

  static inline const KORFormat* lastFormat = nullptr;
  static inline const KORIContainer* lastContainer = nullptr;
};

KORImplementClass(KOROlvTransactionTestConvertible, DataExtension, KORExtensionAdapter, FromSolidOlvtoPartTests)
KORImplementTIE(KORIConvertEntity, KOROlvTransactionTestConvertible)

namespace
{
constexpr const char* OlvTransactionLateType = "KOROlvTransactionTestElement";

const int olvTransactionTestRegistration = [] {
  KORDictionary::Instance().AddLateTypeExtension(OlvTransactionLateType, KORIConvertEntity::MetaObject(),
                                                 &KOROlvTransactionTestConvertible::CreateItself);
  KORDictionary::Instance().AddLateTypeExtension(OlvTransactionLateType, KORIReportMigr::MetaObject(),
                                                 &KORSpaceReportMigr::CreateItself);
  return 0;
}();

// A legacy model, a part container and a transaction of the session on it; the space report emptied.
class OlvTransactionFixture : public ::testing::Test
{
protected:
  OlvTransactionFixture()
  {
    GetStaticSpaceReport()->Clear();
    _part->Release();
    KORIConversionTransactionFactory* factory = nullptr;
    KORDictionary::Instance().QueryLateType("KORSession", KORIConversionTransactionFactory::ClassId(),
                                             reinterpret_cast<void**>(&factory));
    if (factory)
    {
      KORIConversionTransaction* transaction = factory->CreateConversionTransaction(_held);
      _transaction = transaction;
      if (transaction)
        transaction->Release();
      factory->Release();
    }
  }
  ~OlvTransactionFixture() override { GetStaticSpaceReport()->Clear(); }

  // An element whose object converts itself.
  int Convertible(int iElement, const char* iIdentifier = "")
  {
    _builder.Element(iElement).lateType = OlvTransactionLateType;
    _builder.Element(iElement).identifier = iIdentifier;
    return iElement;
  }
  KORListValKORIConvertEntity_var Entities(const std::vector<int>& iElements)
  {
    KORListValKORIConvertEntity_var entities;
    for (int element : iElements)
    {
      KORBaseUnknown* bound = KORVABindInterface(element, KORIConvertEntity::ClassId(), 1);
      entities.Append(KORIConvertEntity_var(bound));
      if (bound)
        bound->Release();
    }
    return entities;
  }
  const KOROlvNuvElementaryTransaction* Elementary(int iIndex) const
  {
    const KORBaseUnknown* implementation = _transaction.GetPointer() ? _transaction->GetImpl(0) : nullptr;
    const auto* transaction = static_cast<const KOROlvNuvConversionTransaction*>(implementation);
    return transaction ? transaction->GetElementaryTransaction(iIndex) : nullptr;
  }
  std::vector<int> Converted() const
  {
    KORListValKORBaseUnknown_var objects;
    _transaction->GetConvertedObjects(objects);
    std::vector<int> elements;
    for (const KORBaseUnknown_var& object : objects)
      elements.push_back(GetKORVAJele(object));
    return elements;
  }
  int HeldBy(int iContainer, int iElement)
  {
    _builder.Element(iElement).container = iContainer;
    return iElement;
  }

  KOROlvModelBuilder _builder;
  KORMmPartContainer* _part = new KORMmPartContainer;
  KORBaseUnknown_var _held{static_cast<KORBaseUnknown*>(_part)};
  KORIConversionTransaction_var _transaction;
};
} // namespace

TEST_F(OlvTransactionFixture, ElementsAreTransferredTogetherThenEachConvertsItselfInOrder)
{
  ASSERT_NE(nullptr, _transaction.GetPointer());
  const int line = Convertible(_builder.Line({1, 2, 3}, {0, 0, 1}, 0, 5));
  const int point = Convertible(_builder.Point({0, 0, 0}));
  const int box = Convertible(_builder.Container("KORGEO3D"));
  const int held = HeldBy(box, _builder.Plane({0, 0, 1}, {1, 0, 0}, {0, 1, 0}));
  KORListValKORIConvertEntity_var entities = Entities({line, point, box});
  KORListValKORIConvertEntity_var none;
  KORFormat* spec = KORFormat::GetRegisteredFormat("KORVA_SPEC");

  _transaction->AddConvertEntity(spec, &none);
  _transaction->AddConvertEntity(spec, &entities);
  entities = KORListValKORIConvertEntity_var();
  ASSERT_NE(nullptr, Elementary(1));
  EXPECT_EQ(nullptr, Elementary(2));
  EXPECT_EQ(Elementary(1)->GetCorrespondingJeles(1), (std::vector<int>{line}));
  EXPECT_TRUE(Elementary(1)->GetCorrespondingJeles(2).empty());
  EXPECT_EQ(Elementary(1)->GetCorrespondingJeles(3), (std::vector<int>{held}));
  EXPECT_EQ(2, Elementary(1)->GetNumberOfJeleToTransfer());
  EXPECT_EQ(_builder.Model(), Elementary(1)->GetModel());

  _transaction->Commit();
  // The point has nothing to transfer and still converts itself.
  EXPECT_EQ(Converted(), (std::vector<int>{line, point, box}));
  EXPECT_EQ(spec, KOROlvTransactionTestConvertible::lastFormat);
  EXPECT_EQ(static_cast<const KORIContainer*>(_part), KOROlvTransactionTestConvertible::lastContainer);
}

// Solids give their faces only to result geometry; sets their face items.
TEST_F(OlvTransactionFixture, ContainerGivesItsMembersAndTheirSubElements)
{
  const int box = Convertible(_builder.Container("KORGEO3D"));
  const int face = _builder.Face(_builder.Plane({0, 0, 0}, {1, 0, 0}, {0, 1, 0}), {});
  const int solid = HeldBy(box, _builder.Holder(17, 1, {face}));
  const int item = _builder.Add(253, 52, {0.});
  const int set = HeldBy(box, _builder.Holder(35, 1, {_builder.Add(253, 1, {0.}), item}));
  struct Case
  {
    const char* format;
    std::vector<int> expected;
  };
  for (const Case& c : {Case{"KORVA_SPEC", {solid, set, item}}, Case{"KORVA_RESULT", {solid, set, face, item}}})
  {
    KORListValKORIConvertEntity_var entities = Entities({box});
    _transaction->AddConvertEntity(KORFormat::GetRegisteredFormat(c.format), &entities);
  }
  EXPECT_EQ(Elementary(1)->GetCorrespondingJeles(1), (std::vector<int>{solid, set, item}));
  EXPECT_EQ(Elementary(2)->GetCorrespondingJeles(1), (std::vector<int>{solid, set, face, item}));

  // A read that fails raises and adds nothing.
  KOROlvModel::Instance().InjectFailure("lecitm", 1, 3);
  KORListValKORIConvertEntity_var entities = Entities({box});
  EXPECT_THROW(_transaction->AddConvertEntity(KORFormat::GetRegisteredFormat("KORVA_SPEC"), &entities), KORCSGError);
  EXPECT_EQ(nullptr, Elementary(3));
}

// An element that cannot be converted (no room for its list, or its conversion raised) is reported
// failed in the space report; the others are still converted.
TEST_F(OlvTransactionFixture, ElementsThatCannotBeConvertedAreReportedKO)
{
  const int first = Convertible(_builder.Line({0, 0, 0}, {1, 0, 0}, 0, 1), "LN.1");
  const int failing = Convertible(_builder.Line({0, 1, 0}, {1, 0, 0}, 0, 1), "FAIL");
  const int last = Convertible(_builder.Line({0, 2, 0}, {1, 0, 0}, 0, 1), "LN.3");
  KORListValKORIConvertEntity_var entities = Entities({first, failing, last});
  KOROlvModel::Instance().InjectFailure("altes", 1, 1);
  _transaction->AddConvertEntity(KORFormat::GetRegisteredFormat("KORVA_SPEC"), &entities);
  EXPECT_TRUE(Elementary(1)->GetCorrespondingJeles(1).empty());
  _transaction->Commit();
  EXPECT_EQ(Converted(), (std::vector<int>{last}));

  const std::vector<KORSpaceReport::Line>& lines = GetStaticSpaceReport()->GetLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].id, std::to_string(first));
  EXPECT_EQ(lines[1].id, std::to_string(failing));
  for (const KORSpaceReport::Line& line : lines)
    EXPECT_EQ(3, line.level);
}
