#include "KORCodedMessage.h"
#include "Errors/KORGeometricObjectsErrorTables.h"
#include "KORGeoObInError.h"
#include "KORGeoObIntError.h"
#include "KORGeoThrow.h"
#include "KORGeometricObjectsInputError.h"
#include "KORGeometricObjectsInternalError.h"
#include "KORDictionary.h"
#include "KORString.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// The template with every slot replaced by the value the tests give it.
std::string FillSlots(const std::string& iTemplate)
{
  std::string filled;
  for (size_t i = 0; i < iTemplate.size(); ++i)
  {
    const bool slot = iTemplate[i] == '[' && i + 3 < iTemplate.size() && iTemplate[i + 3] == ']';
    if (!slot)
    {
      filled += iTemplate[i];
      continue;
    }
    const int rank = iTemplate[i + 2] - '0';
    switch (iTemplate[i + 1])
    {
    case 'S':
      filled += "<s" + std::to_string(rank) + ">";
      break;
    case 'I':
      filled += std::to_string(10 + rank);
      break;
    case 'R':
      filled += std::to_string(rank) + ".5";
      break;
    }
    i += 3;
  }
  return filled;
}

void SetSampleParameters(KORError& ioError)
{
  ioError.SetParameters(3, "<s1>", "<s2>", "<s3>");
  ioError.SetParameters(2, 11, 12);
  ioError.SetParameters(6, 1.5, 2.5, 3.5, 4.5, 5.5, 6.5);
}

template <class Error>
void CheckTable(std::span<const KORErrorTemplate> iTemplates, unsigned int iExpectedCount)
{
  unsigned int count = 0;
  const KORErrDsc* rows = nullptr;
  Error(0x20001u).GetErrorTable(&count, &rows);
  ASSERT_EQ(count, iExpectedCount);
  ASSERT_EQ(iTemplates.size(), iExpectedCount);
  for (unsigned int i = 0; i < count; ++i)
  {
    const KORErrorTemplate& written = iTemplates[i];
    SCOPED_TRACE(written.key);
    EXPECT_EQ(rows[i].id, 0x20001u + i);
    EXPECT_STREQ(rows[i].key, written.key);
    Error error(rows[i].id);
    SetSampleParameters(error);
    EXPECT_EQ(error.GetNLSRequest(), FillSlots(written.request));
    EXPECT_EQ(error.GetNLSDiagnostic(), FillSlots(written.diagnostic));
  }
}
} // namespace

TEST(KORCodedMessage, CodesTheTemplateIntoTextAndSlots)
{
  constexpr KORCodedMessage coded = KORCodedMessage::FromTemplate("The [S1] value must be smaller than [I1].");
  EXPECT_STREQ(coded.text, "The  value must be smaller than .");
  const std::vector<unsigned char> codes(coded.codes, coded.codes + coded.codeCount);
  EXPECT_EQ(codes, (std::vector<unsigned char>{0x84, 0x31, 0x9c, 0x11, 0x81}));

  // A literal run longer than one code can copy is split.
  constexpr KORCodedMessage longRun = KORCodedMessage::FromTemplate(
    "[R2]0123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789"
    "012345678901234567890123456789");
  const std::vector<unsigned char> longCodes(longRun.codes, longRun.codes + longRun.codeCount);
  EXPECT_EQ(longCodes, (std::vector<unsigned char>{0x22, 0xff, 0x83}));
}

TEST(KORGeometricObjectsErrorTables, EveryRowRendersItsTemplate)
{
  CheckTable<KORGeometricObjectsInputError>(KORGeometricObjectsErrorTables::InputTemplates(), 34);
  CheckTable<KORGeometricObjectsInternalError>(KORGeometricObjectsErrorTables::InternalTemplates(), 20);
}

TEST(KORGeometricObjectsErrorTables, RowsAsWritten)
{
  KORGeometricObjectsInputError input(0x2000d);
  KORGeometricObjectsInternalError internal(0x2000d);
  input.SetParameters(2, "GetPoint", "KORCrvEvalLocal");
  internal.SetParameters(2, "GetPoint", "KORCrvEvalLocal");
  EXPECT_EQ(input.GetNLSDiagnostic(), "The GetPoint must be inside the infinite box.");
  EXPECT_EQ(internal.GetNLSDiagnostic(), "The result GetPoint of a multiple evaluation asked to a KORCrvEvalLocal "
                                         "has not been ordered previously by SetCommand.");

  KORGeometricObjectsInputError smaller(0x20004);
  smaller.SetParameters(1, "abc");
  smaller.SetParameters(1, 3);
  EXPECT_EQ(smaller.GetNLSDiagnostic(), "The abc value must be smaller than 3.");

  // S2 comes before S1 in this diagnostic.
  KORGeometricObjectsInternalError order(0x2000f);
  order.SetParameters(2, "writing", "WriteObject");
  order.SetParameters(2, 12, 104);
  EXPECT_EQ(order.GetNLSRequest(), "Error while writing an object, linked objects processing is not completed.");
  EXPECT_EQ(order.GetNLSDiagnostic(), "A WriteObject method cannot be called while writing an object (tag 12, type "
                                      "104), as far as linked objects processing is not completed.");

  KORGeometricObjectsInternalError multiline(0x2000a);
  multiline.SetParameters(2, "GetLimits", "box");
  EXPECT_EQ(multiline.GetNLSDiagnostic(), "The method GetLimits assumes that the box is not empty. You should use "
                                          "the method IsEmpty \nbefore to ensure it is not empty before calling it.");

  const std::span<const KORErrDsc> rows = KORGeometricObjectsErrorTables::InputRows();
  EXPECT_STREQ(rows[5].key, "InvalidInputValueBeetweenI");
  EXPECT_STREQ(rows[8].key, "InvalidInputValueBeetweenR");
}

TEST(KORGeometricObjectsErrorTables, MissingParametersAndUnknownIds)
{
  // Sites that set fewer parameters than the template names leave the slot empty.
  KORGeometricObjectsInternalError unavailable(0x20001);
  unavailable.SetParameters(1, "KORCurve::GetLength");
  EXPECT_EQ(unavailable.GetNLSDiagnostic(), "The method KORCurve::GetLength for the  object is not yet available.");

  KORGeometricObjectsInputError outside(4);
  EXPECT_EQ(outside.GetNLSRequest(), "");
  EXPECT_EQ(outside.GetNLSDiagnostic(), "");
  EXPECT_EQ(KORGeometricObjectsInputError(0x20023).GetNLSDiagnostic(), "");
}

TEST(KORGeometricObjectsErrors, ClassesAndMetaObjects)
{
  struct Case
  {
    std::unique_ptr<KORError> error;
    const char* name;
    const char* base;
    unsigned int tableCount;
  };
  Case cases[] = {
    {std::make_unique<KORGeometricObjectsInputError>(0x20001u), "KORGeometricObjectsInputError", "KORInputError", 34},
    {std::make_unique<KORGeometricObjectsInternalError>(0x20001u), "KORGeometricObjectsInternalError",
     "KORInternalError", 20},
    {std::make_unique<KORGeoObInError>("GeoObInInvalidPointer", "KORGeometricObjects"), "KORGeoObInError",
     "KORInputError", 0},
    {std::make_unique<KORGeoObIntError>(16u, "GeoObInOpenEquation", "KORGeometricObjects"), "KORGeoObIntError",
     "KORInternalError", 0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_STREQ(c.error->IsA(), c.name);
    EXPECT_TRUE(c.error->IsAKindOf(c.base));
    EXPECT_TRUE(c.error->IsAKindOf("KORError"));
    const KORMetaClass* meta = c.error->GetMetaObject();
    ASSERT_NE(meta, nullptr);
    EXPECT_EQ(meta->GetTypeOfClass(), 1);
    EXPECT_STREQ(meta->GetFWname(), "GeometricObjects");
    EXPECT_STREQ(meta->GetBaseMetaObject()->GetClassName(), c.base);
    EXPECT_EQ(meta, fct_RetrieveMetaObject(c.name, 1, nullptr, "KORNull", "GeometricObjects"));
    unsigned int count = 99;
    const KORErrDsc* rows = nullptr;
    c.error->GetErrorTable(&count, &rows);
    EXPECT_EQ(count, c.tableCount);
  }
  EXPECT_FALSE(KORGeometricObjectsInputError(1u).IsAKindOf("KORInternalError"));
}

TEST(KORGeometricObjectsErrors, CloneSelfKeepsClassAndContent)
{
  KORGeometricObjectsInputError original(0x2001d);
  original.SetParameters(1, "plane");
  original.SetParameters(3, 1.0, 2.0, 3.0);
  original.Setup("Surface.cpp", 77);
  const std::unique_ptr<KORError> clone(original.CloneSelf());
  ASSERT_NE(dynamic_cast<KORGeometricObjectsInputError*>(clone.get()), nullptr);
  EXPECT_EQ(clone->GetId(), 0x2001du);
  EXPECT_STREQ(clone->GetFile(), "Surface.cpp");
  EXPECT_EQ(clone->GetLine(), 77);
  EXPECT_EQ(clone->GetNLSDiagnostic(), "The point (1,2,3) does not lie on this plane.");

  KORGeoObIntError keyed(7u, "GeoObIntMethodCall", "KORGeometricObjects");
  keyed.SetParameters(1, "Eval");
  const std::unique_ptr<KORError> keyedClone(keyed.CloneSelf());
  ASSERT_NE(dynamic_cast<KORGeoObIntError*>(keyedClone.get()), nullptr);
  EXPECT_EQ(keyedClone->GetId(), 7u);
  EXPECT_STREQ(keyedClone->GetMsgId(), "GeoObIntMethodCall");
  EXPECT_STREQ(keyedClone->GetMsgCatalog(), "KORGeometricObjects");
  EXPECT_STREQ(keyedClone->GetStringParameter(1), "Eval");
}

TEST(KORGeoThrow, ThrowsTheClassWithSortedParametersAndPosition)
{
  int line = 0;
  try
  {
    const std::string stage = "writing";
    line = __LINE__ + 1;
    KORGeoThrowInternalError(0x2000f, stage, 12, KORString("WriteObject"), 104L);
    ADD_FAILURE() << "not thrown";
  }
  catch (KORGeometricObjectsInternalError& error)
  {
    EXPECT_EQ(error.GetId(), 0x2000fu);
    EXPECT_STREQ(error.GetFile(), __FILE__);
    EXPECT_EQ(error.GetLine(), line);
    EXPECT_EQ(error.GetStringParameterCount(), 2);
    EXPECT_EQ(error.GetIntegerParameterCount(), 2);
    EXPECT_EQ(error.GetRealParameterCount(), 0);
    EXPECT_NE(error.GetNLSDiagnostic().find("A WriteObject method cannot be called while writing an object (tag 12, "
                                            "type 104)"),
              std::string::npos);
  }

  EXPECT_THROW(KORGeoThrowInputError(0x20012), KORGeometricObjectsInputError);
  try
  {
    KORGeoThrowInError(3, "GeoObInInvalidInputValueSmallerThan", "radius", 0.25);
    ADD_FAILURE() << "not thrown";
  }
  catch (KORInputError& error)
  {
    ASSERT_NE(dynamic_cast<KORGeoObInError*>(&error), nullptr);
    EXPECT_EQ(error.GetId(), 3u);
    EXPECT_STREQ(error.GetMsgId(), "GeoObInInvalidInputValueSmallerThan");
    EXPECT_STREQ(error.GetMsgCatalog(), "KORGeometricObjects");
    EXPECT_STREQ(error.GetStringParameter(1), "radius");
    EXPECT_EQ(error.GetRealParameter(1), 0.25);
  }
  EXPECT_THROW(KORGeoThrowIntError(0, "GeoObIntFrozen_ERR_1966"), KORGeoObIntError);
}
