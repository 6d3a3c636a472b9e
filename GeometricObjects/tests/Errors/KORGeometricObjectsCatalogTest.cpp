#include "KORGeoObInError.h"
#include "KORGeoObIntError.h"
#include "KORGeoThrow.h"
#include "KORMsgCatalog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// A keyed error as a raising site makes it: its class, id, key and the texts and integers it sets.
struct KeyedError
{
  bool internal;
  unsigned int id;
  const char* key;
  std::vector<std::string> texts;
  std::vector<int> integers;
};

std::unique_ptr<KORError> Make(const KeyedError& iCase)
{
  std::unique_ptr<KORError> error;
  if (iCase.internal)
    error = std::make_unique<KORGeoObIntError>(iCase.id, iCase.key, KORGeometricObjectsCatalog);
  else
    error = std::make_unique<KORGeoObInError>(iCase.id, iCase.key, KORGeometricObjectsCatalog);
  std::vector<const char*> texts;
  for (const std::string& text : iCase.texts)
    texts.push_back(text.c_str());
  if (!texts.empty())
    error->SetStringParameters(static_cast<int>(texts.size()), texts.data(), static_cast<int>(texts.size()));
  std::vector<long long> integers(iCase.integers.begin(), iCase.integers.end());
  if (!integers.empty())
    error->SetIntegerParameters(static_cast<int>(integers.size()), integers.data(), static_cast<int>(integers.size()));
  return error;
}
} // namespace

// Every key the modeler raises renders a sentence holding each parameter the raising site gives,
// never the bare key nor an unfilled slot.
TEST(KORGeometricObjectsCatalog, EveryRaisedKeyRendersWithItsParameters)
{
  const KeyedError cases[] = {
    {false, 0, "GeoObInInvalidPointer", {"_SetOfPoints"}, {}},
    {false, 3, "GeoObInInvalidInputValueSmallerThan", {"iNoItem"}, {1}},
    {false, 5, "GeoObInInvalidInputValueBetween", {"Power"}, {0, 31}},
    {false, 6, "GeoObInInvalidInputType", {"iOther"}, {}},
    {false, 0, "GeoObInParameterOutsideLimits_ERR_1000", {}, {}},
    {false, 0, "GeoObInConeSelfIntersecting_ERR_1100", {}, {}},
    {false, 0, "GeoObInTorusSelfIntersecting_ERR_1150", {}, {}},
    {false, 0, "GeoObInCldScanNotPlanar_ERR_1200", {"_Plane"}, {}},
    {false, 0, "GeoObInCldGridNoProbeAxis_ERR_1201", {"_ProbeAxis"}, {}},
    {false, 0, "GeoObInCldGridAddPoints_ERR_1202", {}, {}},
    {true, 1, "GeoObIntBindingFailed", {"Blend", "KORIDomainBinder"}, {}},
    {true, 4, "GeoObIntInvalidParameterValue", {}, {}},
    {true, 6, "GeoObIntShouldBeA", {"iOther", "KORCldUniCell"}, {}},
    {true, 7, "GeoObIntMethodCall", {"GetEquivalentPoints", "KORExtruder sub class"}, {}},
    {true, 13, "GeoObIntBadGeometry", {"(CreateOffset)"}, {}},
    {true, 14, "GeoObIntCurveToSmall", {}, {}},
    {true, 15, "GeoObIntArcOfCurveToSmall", {"7"}, {}},
    {true, 16, "GeoObInOpenEquation", {}, {}},
    {true, 17, "GeoObIntNullTangentCurve", {"0.25"}, {}},
    {true, 0, "GeoObIntFrozen_ERR_1966", {"Line.1", "SetLimits"}, {}},
    {true, 0, "GeoObIntContainerNotSaved", {"/tmp/out.ncgm", "Permission denied"}, {13}},
  };
  KORMsgCatalog catalog;
  ASSERT_EQ(catalog.LoadMsgCatalog(KORGeometricObjectsCatalog), S_OK);
  for (const KeyedError& c : cases)
  {
    SCOPED_TRACE(c.key);
    EXPECT_TRUE(catalog.HasKey(c.key));
    const std::string text = Make(c)->GetNLSRequest();
    EXPECT_NE(text, c.key);
    EXPECT_FALSE(text.empty());
    EXPECT_EQ(text.find("/p"), std::string::npos) << text;
    for (const std::string& parameter : c.texts)
      EXPECT_NE(text.find(parameter), std::string::npos) << text;
    for (int parameter : c.integers)
      EXPECT_NE(text.find(std::to_string(parameter)), std::string::npos) << text;
  }
}
