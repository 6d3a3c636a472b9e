#include "KORGeoOpInError.h"
#include "KORGeoOpeInputError.h"
#include "KORGeoOpeInternError.h"
#include "KORGeoOpeThrow.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
struct ErrorRowCase
{
  unsigned int id;
  const char* key;
  std::vector<const char*> strings;
  const char* request;
  const char* diagnostic;
  std::vector<unsigned char> diagnosticCodes;
};

template <class Error>
void CheckRows(const std::vector<ErrorRowCase>& iCases)
{
  unsigned int count = 0;
  const KORErrDsc* rows = nullptr;
  Error(0x20001u).GetErrorTable(&count, &rows);
  ASSERT_EQ(count, iCases.size());
  for (unsigned int i = 0; i < count; ++i)
  {
    const ErrorRowCase& expected = iCases[i];
    SCOPED_TRACE(expected.key);
    const KORErrDsc& row = rows[i];
    EXPECT_EQ(row.id, expected.id);
    EXPECT_STREQ(row.key, expected.key);
    // The request has no parameters: one code copying the whole text.
    ASSERT_EQ(row.requestSlotCount, 1);
    EXPECT_EQ(row.requestCodes[0], 0x80 + std::string(expected.request).size());
    ASSERT_EQ(row.diagnosticSlotCount, static_cast<int32_t>(expected.diagnosticCodes.size()));
    for (size_t k = 0; k < expected.diagnosticCodes.size(); ++k)
      EXPECT_EQ(row.diagnosticCodes[k], expected.diagnosticCodes[k]) << "code " << k;
    for (size_t k = expected.diagnosticCodes.size(); k < 32; ++k)
      EXPECT_EQ(row.diagnosticCodes[k], 0) << "code " << k;

    Error error(expected.id);
    if (!expected.strings.empty())
      error.SetStringParameters(static_cast<int>(expected.strings.size()), expected.strings.data(),
                                static_cast<int>(expected.strings.size()));
    error.SetParameters(1, 2.5);
    EXPECT_EQ(error.GetNLSRequest(), expected.request);
    EXPECT_EQ(error.GetNLSDiagnostic(), expected.diagnostic);
  }
}
} // namespace

// Every row: key, codes and the texts rebuilt with the parameters as raised.
TEST(KORGeoOpeInputError, RowsRenderTheirTexts)
{
  CheckRows<KORGeoOpeInputError>({
    {0x20001, "FailingCreation", {"KORIntersection"}, "Operator can not be created.",
     "A KORIntersection can not be created, check dictionary.", {0x82, 0x31, 0xA6}},
    {0x20002, "IncompatibleArgument", {"PointOnCurve", "KORCurve"}, "Arguments should have identical support.",
     "Both PointOnCurve should lie on the same KORCurve.", {0x85, 0x31, 0x98, 0x32, 0x81}},
    {0x20003, "InvalidArgument", {"KORSurParam", "GetSurParam", "KORIntersectionGapGap"},
     "Invalid Argument in a Get Method.",
     "KORSurParam used as argument of GetSurParam method should be one of those used during the creation of the "
     "KORIntersectionGapGap.",
     {0x31, 0x95, 0x32, 0xBF, 0x33, 0x81}},
    {0x20004, "InvalidDomain", {"first"}, "Invalid KORSurLimits in HoldDomain Method.",
     "The first KORSurLimits should be contained by the limits of the first surface.",
     {0x84, 0x31, 0xB7, 0x31, 0x89}},
    {0x20005, "InvalidGetUse", {"Beginning and Next", "GetResult"}, "Invalid use of a Get method.",
     "The Beginning and Next method should be tested before calling the GetResult method.",
     {0x84, 0x31, 0xAC, 0x32, 0x88}},
    {0x20006, "InvalidImplementation", {"KORCurve", "KORIntersection"}, "Invalid Geometric object implementation.",
     "A KORCurve has not a valid implementation to be used in KORIntersection operator.",
     {0x82, 0x31, 0xAE, 0x32, 0x8A}},
    {0x20007, "InvalidIndicationPoint", {"KORPointOnSurface"}, "Indication Point is invalid.",
     "The KORPointOnSurface is not a valid indication point.", {0x84, 0x31, 0xA1}},
    {0x20008, "InvalidObject", {"KORPlane", "SetSurface", "KORIntersectionSurSur"}, "Argument has an invalid type.",
     "Only KORPlane can be used in SetSurface method to replace a KORPlane in a KORIntersectionSurSur operator. A "
     "new operator should be created.",
     {0x85, 0x31, 0x90, 0x32, 0x95, 0x31, 0x86, 0x33, 0xAC}},
    {0x20009, "InvalidSupport", {"KORPointOnCurve", "KORPCurve", "CreateConfusionOnSurface"},
     "Arguments have an invalid support.",
     "KORPointOnCurve should lie on a KORPCurve to be used in the CreateConfusionOnSurface operator.",
     {0x31, 0x91, 0x32, 0x93, 0x33, 0x8A}},
    {0x2000a, "NonPositiveInputValue", {"Radius"}, "Input Value is negative or null.",
     "Radius should be positive and not equal to zero.", {0x31, 0xAA}},
    {0x2000b, "NULLPointer", {"KORIntersection", "KORCurve"}, "NULL pointer used as an argument.",
     "Can not create a KORIntersection with a NULL KORCurve.", {0x91, 0x31, 0x8D, 0x32, 0x81}},
    {0x2000c, "SameArgument", {"intersect", "KORSurface"}, "Arguments should be different.",
     "Trying to intersect a KORSurface with itself.", {0x8A, 0x31, 0x83, 0x32, 0x8D}},
    {0x2000d, "UnavailableMethod", {"Run", "KORCurve", "KORLine"}, "Method not available.",
     "The method Run can not be called for a KORCurve not KORLine", {0x8B, 0x31, 0x99, 0x32, 0x85, 0x33}},
  });
}

TEST(KORGeoOpeInternError, RowsRenderTheirTexts)
{
  CheckRows<KORGeoOpeInternError>({
    {0x20001, "ImpossibleParameter", {"Connect report Check"}, "Parameter can not be provided.",
     "The parameter value can not be provided for Connect report Check object.", {0xAC, 0x31, 0x88}},
    {0x20002, "ImpossiblePCurve", {"first"}, "PCurve can not be provided.",
     "The PCurve can not be provided for first surface.", {0xA3, 0x31, 0x89}},
    {0x20003, "MarchingStop", {"loop"}, "Intersection curve can not be computed.",
     "A numerical problem prevents to compute an intersection with loop diagnostic.", {0xBD, 0x31, 0x8C}},
    {0x20004, "SignatureError", {"first", "surface"}, "Inconsistency in signature computation.",
     "A singularity in first surface may exist, but can not be detected contact your support organization.",
     {0x91, 0x31, 0x81, 0x32, 0xC6}},
    {0x20005, "UnavalaibleImplementation", {"KORConnectComputer::GetInitIndex"}, "Unavailable Imlementation.",
     "KORConnectComputer::GetInitIndex is not implementated yet.", {0x31, 0x9A}},
    {0x20006, "UnavailableIndex", {}, "Invalid intersection solution.",
     "An intersection solution does not begin or end correctly.", {0xB9}},
    {0x20007, "MaxDeviation", {}, "Too big deviation.",
     "The deviation between PCurves 2.5 is bigger than the resolution of the EdgeCurve.", {0x9E, 0x21, 0xB0}},
    {0x20008, "ShortLength", {}, "Too small length.", "Lenght of a representant in the KOREdgeCurve is too small.",
     {0xBA}},
  });
}

// The classes: host bases, framework, clones of their own class, and the raise helpers.
TEST(KORGeoOpeError, ClassesCloneAndRaise)
{
  struct ClassCase
  {
    std::unique_ptr<KORError> error;
    const char* name;
    const char* base;
  };
  ClassCase cases[] = {
    {std::make_unique<KORGeoOpeInputError>(0x2000bu), "KORGeoOpeInputError", "KORInputError"},
    {std::make_unique<KORGeoOpeInternError>(0x20001u), "KORGeoOpeInternError", "KORInternalError"},
  };
  for (const ClassCase& item : cases)
  {
    SCOPED_TRACE(item.name);
    const std::unique_ptr<KORError> clone(item.error->CloneSelf());
    EXPECT_STREQ(clone->IsA(), item.name);
    EXPECT_TRUE(clone->IsAKindOf(item.base));
    EXPECT_STREQ(clone->GetMetaObject()->GetFWname(), "GeometricOperators");
  }

  try
  {
    KORGeoOpeThrowInputError(0x2000b, "KORIntersection", "KORCurve");
  }
  catch (const KORGeoOpeInputError& caught)
  {
    EXPECT_EQ(caught.GetId(), 0x2000bu);
    EXPECT_EQ(caught.GetNLSMessage(),
              "NULL pointer used as an argument.\nCan not create a KORIntersection with a NULL KORCurve.");
  }
}

// Ids without a row and without a key show the class, the hex id and the strings.
TEST(KORGeoOpeError, RowlessErrorsShowClassIdAndStrings)
{
  try
  {
    KORGeoOpeThrowInternalError(0x2000c, "KORMatchSplineCurveMk2::Run");
  }
  catch (const KORError& caught)
  {
    EXPECT_EQ(caught.GetNLSMessage(), "KORGeoOpeInternError 0x2000c KORMatchSplineCurveMk2::Run");
  }
  KORGeoOpInError bare(12u);
  EXPECT_EQ(bare.GetNLSMessage(), "KORGeoOpInError 0xc");
}
