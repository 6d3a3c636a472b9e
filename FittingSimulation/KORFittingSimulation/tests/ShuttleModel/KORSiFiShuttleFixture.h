#ifndef KORSiFiShuttleFixture_h
#define KORSiFiShuttleFixture_h

#include "KORFeature.h"
#include "KORFeatureDocument.h"
#include "KORIMovable.h"
#include "KORISiList.h"
#include "KORISiShuttle.h"
#include "KORISiShuttleFactory.h"
#include "KORMathLine.h"
#include "KORMathTransformation.h"
#include "KORSiFiContShuttle.h"
#include "KORSiMuProduct.h"

#include <gtest/gtest.h>

#include <initializer_list>

// A document with products, lists and shuttles made as the creation command makes them.
class KORSiFiShuttleFixture : public ::testing::Test
{
protected:
  KORSiFiShuttleFixture() = default;
  ~KORSiFiShuttleFixture() override { _document->Release(); }

  KORFeature* Product(const char* iName, const KORMathTransformation& iPosition, const KORMathPoint& iCentre,
                      double iRadius, KORFeature* iFather = nullptr)
  {
    return KORSiMuProduct::Create(_document, iName, iPosition, {iCentre, iRadius}, iFather, 1);
  }

  KORISiList_var List(std::initializer_list<KORBaseUnknown*> iObjects)
  {
    KORISiList* list = KORSiLaList_SiListCreate();
    KORISiList_var held(list);
    list->Release();
    for (KORBaseUnknown* object : iObjects)
      held->AddObject(object, 0, 1);
    return held;
  }

  KORISiShuttle_var Shuttle(KORISiList* iList, const char* iName = "Shuttle.1")
  {
    KORISiShuttleFactory* factory = KORSiFiContShuttle::GetFactory(_document);
    EXPECT_NE(factory, nullptr);
    if (!factory)
      return {};
    KORISiShuttle* shuttle = factory->NewShuttle(KORUnicodeString(iName), iList);
    factory->Release();
    KORISiShuttle_var held(shuttle);
    if (shuttle)
      shuttle->Release();
    return held;
  }

  static KORMathTransformation Absolute(KORBaseUnknown* iObject);
  // The matrix a product is drawn with (its representation matrix; the identity without one).
  static KORMathTransformation Drawn(KORBaseUnknown* iProduct);
  KORISiList* KORSiLaList_SiListCreate();

  // 90 degrees about an axis through (1, 2, 3), then a translation.
  static KORMathTransformation TestMove()
  {
    const KORMathTransformation turn(1.5707963267948966,
                                     KORMathLine(KORMathPoint(1, 2, 3), KORMathVector(0.3, -0.5, 0.8)));
    return KORMathTransformation(KORMathVector(4, -2, 7)) * turn;
  }

  // A document that can be written: it has a type.
  struct TypedDocument : KORFeatureDocument
  {
    TypedDocument() { SetType("KORSiFiTest"); }
  };
  KORFeatureDocument* _document = new TypedDocument;
};

// Coefficient by coefficient.
void KORSiFiExpectNear(const KORMathTransformation& iExpected, const KORMathTransformation& iActual, double iTolerance);

#endif
