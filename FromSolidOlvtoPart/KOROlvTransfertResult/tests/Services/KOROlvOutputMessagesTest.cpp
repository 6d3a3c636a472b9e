#include "Services/KOROlvOutputMessages.h"

#include "KORCSGError.h"
#include "KORCSGTrace.h"
#include "KOROlvModelBuilder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
int AddElement(KOROlvModelBuilder& ioBuilder, int iType, int iSubtype, const char* iName)
{
  KOROlvElement element;
  element.type = iType;
  element.subtype = iSubtype;
  element.identifier = iName;
  element.blocks[2] = {0.};
  return ioBuilder.Add(element);
}
} // namespace

TEST(OlvOutputMessages, PartlyPastedSurfaceGetsItsOwnMessage)
{
  KOROlvModelBuilder builder;
  const int surface = AddElement(builder, 5, 1, "SUR.4");
  const auto messages = KOROlvOutputMessagesOf(builder.Model(), surface, {0, 0}, 2);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].element, surface);
  EXPECT_FALSE(messages[0].father);
  EXPECT_EQ(messages[0].kindWord, " SURFACE ");
  EXPECT_EQ(messages[0].key, "TransferBRepSurface2");
  EXPECT_EQ(messages[0].parameters, (std::vector<std::string>{"SUR.4", ""}));
  EXPECT_NE(messages[0].text.find("SUR.4"), std::string::npos) << messages[0].text;
}

TEST(OlvOutputMessages, FailedSubElementsOfASolidGetFatherMessages)
{
  KOROlvModelBuilder builder;
  const int solid = AddElement(builder, 17, 2, "SOLID.1");
  const int face = AddElement(builder, 6, 1, "FACE.8");
  const int plane = AddElement(builder, 4, 1, "PLANE.2");
  const auto messages = KOROlvOutputMessagesOf(builder.Model(), solid, {face, 0, plane}, 3);
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0].kindWord, " FACE ");
  EXPECT_EQ(messages[1].kindWord, " PLANE ");
  for (const KOROlvOutputMessage& message : messages)
  {
    EXPECT_TRUE(message.father);
    EXPECT_EQ(message.key, "TransferBRepSol2");
    EXPECT_EQ(message.parameters[1], "SOLID.1");
    EXPECT_NE(message.text.find(message.parameters[0]), std::string::npos) << message.text;
    EXPECT_NE(message.text.find("SOLID.1"), std::string::npos) << message.text;
  }
  EXPECT_EQ(messages[0].parameters[0], "FACE.8");

  // A solid that cannot be converted: its own key, whatever its subtype.
  const auto impossible = KOROlvOutputMessagesOf(builder.Model(), solid, {}, 4);
  ASSERT_EQ(impossible.size(), 1u);
  EXPECT_EQ(impossible[0].key, "Impossible");
  EXPECT_EQ(impossible[0].kindWord, " SOLIDE ");
}

TEST(OlvOutputMessages, ConvertedOrLaterElementsCarryNoMessage)
{
  KOROlvModelBuilder builder;
  const int line = AddElement(builder, 2, 1, "LINE.1");
  const auto converted = KOROlvOutputMessagesOf(builder.Model(), line, {line}, -1);
  ASSERT_EQ(converted.size(), 1u);
  EXPECT_EQ(converted[0].element, line);
  EXPECT_TRUE(converted[0].key.empty());
  EXPECT_TRUE(converted[0].text.empty());
  EXPECT_EQ(KOROlvOutputMessagesOf(builder.Model(), line, {}, 0).size(), CSGDebugOn ? 1u : 0u);
  EXPECT_TRUE(KOROlvOutputMessagesOf(builder.Model(), 0, {line}, 3).empty());
}

TEST(OlvOutputMessages, UnreadableElementOrModelRaises)
{
  KOROlvModelBuilder builder;
  const int solid = AddElement(builder, 17, 2, "SOLID.1");
  EXPECT_THROW(KOROlvOutputMessagesOf(builder.Model(), solid, {solid + 1000}, 3), KORCSGError);
  EXPECT_THROW(KOROlvOutputMessagesOf(builder.Model() + 1000, solid, {}, 3), KORCSGError);
  KOROlvModel::Instance().InjectFailure("giucnz", 1, 9);
  EXPECT_THROW(KOROlvOutputMessagesOf(builder.Model(), solid, {}, 3), KORCSGError);
}
