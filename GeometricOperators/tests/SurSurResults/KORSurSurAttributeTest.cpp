#include "KORSurSurAttribute.h"

#include "KORGeoFactory.h"
#include "KORLine.h"
#include "KORSurface.h"
#include "KORTOVAttributeDef.h"
#include "Support/KOROperatorTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

TEST(KORSurSurAttribute, IsRegisteredAtLoadAndMadeEmptyByItsIdentifier)
{
  EXPECT_NE(KORSurSurAttribute::KORSurSurAttributeDef, nullptr);
  EXPECT_EQ(KORTOVAttrId::FindAttrId("KORSurSurAttribute", "NoAppDef"), &KORSurSurAttribute::_UAID);
  std::unique_ptr<KORTOVAttribute> created(KORTOVAttribute::CreateAttribute(&KORSurSurAttribute::_UAID));
  auto* attribute = dynamic_cast<KORSurSurAttribute*>(created.get());
  ASSERT_NE(attribute, nullptr);
  EXPECT_EQ(attribute->GetAttributeDef(), KORSurSurAttribute::KORSurSurAttributeDef);
  EXPECT_EQ(attribute->GetTOVAttrId(), &KORSurSurAttribute::_UAID);
  EXPECT_EQ(attribute->GetSurface(), nullptr);
  KORCurve* curves[4] = {};
  attribute->GetIsopars(curves);
  for (KORCurve* curve : curves)
    EXPECT_EQ(curve, nullptr);
}

TEST(KORSurSurAttribute, RemovesExactlyTheCurvesItWasGiven)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORSurface* plane = container.PlaneZ0();
  KORSurLimits limits;
  plane->GetLimits(limits);
  KORCurve* lowU = factory->CreateLine(KORMathPoint(0., 0., 0.), KORMathPoint(0., 1., 0.));
  KORCurve* highV = factory->CreateLine(KORMathPoint(0., 1., 0.), KORMathPoint(1., 1., 0.));
  KORCurve* other = factory->CreateLine(KORMathPoint(0., 0., 0.), KORMathPoint(1., 0., 0.));
  const unsigned long tags[3] = {lowU->GetPersistentTag(), highV->GetPersistentTag(), other->GetPersistentTag()};
  {
    KORSurSurAttribute attribute(factory, plane, limits);
    EXPECT_EQ(attribute.GetSurface(), plane);
    KORCurve* const given[4] = {lowU, nullptr, nullptr, highV};
    attribute.SetIsopars(given);
    KORCurve* kept[4];
    attribute.GetIsopars(kept);
    for (int k = 0; k < 4; ++k)
      EXPECT_EQ(kept[k], given[k]);
  }
  EXPECT_EQ(factory->FindObjectFromTag(tags[0]), nullptr);
  EXPECT_EQ(factory->FindObjectFromTag(tags[1]), nullptr);
  EXPECT_NE(factory->FindObjectFromTag(tags[2]), nullptr);
  {
    KORSurSurAttribute empty(factory, plane, limits);
  }
  EXPECT_NE(factory->FindObjectFromTag(tags[2]), nullptr);
}
