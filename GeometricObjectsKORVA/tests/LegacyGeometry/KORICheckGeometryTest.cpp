#include "KORError.h"
#include "KORICheckGeometry.h"
#include "KORListPtrKORFormat.h"
#include "KORListValKORUnicodeString.h"
#include "KOROlvModelBuilder.h"
#include "KORVABinding.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// An element's check, in both forms; the list held an earlier message.
struct CheckAnswer
{
  int listStatus;
  std::string listMessage;
  int listSize;
  int textStatus;
  std::string textMessage;
};

CheckAnswer CheckOf(int iElement)
{
  KORBaseUnknown* found = KORVABindInterface(iElement, "KORICheckGeometry", 1);
  EXPECT_NE(found, nullptr);
  if (!found)
    return {};
  KORICheckGeometry_var check(found);
  found->Release();
  KORListValKORUnicodeString messages;
  messages.Append(KORUnicodeString("earlier"));
  messages.Append(KORUnicodeString("earlier still"));
  CheckAnswer answer;
  answer.listStatus = check->GetGeometryStatus(nullptr, messages);
  answer.listSize = messages.Size();
  answer.listMessage = messages.Size() ? messages[1].ConvertToChar() : "";
  KORUnicodeString text("before");
  KORListPtrKORFormat formats;
  answer.textStatus = check->GetGeometryStatus(formats, nullptr, text);
  answer.textMessage = text.ConvertToChar();
  return answer;
}
} // namespace

TEST(KORICheckGeometry, StatusAndMessageByLegacyType)
{
  KOROlvModelBuilder builder;
  const int point = builder.Point({1, 2, 3});
  const int nurbs = builder.NurbsCurve(2, {0, 1}, {3, 3}, {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}});
  const int parabola = builder.Conic(22, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 1.0, 0.5, 0, 0, 0, -1, 1);
  const int hyperbola = builder.Conic(23, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 1.5, 2.0, 0, 0, 0, -1, 1);
  const int support = builder.Plane({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
  const int edge = builder.Add(12, 1, {double(support), 0, 1, 2, 0, 1, 0, 1});
  KOROlvElement cylinder;
  cylinder.type = 5;
  cylinder.subtype = 1;
  cylinder.blocks[51] = {7, 1, 2, 3, 1, 2, 7, 0.5, 0.5, 1, 0, 0};
  cylinder.blocks[52] = {0, 6};
  const int canonical = builder.Add(std::move(cylinder));
  // A Bezier patch whose poles all coincide, and one that is a unit square.
  const int collapsed = builder.Add(5, 2, {1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2});
  const int square = builder.Add(5, 2, {1, 1, 1, 1, 0, 0, 0, 0, 1, 0, 1, 0, 0, 1, 1, 0});
  const std::string ok = " Geometry check OK", invalid = " Invalid Geometry",
                    unsupported = " Not Supported Geometry check Error";
  struct Case
  {
    const char* what;
    int element;
    int listStatus;
    std::string listMessage;
    int textStatus;
    std::string textMessage;
  };
  const Case cases[] = {
    {"point", point, 0, ok, 0, ok},
    {"NURBS curve", nurbs, 0, ok, 0, ok},
    {"parabola", parabola, 2, invalid, 0, ok},
    {"hyperbola", hyperbola, 2, invalid, 0, ok},
    {"plane", support, 0, ok, 0, ok},
    {"curve on a surface", edge, 2, unsupported, 2, unsupported},
    {"cylinder", canonical, 0, ok, 0, ok},
    {"collapsed patch", collapsed, 2, invalid, 2, invalid},
    {"square patch", square, 0, ok, 0, ok},
  };
  for (const Case& c : cases)
  {
    const CheckAnswer answer = CheckOf(c.element);
    EXPECT_EQ(answer.listStatus, c.listStatus) << c.what;
    EXPECT_EQ(answer.listMessage, c.listMessage) << c.what;
    EXPECT_EQ(answer.listSize, 1) << c.what;
    EXPECT_EQ(answer.textStatus, c.textStatus) << c.what;
    EXPECT_EQ(answer.textMessage, c.textMessage) << c.what;
  }
}

TEST(KORICheckGeometry, UnreadableTypeOrDescriptionRaisesAndKeepsTheMessages)
{
  KOROlvModelBuilder builder;
  const int point = builder.Point({1, 2, 3});
  // A surface without any description block.
  KOROlvElement bare;
  bare.type = 5;
  bare.subtype = 2;
  const int surface = builder.Add(std::move(bare));
  KORBaseUnknown* found = KORVABindInterface(point, KORICheckGeometry::ClassId(), 1);
  ASSERT_NE(found, nullptr);
  KORICheckGeometry_var check(found);
  found->Release();
  KORListValKORUnicodeString messages;
  messages.Append(KORUnicodeString("kept"));
  KOROlvModel::Instance().InjectFailure("girtps", 1, 4242);
  try
  {
    check->GetGeometryStatus(nullptr, messages);
    ADD_FAILURE() << "no error raised";
  }
  catch (const KORError& error)
  {
    EXPECT_EQ(error.GetId(), 13u);
    EXPECT_STREQ(error.GetStringParameter(1), "4242");
  }
  ASSERT_EQ(messages.Size(), 1);
  EXPECT_EQ(std::string(messages[1].ConvertToChar()), "kept");
  KORBaseUnknown* surfaceCheck = KORVABindInterface(surface, KORICheckGeometry::ClassId(), 1);
  ASSERT_NE(surfaceCheck, nullptr);
  KORICheckGeometry_var bareCheck(surfaceCheck);
  surfaceCheck->Release();
  try
  {
    bareCheck->GetGeometryStatus(nullptr, messages);
    ADD_FAILURE() << "no error raised";
  }
  catch (const KORError& error)
  {
    EXPECT_STREQ(error.GetStringParameter(1), "27");
  }
  EXPECT_EQ(bareCheck->GetRootGeometry(), nullptr);
}
