#include "KORGeoOpInError.h"
#include "KORGeoOpIntError.h"
#include "KORGeoOpeThrow.h"
#include "KORMsgCatalog.h"

#include <gtest/gtest.h>

#include <string>

// Every key the operators raise renders a sentence, not the bare key; the tangency key keeps its
// final full stop, so the catalog must hold it with the stop.
TEST(KORGeometricOperatorsCatalog, EveryRaisedKeyRenders)
{
  const char* const inputKeys[] = {
    "GeoOpInSweepInvalidSpine_ERR_3001", "GeoOpInSweepNoIntersectionWithGuides_ERR_3002",
    "GeoOpInLoftInvalidTangency_ERR_3003.", "GeoOpInLoftCoplanarSection_ERR_3004",
    "GeoOpInLoftLinearProfile_ERR_3005", "GeoOpInSweepClosedProfile_ERR_3006",
    "GeoOpInSweepInvalidRadius_ERR_3007", "GeoOpInLoftNoIntersection_ERR_3008",
    "GeoOpInLoftIdenticalGuides_ERR_3009", "GeoOpInSweepClosedProfile_ERR_3010",
    "GeoOpInLoftNoCoplanarIntersect_ERR_3011", "GeoOpInLoftClosedProfile_ERR_3012",
    "GeoOpInConnectTooLargeOffset_ERR_3050", "GeoOpInBlendIntersectingCurves_ERR_3100",
    "GeoOpInParameterFromLength_ERR_3150"};
  const char* const internalKeys[] = {"GeoOpIntSweepInvalidError_ERR_3500", "GeoOpIntLoftInvalidError_ERR_3501",
                                      "GeoOpIntLoftInvalidError_ERR_3502"};
  KORMsgCatalog catalog;
  ASSERT_EQ(catalog.LoadMsgCatalog(KORGeometricOperatorsCatalog), S_OK);
  const auto expectSentence = [&](const char* iKey, const std::string& iText) {
    SCOPED_TRACE(iKey);
    EXPECT_TRUE(catalog.HasKey(iKey));
    EXPECT_NE(iText, iKey);
    EXPECT_FALSE(iText.empty());
  };
  for (const char* key : inputKeys)
    expectSentence(key, KORGeoOpInError(key, KORGeometricOperatorsCatalog).GetNLSRequest());
  for (const char* key : internalKeys)
    expectSentence(key, KORGeoOpIntError(key, KORGeometricOperatorsCatalog).GetNLSRequest());
  // Without its stop the key is not one the operators raise.
  EXPECT_FALSE(catalog.HasKey("GeoOpInLoftInvalidTangency_ERR_3003"));
}
