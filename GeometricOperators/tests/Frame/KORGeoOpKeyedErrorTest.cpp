#include "KORGeoOpInError.h"
#include "KORGeoOpIntError.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
template <class Error>
void CheckKeyedError(const char* iClassName, const char* iBaseName)
{
  SCOPED_TRACE(iClassName);
  unsigned int count = 99;
  const KORErrDsc* rows = nullptr;
  Error error("GeoOpInParameterFromLength_ERR_3150", "KORGeometricOperators");
  error.GetErrorTable(&count, &rows);
  EXPECT_EQ(count, 0u);
  EXPECT_EQ(rows, nullptr);
  EXPECT_EQ(Error::errorTableLength, 0u);

  const std::unique_ptr<KORError> clone(error.CloneSelf());
  EXPECT_STREQ(clone->IsA(), iClassName);
  EXPECT_TRUE(clone->IsAKindOf(iBaseName));
  EXPECT_STREQ(clone->GetMsgId(), "GeoOpInParameterFromLength_ERR_3150");
  EXPECT_STREQ(clone->GetMsgCatalog(), "KORGeometricOperators");
  EXPECT_STREQ(Error::MetaObject()->GetFWname(), "GeometricOperators");
}
} // namespace

// The keyed classes carry a key and a catalog, no table, and clone to their own class.
TEST(KORGeoOpKeyedError, HasNoTableAndClonesToItsClass)
{
  CheckKeyedError<KORGeoOpInError>("KORGeoOpInError", "KORInputError");
  CheckKeyedError<KORGeoOpIntError>("KORGeoOpIntError", "KORInternalError");
}

// A keyed error is caught as its host base and keeps its class.
TEST(KORGeoOpKeyedError, IsCaughtThroughTheHostBase)
{
  try
  {
    KORGeoOpInError error("GeoOpInSweepInvalidRadius_ERR_3007", "KORGeometricOperators");
    error.Throw(__FILE__, __LINE__);
  }
  catch (const KORInputError& caught)
  {
    EXPECT_STREQ(caught.IsA(), "KORGeoOpInError");
    EXPECT_EQ(std::string(caught.GetFile()), __FILE__);
  }
}
