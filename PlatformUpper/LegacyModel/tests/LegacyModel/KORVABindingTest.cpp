#include "KORClassMacros.h"
#include "KORDictionary.h"
#include "KORError.h"
#include "KORExtensionAdapter.h"
#include "KORImplementationKORVA.h"
#include "KORLegacyOperatorSupport.h"
#include "KORLifeCycleObject.h"
#include "KOROlvCodes.h"
#include "KOROlvModelBuilder.h"
#include "KOROlvRoutines.h"
#include "KORVABinding.h"
#include "KORVAEntity.h"

#include <gtest/gtest.h>

namespace
{
// An extension of legacy points that reads its element through the binding on every call.
class LegacyPointProbe : public KORExtensionAdapter
{
  KORDeclareClass
public:
  explicit LegacyPointProbe(KORBaseUnknown* iObject) : KORExtensionAdapter(iObject) {}
  static KORExtensionAdapter* Make(KORBaseUnknown* iObject) { return new LegacyPointProbe(iObject); }
  // The x coordinate; the legacy code when the element cannot be read.
  double X(int& oCode) const
  {
    double values[3] = {0, 0, 0};
    int count = 3;
    girmat(GetKORVAMnum(this), GetKORVAJele(this), count, values, oCode);
    return values[0];
  }
};
// An extension that every legacy element answers.
class LegacyElementProbe : public KORExtensionAdapter
{
  KORDeclareClass
public:
  explicit LegacyElementProbe(KORBaseUnknown* iObject) : KORExtensionAdapter(iObject) {}
  static KORExtensionAdapter* Make(KORBaseUnknown* iObject) { return new LegacyElementProbe(iObject); }
};
} // namespace

KORImplementClass(LegacyPointProbe, CodeExtension, KORExtensionAdapter, LegacyModelTests)
KORImplementClass(LegacyElementProbe, CodeExtension, KORExtensionAdapter, LegacyModelTests)

namespace
{
const int legacyProbeRegistration = [] {
  KORDictionary::Instance().AddLateTypeExtension("KOR_1_1", LegacyPointProbe::MetaObject(), &LegacyPointProbe::Make);
  KORDictionary::Instance().AddLateTypeExtension("KORElement", LegacyElementProbe::MetaObject(),
                                                 &LegacyElementProbe::Make);
  return 0;
}();
} // namespace

TEST(KORVABinding, ElementsAnswerTheirLateTypesExtensionsAndIdentity)
{
  KOROlvModelBuilder builder;
  const int point = builder.Point({4.5, 2, 3});
  const int circle = builder.Conic(20, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 0, 1, 0, 0, 0, 0, 1);
  const int container = builder.Container("KORGEO3D");

  KORBaseUnknown* probe = KORVABindInterface(point, "LegacyPointProbe", 1);
  ASSERT_NE(probe, nullptr);
  KORBaseUnknown* object = probe->GetImpl(0);
  EXPECT_EQ(object, KOROlvModel::Instance().GetBoundObject(point));
  EXPECT_STREQ(object->IsA(), "KOR_1_1");
  EXPECT_TRUE(object->IsAKindOf("KORElement"));
  EXPECT_EQ(GetKORVAJele(probe), point);
  EXPECT_EQ(GetKORVAMnum(probe), builder.Model());
  int code = -1;
  EXPECT_EQ(static_cast<LegacyPointProbe*>(probe)->X(code), 4.5);
  EXPECT_EQ(code, 0);

  // Every element answers what "KORElement" serves; only points answer the point probe.
  KORBaseUnknown* elementProbe = KORVABindInterface(circle, LegacyElementProbe::ClassId(), 1);
  ASSERT_NE(elementProbe, nullptr);
  EXPECT_STREQ(elementProbe->GetImpl(0)->IsA(), "KOR_20_1");
  elementProbe->Release();
  EXPECT_EQ(KORVABindInterface(circle, "LegacyPointProbe", 1), nullptr);
  // A container answers its own name and is no legacy geometry.
  KORBaseUnknown* containerObject = KOROlvModel::Instance().GetBoundObject(container);
  EXPECT_STREQ(containerObject->IsA(), "KORGEO3D");
  EXPECT_FALSE(containerObject->IsAKindOf("KORElement"));
  EXPECT_TRUE(containerObject->IsAKindOf("KORImplementationKORVA"));
  EXPECT_EQ(KORVABindInterface(container, LegacyElementProbe::ClassId(), 1), nullptr);

  // Erased: the extension still holds its object, whose reads are refused, never stale.
  gieras(builder.Model(), point, code);
  ASSERT_EQ(code, 0);
  EXPECT_EQ(static_cast<LegacyPointProbe*>(probe)->X(code), 0.0);
  EXPECT_EQ(code, KOROlvCode::UnknownElement);
  EXPECT_EQ(KORVABindInterface(point, "LegacyPointProbe", 1), nullptr);
  probe->Release();
  EXPECT_EQ(GetKORVAJele(nullptr), 0);
}

TEST(KORVABinding, OperatorSupportFindsLegacyCurvesAndRaisesStatuses)
{
  KOROlvModelBuilder builder;
  const int point = builder.Point({1, 2, 3});
  const int circle = builder.Conic(20, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 0, 1, 0, 0, 0, 0, 1);
  const int plane = builder.Plane({0, 0, 1}, {1, 0, 0}, {0, 1, 0});
  KORBaseUnknown* pointObject = KOROlvModel::Instance().GetBoundObject(point);
  KORBaseUnknown* circleObject = KOROlvModel::Instance().GetBoundObject(circle);
  KORBaseUnknown* planeObject = KOROlvModel::Instance().GetBoundObject(plane);
  int noParameters = -1, temporary = -1, model = -1;
  EXPECT_EQ(GetCrvJele(circleObject, nullptr, 1, noParameters, temporary, model), circle);
  EXPECT_EQ(model, builder.Model());
  EXPECT_EQ(noParameters, 0);
  EXPECT_EQ(temporary, 0);
  EXPECT_EQ(GetCrvJele(planeObject, nullptr, 1, noParameters, temporary, model), 0);
  EXPECT_EQ(model, 0);
  EXPECT_EQ(GetSurJele(planeObject, nullptr, 0, noParameters, temporary, model), plane);
  EXPECT_EQ(GetSurJele(circleObject, nullptr, 0, noParameters, temporary, model), 0);
  int mnum = -1, jele = -1;
  KORNuv_GetMnumJele(pointObject, mnum, jele);
  EXPECT_EQ(mnum, builder.Model());
  EXPECT_EQ(jele, point);
  KORNuv_GetMnumJele(nullptr, mnum, jele);
  EXPECT_EQ(jele, 0);
  EXPECT_EQ(mnum, 0);
  try
  {
    RaiseGeometricOpError(4812);
    FAIL() << "no error raised";
  }
  catch (const KORError& error)
  {
    EXPECT_EQ(error.GetId(), 13u);
    EXPECT_STREQ(error.GetMsgId(), "GeoObIntBadGeometry");
    EXPECT_STREQ(error.GetStringParameter(1), "4812");
  }
  // The naming's forms.
  int error = -1, type = 0, subtype = 0;
  KOROlvReportGiucnz(point, error);
  EXPECT_EQ(error, 0);
  KOROlvReportGiurec(999999, error);
  EXPECT_EQ(error, KOROlvCode::UnknownElement);
  KOROlvReportLectyp(circle, type, subtype);
  EXPECT_EQ(type, 20);
  EXPECT_EQ(KOROlvReportNumber(circleObject), circle);
}

TEST(KORVABinding, LifeCycleRemovesElementsAndContainers)
{
  KOROlvModelBuilder builder;
  const int point = builder.Point({1, 2, 3});
  const int container = builder.Container("KORSOLCR");
  const int kept = builder.Point({0, 0, 0});
  for (int element : {point, container})
  {
    KORBaseUnknown* lifeCycle = KORVABindInterface(element, "LifeCycleObject", 1);
    ASSERT_NE(lifeCycle, nullptr) << "element " << element;
    EXPECT_EQ(GetKORVAJele(lifeCycle), element);
    static_cast<KORLifeCycleObject*>(lifeCycle)->remove(0);
    lifeCycle->Release();
    EXPECT_EQ(KOROlvModel::Instance().FindElement(element), nullptr);
  }
  EXPECT_EQ(KOROlvModel::Instance().GetElements(builder.Model()), std::vector<int>{kept});
}

TEST(KORVABinding, EntitiesLeadToTheirContainersPlugs)
{
  KOROlvModelBuilder builder;
  const int container = builder.Container("KORGEO3D");
  const int held = builder.Point({1, 2, 3});
  const int loose = builder.Point({0, 0, 0});
  builder.Element(held).container = container;
  KORBaseUnknown* probe = KORVABindInterface(held, LegacyElementProbe::ClassId(), 1);
  ASSERT_NE(probe, nullptr);
  const KORVAEntity entity = GetKORVAEntity(probe);
  EXPECT_EQ(entity.GetJele(), held);
  EXPECT_EQ(entity.GetContainer().GetPlug(), static_cast<KORBaseUnknown*>(KOROlvModel::Instance().GetBoundObject(container)));
  EXPECT_STREQ(entity.GetContainer().GetPlug()->IsA(), "KORGEO3D");
  // No container, an erased container, no legacy object: null entities and plugs.
  EXPECT_TRUE(KORVAEntity(loose).GetContainer().IsNull());
  EXPECT_EQ(KORVAEntity(loose).GetContainer().GetPlug(), nullptr);
  int code = -1;
  gieras(builder.Model(), container, code);
  EXPECT_TRUE(entity.GetContainer().IsNull());
  EXPECT_TRUE(GetKORVAEntity(nullptr).IsNull());
  probe->Release();
}
